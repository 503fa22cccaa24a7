/*
 * Checks how CTlsDoc and CTlsView present a totals file and turn it into a result. Before each
 * test, init writes three inspection files and has MakeTls merge them into audit.tls, so the tests
 * read what the real merge produces. openView then opens that file and shows its view, where lists
 * and commands are found by their numbers as object names. cleanup releases everything from the
 * view back to the program folder, the reverse of how it was set up.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/make_tls.h"
#include "common/datafile/result_from_totals.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "console/shell/ui/tls/tls_doc.h"
#include "console/shell/ui/tls/tls_rows.h"
#include "console/shell/ui/tls/tls_view.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Reads the cells as the list displays them, counting shown rows, so row order and cell formatting
// are part of each comparison.
QList<QStringList> shownRows(const CQmkListCtrl &list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list.ShownRowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.ColumnCount(); ++column)
            cells << list.GetItemText(row, column);
        rows << cells;
    }
    return rows;
}

QStringList headings(const CQmkListCtrl &list)
{
    QStringList texts;
    for (int column = 0; column < list.ColumnCount(); ++column)
        texts << list.GetColumnHeading(column);
    return texts;
}

// The id must be the number of a list inside the view, because the pointer from findChild is
// dereferenced.
CQmkListCtrl &listOf(const QWidget &view, int id)
{
    return *view.findChild<CQmkListCtrl *>(QString::number(id));
}

// Clicks the toolbar button instead of triggering the action, so the test also covers that the
// command is on the toolbar and enabled. The view has to be shown first, which openView takes care
// of.
void clickMakeResult(const QWidget &view)
{
    auto *action = view.findChild<QAction *>(QString::number(CTlsView::kMakeResultCommand));
    QTest::mouseClick(view.findChild<QToolBar *>()->widgetForAction(action), Qt::LeftButton);
}

} // namespace

class TestTlsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        m_key.emplace();
        // Drops data file state left from before, so the fixture files are written and merged from
        // a clean start.
        ReleaseDataFiles();
        const QString iptFolder = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
        QVERIFY(CreateFolder(iptFolder));
        QStringList names;
        for (const InspectionFixture &pc : ThreeInspections()) {
            QVERIFY(WriteInspectionFile(iptFolder + pc.name, pc));
            names << pc.name;
        }
        const QString tlsFolder = CheckOutSubfolder(QString::fromUtf16(kTlsFolder));
        QVERIFY(CreateFolder(tlsFolder));
        m_path = tlsFolder + u"audit.tls"_s;
        // Takes the inspection names in fixture order, with a callback that answers false each
        // time and one that ignores progress. Every test relies on this file, so anything but
        // Saved fails here.
        const MakeTlsResult made = MakeTls(
            names, m_path, m_prompt, [] { return false; }, [](const MakeTlsProgress &) {});
        QCOMPARE(made.outcome, MakeTlsResult::Outcome::Saved);
        // The merge used the same prompt. A new one keeps its messages out of what the test
        // compares.
        m_prompt = ScriptedPrompt();
    }

    void cleanup()
    {
        // The view goes before the document that created it, and both go before the data files,
        // the key and the program folder they were opened under.
        m_view.reset();
        m_document.reset();
        ReleaseDataFiles();
        m_key.reset();
        m_program.reset();
    }

    void showsTheProgramsAndThePcsOfTheTotals()
    {
        openView({});
        QCOMPARE(m_document->Title(), u"audit.tls"_s);
        QVERIFY(m_document->File().IsReadOnly());

        const CQmkListCtrl &programs = listOf(*m_view, CTlsView::kProgramListId);
        QCOMPARE(headings(programs), (QStringList{u"순번"_s, u"구분"_s, u"유형"_s, u"저작권사"_s,
                                                  u"프로그램명"_s, u"설치수량"_s, u"비고"_s}));
        // In the merge's order: by GUBUN, then COMPANY. The merge's ETC is "OS" or the raw company.
        QCOMPARE(shownRows(programs),
                 (QList<QStringList>{
                     {u"001"_s, u"1"_s, u"쉐어"_s, u"Bluefin Systems"_s, u"Bluefin Writer"_s, u"1"_s,
                      u"Bluefin Systems Co., Ltd."_s},
                     {u"002"_s, u"1"_s, u"쉐어"_s, u"Maple Graphics"_s, u"Maple Paint"_s, u"3"_s,
                      u"Maple Graphics Co., Ltd."_s},
                     {u"003"_s, u"1"_s, u"쉐어"_s, u"Northwind"_s, u"Northwind OS 11"_s, u"3"_s, u"OS"_s},
                     {u"004"_s, u"2"_s, u"쉐어"_s, u"Bluefin Systems"_s, u"Bluefin Writer"_s, u"1"_s,
                      u"Bluefin Systems Co., Ltd."_s},
                     {u"005"_s, u"2"_s, u"쉐어"_s, u"Local Tools"_s, u"Label Printer"_s, u"2"_s,
                      u"Local Tools Co., Ltd."_s}}));

        const CQmkListCtrl &pcs = listOf(*m_view, CTlsView::kPcListId);
        QCOMPARE(headings(pcs), (QStringList{u"순번"_s, u"회사(부서)명"_s, u"사용자명"_s, u"컴퓨터명"_s,
                                             u"IP"_s, u"운영체제"_s, u"PC종류"_s}));
        QCOMPARE(shownRows(pcs), (QList<QStringList>{{u"001"_s, u"총무팀"_s, u"김철수"_s, u"PC-A"_s,
                                                      u"10.0.0.A"_s, u"Northwind OS 11"_s, u"브랜드"_s},
                                                     {u"002"_s, u"총무팀"_s, u"이영희"_s, u"PC-B"_s,
                                                      u"10.0.0.B"_s, u"Northwind OS 11"_s, u"브랜드"_s},
                                                     {u"003"_s, u"총무팀"_s, u"박민수"_s, u"PC-C"_s,
                                                      u"10.0.0.C"_s, u"Northwind OS 11"_s, u"조립"_s}}));
        QVERIFY(m_view->grab().save(QStringLiteral(QMK_BINARY_DIR "/tls_view.png")));
    }

    // Also shows where the cells come from: the stored "0" is ignored and the number 001 comes
    // from the row's position, computer and user name change places, "<BR>" becomes ", ", and the
    // PC type "7" passes through unchanged.
    void aPcWithSeveralAddressesShowsThemOnOneLine()
    {
        CFileTLS totals;
        QVERIFY(
            totals.UserInfo()->AddRow({u"0"_s, u"영업팀"_s, u"SALES-01"_s, u"김영업"_s, u"AMD"_s,
                                       u"Windows 11"_s, u"7"_s, u"10.0.0.5<BR>192.168.0.5"_s, u"Ryzen 5"_s})
            >= 0);
        QCOMPARE(TlsPcRows(*totals.UserInfo()),
                 (QList<QStringList>{{u"001"_s, u"영업팀"_s, u"김영업"_s, u"SALES-01"_s,
                                      u"10.0.0.5, 192.168.0.5"_s, u"Windows 11"_s, u"7"_s}}));
    }

    void makeResultHandsOverAResultOfTheTotals()
    {
        std::unique_ptr<CFileRST> made;
        int calls = 0;
        // The handler takes ownership of the result. It refers to locals of this test, so it must
        // not be called after the test returns.
        openView([&made, &calls](std::unique_ptr<CFileRST> result) {
            made = std::move(result);
            ++calls;
        });
        QVERIFY(m_view->findChild<QAction *>(QString::number(CTlsView::kMakeResultCommand))->isEnabled());

        clickMakeResult(*m_view);

        QCOMPARE(calls, 1);
        QVERIFY(made);
        // The result has no path yet: it is handed over in memory, not saved by the view or the
        // document. Its PC rows equal those of the totals, its program list has the same length,
        // and PC_COUNT is the text "3" for the three inspections.
        QVERIFY(made->GetPath().isEmpty());
        QCOMPARE(made->Header()->GetValue(0, u"QuillmarkVer"_s), kResultHeaderVersion);
        QCOMPARE(TableRows(*made->UserInfo()), TableRows(*m_document->File().UserInfo()));
        QCOMPARE(made->SwList()->GetRowCount(), m_document->File().SwList()->GetRowCount());
        QCOMPARE(made->BaseInfo()->GetValue(0, u"PC_COUNT"_s), u"3"_s);
    }

    // With an empty handler there is nobody to take the result, so both the command and
    // CanMakeResult say no.
    void makeResultIsDisabledWithoutAResultHandler()
    {
        openView({});
        QVERIFY(!m_view->findChild<QAction *>(QString::number(CTlsView::kMakeResultCommand))->isEnabled());
        QVERIFY(!m_document->CanMakeResult());
    }

    void aFileThatCannotBeReadIsTold()
    {
        const QString path = CheckOutSubfolder(QString::fromUtf16(kTlsFolder)) + u"bad.tls"_s;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a totals file");
        // Closing flushes the text to disk before the document tries to read it.
        file.close();
        CTlsDoc document;
        // A failed open gives exactly one message, naming the path, and the document keeps the
        // title of a new one.
        QVERIFY(!document.Open(path, m_prompt));
        QCOMPARE(m_prompt.messages, QStringList{kTlsOpenFailedMessage.arg(path)});
        QCOMPARE(document.Title(), u"새 TLS 문서"_s);
    }

private:
    void openView(CTlsDoc::ResultHandler handler)
    {
        m_document = std::make_unique<CTlsDoc>(std::move(handler));
        QVERIFY(m_document->Open(m_path, m_prompt));
        // Totals that were just opened must close without objection.
        QVERIFY(m_document->CanClose(m_prompt));
        // Created without a parent, so m_view is the only owner and cleanup can delete it.
        m_view.reset(m_document->CreateView(nullptr));
        m_view->resize(900, 560);
        m_view->show();
        // The mouse click and the grabbed picture need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // Members are destroyed in reverse order of declaration, which matches cleanup: view,
    // document, key, program folder. Keep this order when adding members.
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
    QString m_path;
    ScriptedPrompt m_prompt;
    std::unique_ptr<CTlsDoc> m_document;
    std::unique_ptr<QWidget> m_view;
};

QTEST_MAIN(TestTlsView)
#include "test_tls_view.moc"
