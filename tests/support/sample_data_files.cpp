/*
 * Copies the sample data files to a program folder or rebuilds them from their text sources.
 * SampleDataFileNames drives both loops, and a rebuild takes its key from the caller, who can get
 * it from ReadSampleDataFileKey.
 */
#include "tests/support/sample_data_files.h"

#include "common/datafile/data_file_key.h"
#include "common/platform/atomic_write.h"
#include "common/platform/profile_file.h"
#include "tests/support/data_file_fixture.h"

#include <QFile>
#include <QFileInfo>

QStringList SampleDataFileNames()
{
    return {QStringLiteral("windowchecklist.dat"), QStringLiteral("fontchecklist.dat"),
            QStringLiteral("windowfilterlist.dat"), QStringLiteral("windowpcklist.dat"),
            QStringLiteral("userchecklist.dat")};
}

bool CopySampleDataFiles(const QString &sampleFolder, const QString &programFolder)
{
    // QFile::copy does not overwrite, so a file already present in programFolder counts as a
    // failure. Files copied before it stay.
    for (const QString &name : SampleDataFileNames())
        if (!QFile::copy(sampleFolder + QLatin1Char('/') + name, programFolder + name))
            return false;
    return true;
}

QByteArray ReadSampleDataFileKey(const QString &sampleFolder)
{
    const ProfileFile settings(sampleFolder + QLatin1Char('/') + QString::fromUtf16(kQmkSettingFileName));
    // A missing setting becomes an empty key, which ScrambleSampleSource answers with empty bytes.
    return settings.Read(kSettingSection, kDataFileKeySetting).value_or(QString()).toLatin1();
}

QByteArray ScrambleSampleSource(const QString &sampleFolder, const QString &name, const QByteArray &key)
{
    // For "windowpcklist.dat" this opens "data-src/windowpcklist.txt".
    QFile source(sampleFolder + QStringLiteral("/data-src/") + QFileInfo(name).completeBaseName()
                 + QStringLiteral(".txt"));
    if (key.isEmpty() || !source.open(QIODevice::ReadOnly))
        return {};
    return ScrambleFixture(QString::fromUtf8(source.readAll()), key);
}

bool WriteSampleDataFiles(const QString &sampleFolder, const QByteArray &key)
{
    for (const QString &name : SampleDataFileNames()) {
        const QByteArray bytes = ScrambleSampleSource(sampleFolder, name, key);
        // Empty bytes count as failure, so a data file is never replaced by an empty one.
        if (bytes.isEmpty() || !WriteFileAtomically(sampleFolder + QLatin1Char('/') + name, bytes, nullptr))
            return false;
    }
    return true;
}
