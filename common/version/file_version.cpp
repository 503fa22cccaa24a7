#include "common/version/file_version.h"

#include "common/platform/regular_file.h"
#include "common/text/cell_text.h"
#include "common/version/pe_resource.h"

#include <QFile>

bool CFileVersion::Open(const QString &path)
{
    QFile file;
    if (!OpenRegularFile(path, file)) {
        Close();
        return false;
    }
    return Open(FileByteSource(file));
}

bool CFileVersion::Open(const ByteSource &source)
{
    Close();
    const std::optional<QByteArray> resource = ReadVersionResource(source);
    if (!resource)
        return false;
    info_ = ParseVersionInfo(*resource);
    if (!info_)
        return false;
    table_ = ChooseStringTable(*info_);
    return true;
}

bool CFileVersion::IsOpen() const
{
    return info_.has_value();
}

void CFileVersion::Close()
{
    info_.reset();
    table_ = -1;
}

QString CFileVersion::GetString(const QString &name) const
{
    if (!info_ || table_ < 0)
        return {};
    return info_->tables[table_].Find(name);
}

QString CFileVersion::GetCompanyName() const
{
    return GetCell(QStringLiteral("CompanyName"));
}

QString CFileVersion::GetProductName() const
{
    return GetCell(QStringLiteral("ProductName"));
}

QString CFileVersion::GetProductVersion() const
{
    return GetCell(QStringLiteral("ProductVersion"));
}

QString CFileVersion::GetOriginalFilename() const
{
    return GetCell(QStringLiteral("OriginalFilename"));
}

quint32 CFileVersion::GetTranslation() const
{
    return info_ && table_ >= 0 ? info_->tables[table_].translation : 0;
}

std::optional<FixedFileInfo> CFileVersion::GetFixedFileInfo() const
{
    return info_ ? info_->fixed : std::nullopt;
}

QString CFileVersion::GetCell(const QString &name) const
{
    return FlattenCell(GetString(name));
}
