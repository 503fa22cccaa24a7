#include "console/documents/core/rst_search_setting.h"

#include "common/platform/profile_file.h"

namespace {

constexpr int kNotCaseSensitive = 0;

} // namespace

bool ReadSearchCaseSensitive(const ProfileFile &settings)
{
    return settings.ReadInt(kRstSection, kSearchCaseSensitiveKey, kNotCaseSensitive) != kNotCaseSensitive;
}

bool WriteSearchCaseSensitive(ProfileFile &settings, bool caseSensitive)
{
    return settings.Write(kRstSection, kSearchCaseSensitiveKey,
                          QString::number(static_cast<int>(caseSensitive)));
}
