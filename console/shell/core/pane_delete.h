#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class UserPrompt;
struct FilePane;

inline const QString kDeleteQuestion = QStringLiteral("삭제하시겠습니까?");
// Followed by the path of the file that stays.
inline const QString kCannotDeleteMessage = QStringLiteral("삭제할 수 없습니다. 해당 파일을 사용중입니다.\n");

// True when the file at path is open as a document of the console.
using IsOpenDocument = std::function<bool(const QString &path)>;

struct PaneDeleteResult
{
    bool confirmed = false; // false: the user answered No and nothing moved
    QStringList moved;      // the names that went to the delete folder
    QStringList kept;       // the names that stayed (each told with kCannotDeleteMessage)
};

// kDeleteCommand: asks kDeleteQuestion; on Yes moves each of names (bare names of the
// pane's folder, in that order) into the pane's delete folder under the same name. A file that is
// open as a document, or whose name the delete folder holds already (it is never replaced), or
// that cannot be moved, stays, and kCannotDeleteMessage tells its path; the other files still
// move. The caller refreshes the pane afterwards.
PaneDeleteResult DeletePaneFiles(const FilePane &pane, const QStringList &names, UserPrompt &prompt,
                                 const IsOpenDocument &isOpenDocument);
