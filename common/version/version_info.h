#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The numbers of VS_FIXEDFILEINFO. Each version is four 16-bit parts, two in each 32-bit field
// (most significant first).
struct FixedFileInfo
{
    quint32 fileVersionMs = 0;
    quint32 fileVersionLs = 0;
    quint32 productVersionMs = 0;
    quint32 productVersionLs = 0;
    quint32 fileFlags = 0;
    quint32 fileOs = 0;
    quint32 fileType = 0;

    // "major.minor.build.revision", as "%d.%d.%d.%d".
    QString FileVersionText() const;
    QString ProductVersionText() const;
};

// One table of StringFileInfo: its translation (the "llllcccc" key read as a number, language in
// the high 16 bits, code page in the low 16) and its name/value pairs in file order.
struct VersionStringTable
{
    quint32 translation = 0;
    QList<std::pair<QString, QString>> values;

    // The value of the first pair whose name matches without regard to case; a null QString when
    // there is none.
    QString Find(QStringView name) const;
};

struct VersionInfo
{
    std::optional<FixedFileInfo> fixed; // absent when the block carries no fixed part
    QList<quint32> translations;        // VarFileInfo\Translation, same form as a table's key
    QList<VersionStringTable> tables;   // in file order
};

// Parses a VS_VERSIONINFO block (the data of a version resource). nullopt when the root block does
// not fit in block, is not "VS_VERSION_INFO", or has a fixed part that is short or lacks its
// signature. Below the root, a child that does not fit in its parent (length, key without its end,
// value past the end) ends the reading of that parent: the values before it are kept. A table key
// that is not eight hexadecimal digits drops that table. A text value runs from after its key to its
// first NUL or the end of its block: the length field is not trusted, as tools disagree whether it
// counts bytes or characters.
std::optional<VersionInfo> ParseVersionInfo(QByteArrayView block);

// The index in info.tables of the table whose values a reader shows, -1 when there is none. As
// Windows programs do: the table of the first translation in VarFileInfo\Translation; failing that
// US English with the Unicode code page (040904B0), with the Western code page (040904E4) and
// with no code page (04090000); failing those, the first table of the file.
qsizetype ChooseStringTable(const VersionInfo &info);
