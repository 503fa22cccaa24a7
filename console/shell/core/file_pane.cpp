#include "console/shell/core/file_pane.h"

#include "common/list/ordinal_compare.h"
#include "common/platform/module_folder.h"
#include "console/shell/core/document_types.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<FilePane, 3> kFilePanes = {{
    {PaneKind::Ipt, kIptFolder, kTmpIptFolder, u"ipt", u"개별 점검 파일", kIptPaneBitmap},
    {PaneKind::Rst, kRstFolder, kTmpRstFolder, u"rst", u"취합 점검 파일", kRstPaneBitmap},
    {PaneKind::Tls, kTlsFolder, kTmpTlsFolder, u"tls", u"취합 파일", kTlsPaneBitmap},
}};

bool nameLess(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : CompareOrdinal(a, b) < 0;
}

} // namespace

const FilePane &FilePaneOf(PaneKind kind)
{
    return kFilePanes[static_cast<size_t>(kind)];
}

QString PaneFolder(const FilePane &pane)
{
    return CheckOutSubfolder(QString::fromUtf16(pane.folder));
}

QString PaneDeleteFolder(const FilePane &pane)
{
    return CheckOutSubfolder(QString::fromUtf16(pane.deleteFolder));
}

std::optional<QStringList> ListPaneFiles(const FilePane &pane)
{
    const QDir folder(PaneFolder(pane));
    if (!folder.isReadable())
        return std::nullopt;
    QStringList names;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (FileExtension(name).compare(QStringView(pane.extension), Qt::CaseInsensitive) == 0)
            names << name;
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

QString ActivatedFilePath(const QString &rowText)
{
    const std::optional<DocumentType> type = DocumentTypeOfPath(rowText);
    if (!type)
        return rowText;
    return CheckOutSubfolder(QString::fromUtf16(DocumentTypeInfoOf(*type).folder)) + rowText;
}

bool IsPaneCommandEnabled(PaneKind kind, int command, bool rowSelected)
{
    switch (command) {
    case kRefreshCommand:
        return true;
    case kOpenCommand:
    case kDeleteCommand:
        return rowSelected;
    case kMergeCommand:
        return kind == PaneKind::Ipt && rowSelected;
    case kMergeAllCommand:
        return kind == PaneKind::Ipt;
    default:
        return false;
    }
}
