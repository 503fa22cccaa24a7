#include "console/shell/ui/tls/tls_view.h"

#include "common/datafile/file_tls.h"
#include "console/shell/ui/tls/tls_doc.h"
#include "console/shell/ui/tls/tls_rows.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

template <size_t ColumnCount>
CQmkListCtrl *makeList(int controlId, const std::array<TlsListColumn, ColumnCount> &columns,
                       const QList<QStringList> &rows)
{
    auto *list = new CQmkListCtrl(controlId);
    for (size_t column = 0; column < columns.size(); ++column)
        list->InsertColumn(int(column), QString::fromUtf16(columns[column].title), columns[column].width);
    for (const QStringList &row : rows)
        list->AddRow(row);
    list->EndUpdate();
    return list;
}

// A list under its caption.
QWidget *captioned(const QString &caption, QWidget *list)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption));
    layout->addWidget(list, 1);
    return box;
}

} // namespace

CTlsView::CTlsView(CTlsDoc &document, QWidget *parent) : QWidget(parent)
{
    auto *makeResult = new QAction(QStringLiteral("결과작성"), this);
    makeResult->setObjectName(QString::number(kMakeResultCommand));
    makeResult->setEnabled(document.CanMakeResult());
    connect(makeResult, &QAction::triggered, &document, &CTlsDoc::MakeResult);
    auto *commands = new QToolBar;
    commands->setToolButtonStyle(Qt::ToolButtonTextOnly);
    commands->addAction(makeResult);

    const CFileTLS &totals = document.File();
    auto *lists = new QSplitter(Qt::Vertical);
    lists->addWidget(captioned(QStringLiteral("프로그램"), makeList(kProgramListId, kTlsProgramColumns,
                                                                    TlsProgramRows(*totals.SwList()))));
    lists->addWidget(
        captioned(QStringLiteral("PC"), makeList(kPcListId, kTlsPcColumns, TlsPcRows(*totals.UserInfo()))));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(commands);
    layout->addWidget(lists, 1);
}
