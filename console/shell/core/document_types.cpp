#include "console/shell/core/document_types.h"

#include "common/platform/module_folder.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<DocumentTypeInfo, 3> kDocumentTypes = {{
    {DocumentType::Ipt, kIptTemplateId, u"ipt", kIptFolder, u"새 IPT 문서", u"IPT 만들기"},
    {DocumentType::Tls, kTlsTemplateId, u"tls", kTlsFolder, u"새 TLS 문서", u""},
    {DocumentType::Rst, kRstTemplateId, u"rst", kRstFolder, u"새 RST 문서", u"RST 만들기"},
}};

const QString kOpenDocumentFilter = QStringLiteral("All File (*.ipt *.tls *.rst);;IPT 문서 (*.ipt);;"
                                                   "TLS 문서 (*.tls);;RST 문서 (*.rst)");

} // namespace

const DocumentTypeInfo &DocumentTypeInfoOf(DocumentType type)
{
    return kDocumentTypes[static_cast<size_t>(type)];
}

QString DocumentTitle(DocumentType type, const QString &path)
{
    return path.isEmpty() ? QString::fromUtf16(DocumentTypeInfoOf(type).documentName)
                          : QFileInfo(path).fileName();
}

QString FileExtension(const QString &path)
{
    const qsizetype nameStart =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > nameStart ? path.mid(dot + 1) : QString();
}

std::optional<DocumentType> DocumentTypeOfPath(const QString &path)
{
    const QString extension = FileExtension(path);
    for (const DocumentTypeInfo &info : kDocumentTypes)
        if (extension.compare(QStringView(info.extension), Qt::CaseInsensitive) == 0)
            return info.type;
    return std::nullopt;
}

FileChoice OpenDocumentChoice()
{
    FileChoice choice;
    choice.mode = FileChoice::Open;
    choice.start = CheckOutFolder();
    choice.filter = kOpenDocumentFilter;
    return choice;
}
