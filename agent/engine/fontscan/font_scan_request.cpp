/*
 * Checks a search request before a run starts and decides by name which files count as HWP or PDF
 * documents. An empty result means valid, and the first problem found is returned as text.
 */
#include "agent/engine/fontscan/font_scan_request.h"

#include "agent/engine/system/windows_path.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool holdsControlCharacter(const QString &path)
{
    // Covers the Unicode control category, so tabs and line breaks are refused too.
    return std::any_of(path.cbegin(), path.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString checkPath(const QString &path, const QString &what)
{
    if (!IsAbsoluteWindowsPath(path) || holdsControlCharacter(path))
        return what + u"의 경로가 올바르지 않습니다: "_s + path;
    return QString();
}

} // namespace

QString CheckFontScanRequest(const FontScanRequest &request)
{
    if (request.IsSingleFile()) {
        QString error = checkPath(request.file, u"문서"_s);
        if (!error.isEmpty())
            return error;
        // Only the part after the last backslash counts: "D:\a.hwp\notes.txt" is refused although
        // its folder name holds ".hwp".
        const QString name = request.file.section(u'\\', -1);
        if (!IsHwpDocumentName(name) && !IsPdfDocumentName(name))
            return u"HWP 또는 PDF 문서를 고르십시오: "_s + name;
        return QString();
    }
    if (request.folder.isEmpty())
        return u"검사할 문서나 폴더를 고르십시오."_s;
    return checkPath(request.folder, u"폴더"_s);
}

bool IsHwpDocumentName(const QString &name)
{
    return name.contains(u".hwp"_s) || name.contains(u".HWP"_s);
}

bool IsPdfDocumentName(const QString &name)
{
    return name.contains(u".pdf"_s) || name.contains(u".PDF"_s);
}
