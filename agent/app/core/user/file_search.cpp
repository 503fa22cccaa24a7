#include "agent/app/core/user/file_search.h"

#include "agent/engine/system/target_system.h"
#include "agent/engine/system/windows_path.h"

#include <QQueue>

#include <algorithm>

namespace {

bool holdsNameBreaker(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\\' || c == u'/' || c == u':' || c.category() == QChar::Other_Control;
    });
}

bool holdsControl(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString CheckFileSearchQuery(const FileSearchQuery &query)
{
    if (!IsAbsoluteWindowsPath(query.folder) || holdsControl(query.folder))
        return QStringLiteral("찾을 폴더의 경로가 올바르지 않습니다: %1").arg(query.folder);
    if (query.namePart.trimmed().isEmpty())
        return QStringLiteral("찾을 파일 이름을 입력하세요.");
    if (holdsNameBreaker(query.namePart))
        return QStringLiteral("파일 이름에 쓸 수 없는 문자가 있습니다: %1").arg(query.namePart);
    return QString();
}

FileSearchResult SearchFiles(const TargetSystem &system, const FileSearchQuery &query,
                             const FileSearchLimits &limits)
{
    FileSearchResult result;
    QQueue<QString> folders;
    folders.enqueue(query.folder);
    int visited = 0;
    bool first = true;
    while (!folders.isEmpty()) {
        const std::optional<QList<FolderEntry>> entries = system.ListFolder(folders.dequeue());
        if (!entries) {
            result.folderMissing = first;
            first = false;
            continue;
        }
        first = false;
        for (const FolderEntry &entry : *entries) {
            if (visited >= limits.maxVisited || result.found.size() >= limits.maxFound) {
                result.complete = false;
                return result;
            }
            ++visited;
            if (entry.name.contains(query.namePart, Qt::CaseInsensitive))
                result.found << entry;
            if (entry.IsFolder() && !entry.HasAttribute(kFileAttributeReparsePoint))
                folders.enqueue(entry.windowsPath);
        }
    }
    return result;
}
