/*
 * Tests the file name search from the inside out: first the check of a query, then SearchFiles
 * over a small fixture tree, then the dialog that puts both in front of a user. The tree is
 * written before the fixture is opened, and the searches run on the system that Open() returns.
 * The dialog slot reuses one window for three searches, so later steps rely on the text and rows
 * left by earlier ones.
 */
#include "agent/app/core/user/file_search.h"
#include "agent/app/ui/dialogs/search_file_dlg.h"
#include "agent/app/ui/dialogs/small_dialog_ids.h"

#include "tests/support/scan_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// C:\Tools\Viewer.exe, C:\Tools\old\viewer.dll, C:\Tools\old\readme.txt, C:\Data\notes.txt
void writeTree(ScanTestSystem &system)
{
    // A failing QVERIFY only leaves this helper: the failure is recorded, but the calling test
    // goes on.
    for (const QString &path : {u"C:\\Tools\\Viewer.exe"_qs, u"C:\\Tools\\old\\viewer.dll"_qs,
                                u"C:\\Tools\\old\\readme.txt"_qs, u"C:\\Data\\notes.txt"_qs})
        QVERIFY(system.WriteFile(path, "x"));
}

// Keeps the order in which entries were found, so comparing the list also pins down the search
// order.
QStringList paths(const FileSearchResult &result)
{
    QStringList found;
    for (const FolderEntry &entry : result.found)
        found << entry.windowsPath;
    return found;
}

} // namespace

// Qt Test runs queryChecks_data() first and then queryChecks() once for each row it added.
class TestSmallDialogsSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queryChecks_data();
    void queryChecks();
    void search();
    void dialog();
};

void TestSmallDialogsSearch::queryChecks_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("folder and name") << u"C:\\Tools"_qs << u"view"_qs << true;
    QTest::newRow("drive root") << u"d:\\"_qs << u"a"_qs << true;
    QTest::newRow("relative folder") << u"Tools"_qs << u"a"_qs << false;
    QTest::newRow("host path") << u"/etc"_qs << u"a"_qs << false;
    // A name made only of blanks counts as no name.
    QTest::newRow("no name") << u"C:\\"_qs << u" "_qs << false;
    QTest::newRow("name with a separator") << u"C:\\"_qs << u"..\\x"_qs << false;
    QTest::newRow("control character in the folder") << u"C:\\a\nb"_qs << u"a"_qs << false;
}

void TestSmallDialogsSearch::queryChecks()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // The check returns its complaint as text, so an empty return means the query is accepted.
    QCOMPARE(CheckFileSearchQuery({folder, name}).isEmpty(), accepted);
}

void TestSmallDialogsSearch::search()
{
    ScanTestSystem fixture;
    writeTree(fixture);
    const TargetSystem *system = fixture.Open();
    QVERIFY(system);

    // "VIEW" finds Viewer.exe and viewer.dll: case is ignored, subfolders are searched, and the
    // file in the start folder comes before the one below it.
    const FileSearchResult found = SearchFiles(*system, {u"C:\\Tools"_qs, u"VIEW"_qs});
    QVERIFY(found.complete);
    QCOMPARE(paths(found), (QStringList{u"C:\\Tools\\Viewer.exe"_qs, u"C:\\Tools\\old\\viewer.dll"_qs}));

    // Folders are matched as well as files: "o" finds the folder Tools itself.
    const FileSearchResult folders = SearchFiles(*system, {u"C:\\"_qs, u"o"_qs});
    QVERIFY(paths(folders).contains(u"C:\\Tools"_qs));
    QVERIFY(paths(folders).contains(u"C:\\Data\\notes.txt"_qs));

    // The last argument holds two limits, and reaching either one leaves the result incomplete.
    // With {1, 100} the search ends after one of the three files with an "e" in their names; with
    // {100, 2} the tree is far too small for the first limit, so the second must be what cuts it
    // short.
    const FileSearchResult firstOnly = SearchFiles(*system, {u"C:\\Tools"_qs, u"e"_qs}, {1, 100});
    QCOMPARE(firstOnly.found.size(), 1);
    QVERIFY(!firstOnly.complete);
    QVERIFY(!SearchFiles(*system, {u"C:\\Tools"_qs, u"e"_qs}, {100, 2}).complete);

    const FileSearchResult missing = SearchFiles(*system, {u"C:\\Nowhere"_qs, u"e"_qs});
    QVERIFY(missing.folderMissing);
    QVERIFY(missing.found.isEmpty());
}

void TestSmallDialogsSearch::dialog()
{
    ScanTestSystem fixture;
    writeTree(fixture);
    const TargetSystem *system = fixture.Open();
    QVERIFY(system);
    ScriptedPrompt prompt;
    CSearchFileDlg dialog(*system, prompt);
    QCOMPARE(dialog.objectName(), QString::number(kIddSearchFileDlg));
    dialog.show();
    auto *folder = dialog.findChild<QLineEdit *>(QString::number(kIdcSearchFolder));
    auto *name = dialog.findChild<QLineEdit *>(QString::number(kIdcSearchName));
    auto *start = dialog.findChild<QPushButton *>(QString::number(kIdcSearchStart));
    auto *results = dialog.findChild<QTableWidget *>(QString::number(kIdcSearchResults));
    auto *status = dialog.findChild<QLabel *>(QString::number(kIdcSearchStatus));
    // Checked together before first use, so a missing control fails the test instead of crashing
    // it.
    QVERIFY(folder && name && start && results && status);

    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(prompt.messages, QStringList{u"찾을 파일 이름을 입력하세요."_qs});

    folder->setText(u"C:\\Tools"_qs);
    name->setText(u"readme"_qs);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(results->rowCount(), 1);
    QCOMPARE(results->item(0, 0)->text(), u"readme.txt"_qs);
    QCOMPARE(results->item(0, 1)->text(), u"C:\\Tools\\old"_qs);
    // The third column is the size in bytes; writeTree() put the single character "x" in each
    // file.
    QCOMPARE(results->item(0, 2)->text(), u"1"_qs);
    QCOMPARE(status->text(), u"1개를 찾았습니다."_qs);

    // The name field still says "readme", so only the folder is wrong now. The row from the
    // previous search must disappear as well.
    folder->setText(u"C:\\Nowhere"_qs);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(prompt.messages.last(), u"C:\\Nowhere 가 존재하지 않습니다."_qs);
    QCOMPARE(results->rowCount(), 0);
}

QTEST_MAIN(TestSmallDialogsSearch)
#include "test_small_dialogs_search.moc"
