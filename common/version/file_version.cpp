#include "common/version/file_version.h"

#include "common/platform/regular_file.h"
#include "common/text/cell_text.h"
#include "common/version/pe_resource.h"

bool CFileVersion::Open(const QString &path)
{
    const RegularFile file(path);
    if (!file.IsOpen()) {
        Close();
        return false;
    }
    const FileByteSource source(file);
    return Open(WindowedByteSource(source));
}

bool CFileVersion::Open(const ByteSource &source)
{
    Close();
    const std::optional<QByteArray> resource = ReadVersionResource(source);
    if (!resource)
        return false;
    m_info = ParseVersionInfo(*resource);
    if (!m_info)
        return false;
    m_table = ChooseStringTable(*m_info);
    return true;
}

bool CFileVersion::IsOpen() const
{
    return m_info.has_value();
}

void CFileVersion::Close()
{
    m_info.reset();
    m_table = -1;
}

QString CFileVersion::GetString(const QString &name) const
{
    if (!m_info || m_table < 0)
        return {};
    return m_info->tables[m_table].Find(name);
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
    return m_info && m_table >= 0 ? m_info->tables[m_table].translation : 0;
}

std::optional<FixedFileInfo> CFileVersion::GetFixedFileInfo() const
{
    return m_info ? m_info->fixed : std::nullopt;
}

QString CFileVersion::GetCell(const QString &name) const
{
    return FlattenCell(GetString(name));
}
