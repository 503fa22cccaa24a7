#include "tests/support/data_file_fixture.h"

#include "common/datafile/data_file_key.h"
#include "common/datafile/scramble.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "common/table/table.h"
#include "common/text/code_page.h"

#include <QFile>

QByteArray ScrambleFixture(const QString &plainText, const QByteArray &key)
{
    QString text = plainText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray bytes = ToCp949(text);
    ScrambleBytes(bytes, key);
    return bytes;
}

bool WriteScrambledFixture(const QString &path, const QString &plainText, const QByteArray &key)
{
    QFile file(path);
    const QByteArray bytes = ScrambleFixture(plainText, key);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString ReadScrambledFixture(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<QStringList> lines = ReadScrambledFile(file.readAll(), key);
    return lines ? lines->join(QLatin1Char('\n')) + QLatin1Char('\n') : QString();
}

QString WriteCheckOutFixture(const char16_t *subfolder, const QString &name, const QString &plainText)
{
    const QString folder = CheckOutSubfolder(QString::fromUtf16(subfolder));
    CreateFolder(folder);
    const QString path = folder + name;
    return WriteScrambledFixture(path, plainText) ? path : QString();
}

QString ListFileText(const QString &section, int columns, const QList<QStringList> &rows)
{
    QString text =
        QStringLiteral("#HEADER_START\n2024-06-01\n#HEADER_END\n") + section + QStringLiteral("_START\n");
    for (QStringList row : rows) {
        while (row.size() < columns)
            row.append(QStringLiteral("-"));
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text + section + QStringLiteral("_END\n");
}

QStringList TableRows(const CTable &table)
{
    QStringList rows;
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.append(table.GetRowText(row));
    return rows;
}

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ScopedDataFileKey::ScopedDataFileKey(const QByteArray &key)
{
    SetDataFileKey(key);
}

ScopedDataFileKey::~ScopedDataFileKey()
{
    ClearDataFileKey();
}

ScopedProgramFolder::ScopedProgramFolder()
{
    SetModuleFolder(m_dir.path());
}

ScopedProgramFolder::~ScopedProgramFolder()
{
    SetModuleFolder(QString());
}

QString ScopedProgramFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}
