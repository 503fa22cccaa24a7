/*
 * Searches a folder of the inspected system by name and lists the hits in a table. Search trims
 * and checks the typed query, runs SearchFiles on the calling thread and passes the result to
 * showResult, which rebuilds the rows and the status line. A refused query leaves the earlier
 * results on screen, while a missing folder clears them.
 */
#include "agent/app/ui/dialogs/search_file_dlg.h"

#include "agent/app/core/results/result_link.h"
#include "agent/app/ui/dialogs/path_line.h"
#include "agent/app/ui/dialogs/small_dialog_ids.h"
#include "agent/engine/util/file_dates.h"
#include "common/prompt/user_prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Cuts the name and the separator before it from the full path. For "C:\Data\a.txt" with the name
// "a.txt" that is 13 - 5 - 1 = 7 characters, "C:\Data"; for an entry directly in the root it is
// "C:" without the backslash.
QString folderOf(const FolderEntry &entry)
{
    return entry.windowsPath.left(entry.windowsPath.size() - entry.name.size() - 1);
}

} // namespace

CSearchFileDlg::CSearchFileDlg(const TargetSystem &system, UserPrompt &prompt, QWidget *parent,
                               const FileSearchLimits &limits)
    : QDialog(parent),
      m_system(system),
      m_prompt(prompt),
      m_limits(limits),
      m_folder(NewPathLine(kIdcSearchFolder, QStringLiteral("C:\\"), this)),
      m_name(NewPathLine(kIdcSearchName, QString(), this)),
      m_results(new QTableWidget(0, 4, this)),
      m_status(new QLabel(this))
{
    setObjectName(QString::number(kIddSearchFileDlg));
    setWindowTitle(QStringLiteral("파일 검색"));
    m_results->setObjectName(QString::number(kIdcSearchResults));
    // The order of these headers must match the texts array in showResult, which fills the columns
    // by position.
    m_results->setHorizontalHeaderLabels({QStringLiteral("이름"), QStringLiteral("폴더"),
                                          QStringLiteral("크기"), QStringLiteral("최종사용일")});
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->horizontalHeader()->setStretchLastSection(true);
    m_status->setObjectName(QString::number(kIdcSearchStatus));

    auto *search = new QPushButton(QStringLiteral("검색"), this);
    search->setObjectName(QString::number(kIdcSearchStart));
    // Enter in either line starts a search instead of closing the dialog.
    search->setDefault(true);
    connect(search, &QPushButton::clicked, this, &CSearchFileDlg::Search);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("닫기"));
    close->button(QDialogButtonBox::Close)->setObjectName(QString::number(kIdCancel));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("폴더"), m_folder);
    form->addRow(QStringLiteral("파일 이름"), m_name);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(search, 0, Qt::AlignRight);
    layout->addWidget(m_results);
    layout->addWidget(m_status);
    layout->addWidget(close);
}

void CSearchFileDlg::Search()
{
    const FileSearchQuery query{m_folder->text().trimmed(), m_name->text().trimmed()};
    const QString problem = CheckFileSearchQuery(query);
    if (!problem.isEmpty()) {
        m_prompt.ShowMessage(problem);
        return;
    }
    // The window cannot react until SearchFiles returns, so the wait cursor shows that work is
    // going on. It is restored before any message box can open.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const FileSearchResult result = SearchFiles(m_system, query, m_limits);
    QGuiApplication::restoreOverrideCursor();
    if (result.folderMissing) {
        // Rows of an earlier search would otherwise look like hits in the folder that does not
        // exist.
        m_results->setRowCount(0);
        m_status->clear();
        m_prompt.ShowMessage(query.folder + kFolderMissingSuffix);
        return;
    }
    showResult(result);
}

void CSearchFileDlg::showResult(const FileSearchResult &result)
{
    // Sets the row count first because setItem needs an existing row. The table owns the new items
    // and deletes those they replace, so repeated searches do not pile them up.
    m_results->setRowCount(static_cast<int>(result.found.size()));
    for (int row = 0; row < result.found.size(); ++row) {
        const FolderEntry &entry = result.found[row];
        // A folder shows the word for folder in the size column, a file its plain number.
        const QString size = entry.IsFolder() ? QStringLiteral("폴더") : QString::number(entry.size);
        const QString texts[] = {entry.name, folderOf(entry), size, GetFileAccessedDate(entry)};
        for (int column = 0; column < 4; ++column)
            m_results->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    QString status = QStringLiteral("%1개를 찾았습니다.").arg(result.found.size());
    // An incomplete result still lists what was found; the added text tells the user that there
    // may be more.
    if (!result.complete)
        status += QStringLiteral(" (검색 한도에 이르러 멈추었습니다.)");
    m_status->setText(status);
}
