#include "common/platform/module_folder.h"
#include "console/shell/core/file_pane.h"
#include "console/shell/core/pane_delete.h"
#include "console/shell/core/pane_merge.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kNow = u"20250310_101500"_s;
const QString kCannotDelete = u"삭제할 수 없습니다. 해당 파일을 사용중입니다.\n"_s;
const QString kNothingToMerge = u"취합할 대상이 없습니다."_s;
const QString kNoPackageQuestion =
    u"패키지 파일이 없습니다.\n패키지 파일이 없으면 패키징을 수행 할 수 없습니다.\n중지하시겠습니까?"_s;

const IsOpenDocument kNothingOpen = [](const QString &) { return false; };

QString checkOut(const QString &relative)
{
    return CheckOutFolder() + relative;
}

void writeIpt(const QString &name, const QByteArray &bytes = "inspection")
{
    WriteFixtureFile(checkOut(u"IPT/"_s + name), bytes);
}

void writePackageFile()
{
    WriteFixtureFile(GetModuleFolder() + u"windowpcklist.dat"_s, "package list");
}

} // namespace

class TestFilePanes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        for (const QString &folder : {u"IPT"_s, u"TLS"_s, u"RST"_s, u"TMP_IPT"_s, u"TMP_TLS"_s, u"TMP_RST"_s})
            QVERIFY(QDir().mkpath(checkOut(folder)));
    }
    void cleanup() { m_program.reset(); }

    void listingIsOrderedByNameWithoutCaseAndHoldsOnlyFiles()
    {
        for (const QString &name : {u"b.ipt"_s, u"A.ipt"_s, u"c.IPT"_s, u"Z.ipt"_s, u"a.ipt"_s,
                                    u"notes.txt"_s, u"ipt"_s, u".ipt"_s, u"d.ipt.bak"_s, u"e.tls"_s})
            writeIpt(name);
        QVERIFY(QDir().mkpath(checkOut(u"IPT/x.ipt"_s)));

        QCOMPARE(ListPaneFiles(FilePaneOf(PaneKind::Ipt)),
                 QStringList({u"A.ipt"_s, u"a.ipt"_s, u"b.ipt"_s, u"c.IPT"_s, u"Z.ipt"_s}));
    }

    void eachPaneListsItsOwnFolder_data()
    {
        QTest::addColumn<PaneKind>("pane");
        QTest::addColumn<QString>("expected");

        QTest::newRow("IPT") << PaneKind::Ipt << u"IPT/one.ipt"_s;
        QTest::newRow("RST") << PaneKind::Rst << u"RST/one.rst"_s;
        QTest::newRow("TLS") << PaneKind::Tls << u"TLS/one.tls"_s;
    }
    void eachPaneListsItsOwnFolder()
    {
        QFETCH(PaneKind, pane);
        QFETCH(QString, expected);
        for (const QString &file : {u"IPT/one.ipt"_s, u"RST/one.rst"_s, u"TLS/one.tls"_s, u"IPT/one.rst"_s})
            WriteFixtureFile(checkOut(file), "x");

        QCOMPARE(ListPaneFiles(FilePaneOf(pane)), QStringList{QFileInfo(expected).fileName()});
    }

    void missingFolderIsNoEmptyListing()
    {
        QVERIFY(QDir(checkOut(u"RST"_s)).removeRecursively());
        QVERIFY(!ListPaneFiles(FilePaneOf(PaneKind::Rst)));
        QCOMPARE(ListPaneFiles(FilePaneOf(PaneKind::Tls)), QStringList());
    }

    void activatedFilePath_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("relativeToCheckOut"); // empty: opened as it is

        QTest::newRow("ipt") << u"a.ipt"_s << u"IPT/a.ipt"_s;
        QTest::newRow("TLS in capitals") << u"b.TLS"_s << u"TLS/b.TLS"_s;
        QTest::newRow("Rst mixed") << u"c.Rst"_s << u"RST/c.Rst"_s;
        QTest::newRow("other extension") << u"notes.txt"_s << QString();
        QTest::newRow("dot at the start") << u".ipt"_s << QString();
        QTest::newRow("dot before the last separator") << u"old.ipt/report"_s << QString();
    }
    void activatedFilePath()
    {
        QFETCH(QString, row);
        QFETCH(QString, relativeToCheckOut);
        QCOMPARE(ActivatedFilePath(row), relativeToCheckOut.isEmpty() ? row : checkOut(relativeToCheckOut));
    }

    void commandEnabled_data()
    {
        QTest::addColumn<PaneKind>("pane");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("rowSelected");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("refresh without selection") << PaneKind::Rst << kRefreshCommand << false << true;
        QTest::newRow("open needs a row") << PaneKind::Tls << kOpenCommand << false << false;
        QTest::newRow("delete with a row") << PaneKind::Rst << kDeleteCommand << true << true;
        QTest::newRow("merge in the IPT pane with a row") << PaneKind::Ipt << kMergeCommand << true << true;
        QTest::newRow("merge in the IPT pane without a row")
            << PaneKind::Ipt << kMergeCommand << false << false;
        QTest::newRow("merge in the RST pane") << PaneKind::Rst << kMergeCommand << true << false;
        QTest::newRow("merge in the TLS pane") << PaneKind::Tls << kMergeCommand << true << false;
        QTest::newRow("merge all in the IPT pane, empty")
            << PaneKind::Ipt << kMergeAllCommand << false << true;
        QTest::newRow("merge all in the TLS pane") << PaneKind::Tls << kMergeAllCommand << true << false;
    }
    void commandEnabled()
    {
        QFETCH(PaneKind, pane);
        QFETCH(int, command);
        QFETCH(bool, rowSelected);
        QFETCH(bool, enabled);
        QCOMPARE(IsPaneCommandEnabled(pane, command, rowSelected), enabled);
    }

    void deleteAnsweredNoMovesNothing()
    {
        writeIpt(u"a.ipt"_s);
        ScriptedPrompt prompt(false);

        const PaneDeleteResult result =
            DeletePaneFiles(FilePaneOf(PaneKind::Ipt), {u"a.ipt"_s}, prompt, kNothingOpen);
        QVERIFY(!result.confirmed);
        QCOMPARE(prompt.questions, QStringList{u"삭제하시겠습니까?"_s});
        QVERIFY(QFileInfo::exists(checkOut(u"IPT/a.ipt"_s)));
        QVERIFY(!QFileInfo::exists(checkOut(u"TMP_IPT/a.ipt"_s)));
    }

    void deleteKeepsFilesThatCannotMoveAndMovesTheRest()
    {
        writeIpt(u"taken.ipt"_s, "new");
        WriteFixtureFile(checkOut(u"TMP_IPT/taken.ipt"_s), "deleted before");
        writeIpt(u"open.ipt"_s);
        writeIpt(u"free.ipt"_s, "free");
        const QString openPath = checkOut(u"IPT/open.ipt"_s);
        ScriptedPrompt prompt(true);

        const PaneDeleteResult result =
            DeletePaneFiles(FilePaneOf(PaneKind::Ipt), {u"taken.ipt"_s, u"open.ipt"_s, u"free.ipt"_s}, prompt,
                            [&openPath](const QString &path) { return path == openPath; });

        QVERIFY(result.confirmed);
        QCOMPARE(result.moved, QStringList{u"free.ipt"_s});
        QCOMPARE(result.kept, QStringList({u"taken.ipt"_s, u"open.ipt"_s}));
        QCOMPARE(prompt.messages,
                 QStringList({kCannotDelete + checkOut(u"IPT/taken.ipt"_s), kCannotDelete + openPath}));
        QCOMPARE(ReadFileBytes(checkOut(u"TMP_IPT/taken.ipt"_s)), QByteArray("deleted before"));
        QCOMPARE(ReadFileBytes(checkOut(u"IPT/taken.ipt"_s)), QByteArray("new"));
        QVERIFY(QFileInfo::exists(openPath));
        QCOMPARE(ReadFileBytes(checkOut(u"TMP_IPT/free.ipt"_s)), QByteArray("free"));
        QVERIFY(!QFileInfo::exists(checkOut(u"IPT/free.ipt"_s)));
    }

    void deleteMovesIntoThePanesOwnTarget()
    {
        WriteFixtureFile(checkOut(u"RST/r.rst"_s), "result");
        ScriptedPrompt prompt(true);

        DeletePaneFiles(FilePaneOf(PaneKind::Rst), {u"r.rst"_s}, prompt, kNothingOpen);
        QCOMPARE(ReadFileBytes(checkOut(u"TMP_RST/r.rst"_s)), QByteArray("result"));
    }

    void mergeWithoutPackageFile_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<MergeChoice::Outcome>("outcome");

        QTest::newRow("Yes stops before the file choice") << true << MergeChoice::Stopped;
        QTest::newRow("No goes on without packages") << false << MergeChoice::Ready;
    }
    void mergeWithoutPackageFile()
    {
        QFETCH(bool, stop);
        QFETCH(MergeChoice::Outcome, outcome);
        ScriptedPrompt prompt(stop);
        prompt.chosenFiles = {checkOut(u"TLS/totals.tls"_s)};

        const MergeChoice choice = ChooseMergeFiles(prompt, MergeMode::Selection, {u"a.ipt"_s}, kNow);
        QCOMPARE(choice.outcome, outcome);
        QCOMPARE(prompt.questions, QStringList{kNoPackageQuestion});
        QCOMPARE(prompt.choices.size(), stop ? 0 : 1);
    }

    void mergeAsksForTheTotalsFileInTheTlsFolder()
    {
        writePackageFile();
        QVERIFY(QDir(checkOut(u"TLS"_s)).removeRecursively());
        ScriptedPrompt prompt;

        ChooseMergeFiles(prompt, MergeMode::Selection, {u"a.ipt"_s}, kNow);
        QCOMPARE(prompt.questions, QStringList());
        QCOMPARE(prompt.choices.size(), 1);
        const FileChoice &choice = prompt.choices.first();
        QCOMPARE(choice.mode, FileChoice::Save);
        QCOMPARE(choice.start, checkOut(u"TLS/"_s) + kNow);
        QCOMPARE(choice.filter, u"TLS 문서 (*.tls)"_s);
        QCOMPARE(choice.defaultSuffix, u"tls"_s);
        QVERIFY(choice.confirmReplace);
        QVERIFY(QFileInfo(checkOut(u"TLS"_s)).isDir());
    }

    void cancelledChoiceThenSelectionMerge()
    {
        writePackageFile();
        writeIpt(u"a.ipt"_s);
        writeIpt(u"b.ipt"_s);
        ScriptedPrompt prompt;

        const MergeChoice cancelled = ChooseMergeFiles(prompt, MergeMode::AllFiles, {}, kNow);
        QCOMPARE(cancelled.outcome, MergeChoice::Cancelled);
        QCOMPARE(prompt.messages, QStringList());

        // The next merge takes the selection: the mode of the cancelled one is not kept.
        prompt.chosenFiles = {checkOut(u"TLS/totals.tls"_s)};
        const MergeChoice selection = ChooseMergeFiles(prompt, MergeMode::Selection, {u"b.ipt"_s}, kNow);
        QCOMPARE(selection.outcome, MergeChoice::Ready);
        QCOMPARE(selection.names, QStringList{u"b.ipt"_s});
        QCOMPARE(selection.totalsPath, checkOut(u"TLS/totals.tls"_s));
    }

    void mergeAllTakesEveryInspectionFile()
    {
        writePackageFile();
        for (const QString &name : {u"b.ipt"_s, u"A.IPT"_s, u"c.tls"_s})
            writeIpt(name);
        ScriptedPrompt prompt;
        prompt.chosenFiles = {checkOut(u"TLS/all.tls"_s)};

        const MergeChoice choice = ChooseMergeFiles(prompt, MergeMode::AllFiles, {u"ignored.ipt"_s}, kNow);
        QCOMPARE(choice.outcome, MergeChoice::Ready);
        QCOMPARE(choice.names, QStringList({u"A.IPT"_s, u"b.ipt"_s}));
    }

    void nothingToMerge_data()
    {
        QTest::addColumn<MergeMode>("mode");

        QTest::newRow("merge all with an empty IPT folder") << MergeMode::AllFiles;
        QTest::newRow("merge of an empty selection") << MergeMode::Selection;
    }
    void nothingToMerge()
    {
        QFETCH(MergeMode, mode);
        writePackageFile();
        ScriptedPrompt prompt;
        prompt.chosenFiles = {checkOut(u"TLS/empty.tls"_s)};

        const MergeChoice choice = ChooseMergeFiles(prompt, mode, {}, kNow);
        QCOMPARE(choice.outcome, MergeChoice::NothingToMerge);
        QCOMPARE(prompt.choices.size(), 1); // told after the file choice
        QCOMPARE(prompt.messages, QStringList{kNothingToMerge});
    }

private:
    std::optional<ScopedProgramFolder> m_program;
};

QTEST_GUILESS_MAIN(TestFilePanes)
#include "test_file_panes.moc"
