#pragma once

#include "agent/app/core/user/file_search.h"

#include <QDialog>

class UserPrompt;
class QLabel;
class QLineEdit;
class QTableWidget;
class TargetSystem;

// The file search of the agent's menu (dialog kIddSearchFileDlg): a folder of the inspected system
// and a name text; the search button lists what SearchFiles finds (name, folder, size, last-access
// date) and says how many, and whether the search stopped at a limit. Input that CheckFileSearchQuery
// refuses is told through the prompt. GUI thread only; the search runs on it, bounded by the limits.
class CSearchFileDlg : public QDialog
{
    Q_OBJECT

public:
    // system and prompt must outlive the dialog.
    CSearchFileDlg(const TargetSystem &system, UserPrompt &prompt, QWidget *parent = nullptr,
                   const FileSearchLimits &limits = {});

    // Runs the search of the typed query (the search button).
    void Search();

private:
    void showResult(const FileSearchResult &result);

    const TargetSystem &m_system;
    UserPrompt &m_prompt;
    FileSearchLimits m_limits;
    QLineEdit *m_folder;
    QLineEdit *m_name;
    QTableWidget *m_results;
    QLabel *m_status;
};
