#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The three file panes of the main frame: each lists one CheckOut subfolder.
enum class PaneKind { Ipt, Rst, Tls };

struct FilePane
{
    PaneKind kind;
    const char16_t *folder;       // the CheckOut subfolder listed
    const char16_t *deleteFolder; // the CheckOut subfolder that deleted files move to
    const char16_t *extension;    // of the files listed, without the dot
    const char16_t *heading;      // of the pane's one column
    int headerBitmap;
};

inline constexpr int kIptPaneBitmap = 331;
inline constexpr int kRstPaneBitmap = 332;
inline constexpr int kTlsPaneBitmap = 351;

const FilePane &FilePaneOf(PaneKind kind);

// The pane's folder and its delete target, with a trailing "/".
QString PaneFolder(const FilePane &pane);
QString PaneDeleteFolder(const FilePane &pane);

// Refresh: the names of the files of the pane's folder whose extension is the pane's in any letter
// case (directories left out), ordered by name without regard to case (names equal but for case
// in code-unit order). std::nullopt when the folder cannot be read.
std::optional<QStringList> ListPaneFiles(const FilePane &pane);

// The path that a double click on a row opens: a name of a document type goes with that type's
// CheckOut subfolder, any other text is opened as it is.
QString ActivatedFilePath(const QString &rowText);

// Commands of the panes' context menu.
inline constexpr int kRefreshCommand = 32782;
inline constexpr int kOpenCommand = 26801;
inline constexpr int kDeleteCommand = 26799;
inline constexpr int kMergeCommand = 26800;
inline constexpr int kMergeAllCommand = 32803;

// Whether the pane's command is enabled: open and delete with a row selected, the merge with a row
// selected in the IPT pane only, the merge of all files in the IPT pane only, refresh always.
bool IsPaneCommandEnabled(PaneKind kind, int command, bool rowSelected);
