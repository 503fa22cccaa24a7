#include "common/platform/module_folder.h"
#include "console/shell/core/file_pane.h"
#include "console/shell/core/pane_delete.h"
#include "console/shell/ui/panes/file_pane_host.h"
#include "console/shell/ui/panes/file_view.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records what a pane asks of the frame.
class RecordingHost final : public FilePaneHost
{
public:
    UserPrompt &Prompt() override { return prompt; }
    void OpenDocumentFile(const QString &path) override { opened << path; }
    bool IsOpenDocument(const QString &path) const override { return openDocuments.contains(path); }
    void MergeInspectionFiles(MergeMode mode, const QStringList &selectedNames) override
    {
        merges << qMakePair(mode, selectedNames);
    }

    ScriptedPrompt prompt;
    QStringList opened;
    QStringList openDocuments;
    QList<QPair<MergeMode, QStringList>> merges;
};

QString checkOut(const QString &path)
{
    return CheckOutFolder() + path;
}

QStringList rows(const CFileView &pane)
{
    QStringList names;
    for (int row = 0; row < pane.List().ShownRowCount(); ++row)
        names << pane.List().GetItemText(row, 0);
    return names;
}

void selectRows(CFileView &pane, const QList<int> &shownRows)
{
    pane.List().clearSelection();
    for (const int row : shownRows)
        pane.List().selectionModel()->select(pane.List().model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QStringList enabledCommands(CFileView &pane)
{
    QStringList enabled;
    for (const QAction *action : pane.ContextMenu().actions())
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text();
    return enabled;
}

} // namespace

class TestFilePanesUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        for (const QString &folder : {u"IPT"_s, u"TLS"_s, u"RST"_s, u"TMP_IPT"_s, u"TMP_TLS"_s, u"TMP_RST"_s})
            QVERIFY(QDir().mkpath(checkOut(folder)));
        m_host.emplace();
    }
    void cleanup()
    {
        m_host.reset();
        m_program.reset();
    }

    void paneListsItsFolderByNameWithoutCase();
    void columnShowsThePanesHeading_data();
    void columnShowsThePanesHeading();
    void f5ListsTheFolderAgain();
    void unreadableFolderIsToldOnRefresh();
    void menuStatesPerPaneAndSelection_data();
    void menuStatesPerPaneAndSelection();
    void rightClickAddsTheRowUnderThePointer();
    void openAndDoubleClickOpenTheSelectedFiles();
    void deleteAnsweredNoMovesNothing();
    void deleteKeepsFilesThatCannotMove();
    void mergeCommandsPassTheirMode();

private:
    std::optional<ScopedProgramFolder> m_program;
    std::optional<RecordingHost> m_host;
};

void TestFilePanesUi::paneListsItsFolderByNameWithoutCase()
{
    for (const QString &name : {u"b.ipt"_s, u"A.ipt"_s, u"c.IPT"_s, u"other.tls"_s})
        WriteFixtureFile(checkOut(u"IPT/"_s + name), "inspection");
    QVERIFY(QDir().mkpath(checkOut(u"IPT/x.ipt"_s)));

    CFileView pane(PaneKind::Ipt, *m_host);
    QCOMPARE(rows(pane), (QStringList{u"A.ipt"_s, u"b.ipt"_s, u"c.IPT"_s}));
}

void TestFilePanesUi::columnShowsThePanesHeading_data()
{
    QTest::addColumn<PaneKind>("kind");
    QTest::addColumn<QString>("heading");
    QTest::newRow("IPT") << PaneKind::Ipt << u"개별 점검 파일"_s;
    QTest::newRow("RST") << PaneKind::Rst << u"취합 점검 파일"_s;
    QTest::newRow("TLS") << PaneKind::Tls << u"취합 파일"_s;
}

void TestFilePanesUi::columnShowsThePanesHeading()
{
    QFETCH(PaneKind, kind);
    QFETCH(QString, heading);
    CFileView pane(kind, *m_host);
    QCOMPARE(pane.List().objectName(), u"4"_s);
    QCOMPARE(pane.List().ColumnCount(), 1);
    QCOMPARE(pane.List().GetColumnHeading(0), heading);
    QVERIFY(!pane.List().model()->headerData(0, Qt::Horizontal, Qt::DecorationRole).isNull());
    pane.resize(240, 300);
    pane.show();
    QCOMPARE(pane.List().columnWidth(0), 238);
}

void TestFilePanesUi::f5ListsTheFolderAgain()
{
    CFileView pane(PaneKind::Tls, *m_host);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(pane.List().RowCount(), 0);
    WriteFixtureFile(checkOut(u"TLS/new.tls"_s), "totals");
    pane.List().setFocus();
    QTest::keyClick(&pane.List(), Qt::Key_F5);
    QCOMPARE(rows(pane), QStringList{u"new.tls"_s});
    QCOMPARE(m_host->prompt.messages, QStringList());
}

void TestFilePanesUi::unreadableFolderIsToldOnRefresh()
{
    CFileView pane(PaneKind::Rst, *m_host);
    QVERIFY(QDir(checkOut(u"RST"_s)).removeRecursively());
    pane.Command(kRefreshCommand)->trigger();
    QCOMPARE(m_host->prompt.messages,
             QStringList{CFileView::kFolderUnreadableMessage.arg(checkOut(u"RST/"_s))});
}

void TestFilePanesUi::menuStatesPerPaneAndSelection_data()
{
    QTest::addColumn<PaneKind>("kind");
    QTest::addColumn<bool>("rowSelected");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("IPT, nothing selected")
        << PaneKind::Ipt << false << QStringList{u"목록 갱신"_s, u"전체 취합"_s};
    QTest::newRow("IPT, a row selected")
        << PaneKind::Ipt << true
        << QStringList{u"목록 갱신"_s, u"열기"_s, u"삭제"_s, u"취합"_s, u"전체 취합"_s};
    QTest::newRow("RST, nothing selected") << PaneKind::Rst << false << QStringList{u"목록 갱신"_s};
    QTest::newRow("RST, a row selected")
        << PaneKind::Rst << true << QStringList{u"목록 갱신"_s, u"열기"_s, u"삭제"_s};
    QTest::newRow("TLS, a row selected")
        << PaneKind::Tls << true << QStringList{u"목록 갱신"_s, u"열기"_s, u"삭제"_s};
}

void TestFilePanesUi::menuStatesPerPaneAndSelection()
{
    QFETCH(PaneKind, kind);
    QFETCH(bool, rowSelected);
    QFETCH(QStringList, enabled);
    const FilePane &filePane = FilePaneOf(kind);
    WriteFixtureFile(PaneFolder(filePane) + u"one."_s + QString::fromUtf16(filePane.extension), "file");

    CFileView pane(kind, *m_host);
    QCOMPARE(pane.ContextMenu().objectName(), u"319"_s);
    QStringList entries;
    for (const QAction *action : pane.ContextMenu().actions())
        entries << (action->isSeparator() ? u"-"_s : action->objectName());
    QCOMPARE(entries, (QStringList{u"32782"_s, u"26801"_s, u"26799"_s, u"-"_s, u"26800"_s, u"32803"_s}));
    if (rowSelected)
        selectRows(pane, {0});
    QCOMPARE(enabledCommands(pane), enabled);

    // A disabled command does nothing when triggered.
    pane.Command(kMergeCommand)->trigger();
    QCOMPARE(m_host->merges.size(), enabled.contains(u"취합"_s) ? 1 : 0);
}

void TestFilePanesUi::rightClickAddsTheRowUnderThePointer()
{
    for (const QString &name : {u"a.ipt"_s, u"b.ipt"_s, u"c.ipt"_s})
        WriteFixtureFile(checkOut(u"IPT/"_s + name), "inspection");
    CFileView pane(PaneKind::Ipt, *m_host);
    pane.resize(240, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    selectRows(pane, {0});

    const QRect third = pane.List().visualRect(pane.List().model()->index(2, 0));
    Q_EMIT pane.List().customContextMenuRequested(third.center());
    QCOMPARE(pane.SelectedNames(), (QStringList{u"a.ipt"_s, u"c.ipt"_s}));
    pane.ContextMenu().close();

    const QPoint below(10, pane.List().viewport()->height() - 5);
    Q_EMIT pane.List().customContextMenuRequested(below);
    QCOMPARE(pane.SelectedNames(), (QStringList{u"a.ipt"_s, u"c.ipt"_s}));
    pane.ContextMenu().close();
}

void TestFilePanesUi::openAndDoubleClickOpenTheSelectedFiles()
{
    for (const QString &name : {u"a.rst"_s, u"b.rst"_s})
        WriteFixtureFile(checkOut(u"RST/"_s + name), "result");
    CFileView pane(PaneKind::Rst, *m_host);
    pane.resize(240, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    selectRows(pane, {0, 1});

    pane.Command(kOpenCommand)->trigger();
    QCOMPARE(m_host->opened, (QStringList{checkOut(u"RST/a.rst"_s), checkOut(u"RST/b.rst"_s)}));

    m_host->opened.clear();
    selectRows(pane, {1});
    const QRect second = pane.List().visualRect(pane.List().model()->index(1, 0));
    QTest::mouseDClick(pane.List().viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(m_host->opened, QStringList{checkOut(u"RST/b.rst"_s)});
}

void TestFilePanesUi::deleteAnsweredNoMovesNothing()
{
    WriteFixtureFile(checkOut(u"IPT/a.ipt"_s), "inspection");
    CFileView pane(PaneKind::Ipt, *m_host);
    selectRows(pane, {0});
    m_host->prompt.answers = {false};

    pane.Command(kDeleteCommand)->trigger();
    QCOMPARE(m_host->prompt.questions, QStringList{kDeleteQuestion});
    QVERIFY(QFileInfo::exists(checkOut(u"IPT/a.ipt"_s)));
    QCOMPARE(rows(pane), QStringList{u"a.ipt"_s});
}

void TestFilePanesUi::deleteKeepsFilesThatCannotMove()
{
    for (const QString &name : {u"open.ipt"_s, u"taken.ipt"_s, u"free.ipt"_s})
        WriteFixtureFile(checkOut(u"IPT/"_s + name), "inspection");
    WriteFixtureFile(checkOut(u"TMP_IPT/taken.ipt"_s), "deleted before");
    m_host->openDocuments = {checkOut(u"IPT/open.ipt"_s)};
    CFileView pane(PaneKind::Ipt, *m_host);
    selectRows(pane, {0, 1, 2});
    m_host->prompt.answers = {true};

    pane.Command(kDeleteCommand)->trigger();
    QCOMPARE(m_host->prompt.messages, (QStringList{kCannotDeleteMessage + checkOut(u"IPT/open.ipt"_s),
                                                   kCannotDeleteMessage + checkOut(u"IPT/taken.ipt"_s)}));
    QCOMPARE(ReadFileBytes(checkOut(u"TMP_IPT/taken.ipt"_s)), QByteArray("deleted before"));
    QCOMPARE(ReadFileBytes(checkOut(u"TMP_IPT/free.ipt"_s)), QByteArray("inspection"));
    QCOMPARE(rows(pane), (QStringList{u"open.ipt"_s, u"taken.ipt"_s}));
}

void TestFilePanesUi::mergeCommandsPassTheirMode()
{
    for (const QString &name : {u"a.ipt"_s, u"b.ipt"_s, u"c.ipt"_s})
        WriteFixtureFile(checkOut(u"IPT/"_s + name), "inspection");
    CFileView pane(PaneKind::Ipt, *m_host);
    selectRows(pane, {0, 2});

    pane.ContextMenu();
    pane.Command(kMergeCommand)->trigger();
    pane.Command(kMergeAllCommand)->trigger();
    QCOMPARE(m_host->merges.size(), 2);
    QCOMPARE(m_host->merges[0].first, MergeMode::Selection);
    QCOMPARE(m_host->merges[0].second, (QStringList{u"a.ipt"_s, u"c.ipt"_s}));
    QCOMPARE(m_host->merges[1].first, MergeMode::AllFiles);
    QCOMPARE(m_host->merges[1].second, QStringList());
}

QTEST_MAIN(TestFilePanesUi)
#include "test_file_panes_ui.moc"
