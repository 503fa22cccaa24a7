#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CTable;

// Fixtures of data files in readable form: tests write the plain text ("\n" line ends, turned into
// CR LF) and these helpers scramble it with the test key, or read a scrambled file back as text.

// The key that tests put in force; not the key of any deployment.
inline constexpr char kTestDataFileKey[] = "0123456789abcdef";

// plainText with "\n" as CR LF, in code page 949, scrambled with key.
QByteArray ScrambleFixture(const QString &plainText, const QByteArray &key = kTestDataFileKey);

// Writes ScrambleFixture(plainText) to path; false when the file cannot be written.
bool WriteScrambledFixture(const QString &path, const QString &plainText,
                           const QByteArray &key = kTestDataFileKey);

// The text of a scrambled file with CR LF as "\n"; empty when it cannot be read.
QString ReadScrambledFixture(const QString &path, const QByteArray &key = kTestDataFileKey);

// Writes ScrambleFixture(plainText) as CheckOut/<subfolder>/<name> of the program folder, creating
// the folder; the file's full path, or "" when it cannot be written.
QString WriteCheckOutFixture(const char16_t *subfolder, const QString &name, const QString &plainText);

// The text of a list file: "#HEADER" with one version row, then section holding rows, each padded
// with "-" up to columns cells. Scramble it with WriteScrambledFixture.
QString ListFileText(const QString &section, int columns, const QList<QStringList> &rows);

// Every row of a table as its stored text.
QStringList TableRows(const CTable &table);

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString &path);

// Puts the test key in force for the lifetime of the object and clears it afterwards.
class ScopedDataFileKey
{
public:
    explicit ScopedDataFileKey(const QByteArray &key = kTestDataFileKey);
    ~ScopedDataFileKey();
    ScopedDataFileKey(const ScopedDataFileKey &) = delete;
    ScopedDataFileKey &operator=(const ScopedDataFileKey &) = delete;
};

// A temporary program folder that GetModuleFolder points at for the lifetime of the object.
class ScopedProgramFolder
{
public:
    ScopedProgramFolder();
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder &) = delete;
    ScopedProgramFolder &operator=(const ScopedProgramFolder &) = delete;

    // The folder, with a trailing "/".
    QString path() const;

private:
    QTemporaryDir m_dir;
};
