/*
 * Fills the form's starting values from the settings and today's date, leaving the other fields as
 * CorpValues initialises them.
 */
#include "console/documents/core/corp_values.h"

#include "common/platform/profile_file.h"

namespace {

constexpr int kRegulatorChars = 255;
constexpr int kDefaultOrgan = 2;

} // namespace

CorpValues CorpDefaults(const ProfileFile &settings, QDate today)
{
    CorpValues values;
    values.area = settings.ReadInt(kRstSection, u"Area", 0);
    // The setting counts from 1, so 1 selects the first button and a missing setting gives -1.
    values.reguForm = settings.ReadInt(kRstSection, u"ReguForm", 0) - 1;
    values.regulator = settings.ReadString(kRstSection, u"Regulator", u"", kRegulatorChars + 1);
    values.organ = settings.ReadInt(kRstSection, u"ReguOrgan", kDefaultOrgan);
    values.reguDate = today;
    return values;
}
