/*
 * Asks once for the whole batch, then tries the names one after another, so a failed move gets its
 * own message and the remaining names are still tried. The result splits the names into moved and
 * kept, both in the order given.
 */
#include "console/shell/core/pane_delete.h"

#include "common/prompt/user_prompt.h"
#include "console/shell/core/file_pane.h"

#include <QFile>

namespace {

// QFile::rename fails, and replaces nothing, when target exists.
bool moveFile(const QString &source, const QString &target, const IsOpenDocument &isOpenDocument)
{
    // The open check comes first, so rename is never attempted on a file that is open as a
    // document.
    return !isOpenDocument(source) && QFile::rename(source, target);
}

} // namespace

PaneDeleteResult DeletePaneFiles(const FilePane &pane, const QStringList &names, UserPrompt &prompt,
                                 const IsOpenDocument &isOpenDocument)
{
    PaneDeleteResult result;
    result.confirmed = prompt.AskYesNoWithoutIcon(kDeleteQuestion);
    if (!result.confirmed)
        return result;
    const QString folder = PaneFolder(pane);
    const QString deleteFolder = PaneDeleteFolder(pane);
    for (const QString &name : names) {
        if (moveFile(folder + name, deleteFolder + name, isOpenDocument)) {
            result.moved << name;
        } else {
            result.kept << name;
            prompt.ShowMessage(kCannotDeleteMessage + folder + name);
        }
    }
    return result;
}
