#pragma once

#include "common/version/byte_source.h"
#include "common/version/version_info.h"

#include <QString>

#include <optional>

// Reader of the version resource of a PE32 or PE32+ file (executable or library): the fixed file
// information and the texts of one string table, chosen as ChooseStringTable says. Holds no
// global state: distinct objects may be used on distinct threads at once.
class CFileVersion
{
public:
    // Reads the version resource of the file at path (opened read-only; at most kMaxPeBytesRead
    // bytes are read, whatever its size). False, and the object closed, when the path is not a
    // regular file, cannot be opened, is not a PE image, has no version resource or a truncated or
    // damaged one.
    bool Open(const QString &path);
    // The same from any byte source (memory, an open file); the source is not kept.
    bool Open(const ByteSource &source);
    bool IsOpen() const;
    // Frees what Open read and sets the stored translation to 0; the object can be opened again.
    void Close();

    // The value of name ("CompanyName", ...; any letter case) in the chosen string table, as the
    // file holds it; a null QString when the table has no such value, there is no table, or the
    // object is not open.
    QString GetString(const QString &name) const;
    // GetString of "CompanyName", "ProductName", "ProductVersion", "OriginalFilename" as a table
    // cell: TAB, CR and LF become a blank, and "-" stands for an absent or empty value.
    QString GetCompanyName() const;
    QString GetProductName() const;
    QString GetProductVersion() const;
    QString GetOriginalFilename() const;

    // The stored translation: that of the string table GetString reads ("llllcccc" as a number,
    // language in the high 16 bits); 0 when there is none or the object is not open.
    quint32 GetTranslation() const;
    // The fixed file information; nullopt when the resource has none or the object is not open.
    std::optional<FixedFileInfo> GetFixedFileInfo() const;

private:
    QString GetCell(const QString &name) const;

    std::optional<VersionInfo> m_info;
    qsizetype m_table = -1;
};
