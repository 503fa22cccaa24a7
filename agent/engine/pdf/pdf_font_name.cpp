#include "agent/engine/pdf/pdf_font_name.h"

#include "common/text/code_page.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qsizetype kSubsetTagLength = 7;

bool hasSubsetTag(const QByteArray &name)
{
    if (name.size() <= kSubsetTagLength || name[kSubsetTagLength - 1] != '+')
        return false;
    return std::all_of(name.begin(), name.begin() + kSubsetTagLength - 1,
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

QString decodeName(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromCp949(bytes) : text;
}

} // namespace

QString PdfFontName(std::string_view qpdfName)
{
    if (qpdfName.starts_with('/'))
        qpdfName.remove_prefix(1);
    QByteArray name(qpdfName.data(), static_cast<qsizetype>(qpdfName.size()));
    name.replace('\0', '#');
    if (hasSubsetTag(name))
        name.remove(0, kSubsetTagLength);
    return decodeName(name);
}
