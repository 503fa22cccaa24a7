#include "console/shell/core/console_version.h"

#include <QStringList>

namespace {

constexpr int kVersionParts = 4;
const QString kAboutVersionPrefix = QStringLiteral("Quillmark 2020 Lite 버전 : ");

} // namespace

// QMK_PROGRAM_VERSION: the project's version, given by the build.
const QString kProgramVersion = QStringLiteral(QMK_PROGRAM_VERSION);

QString AboutVersionText(const QString &version)
{
    const QStringList given = version.split(QLatin1Char('.'));
    int parts[kVersionParts] = {};
    for (int i = 0; i < kVersionParts && i < given.size(); ++i)
        parts[i] = given[i].toInt();
    return kAboutVersionPrefix + QString::asprintf("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
}
