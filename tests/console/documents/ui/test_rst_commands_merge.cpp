// "점검결과추가" and "취합파일병합" of the result view over a program folder of the test's own: the
// chosen files, what becomes of them and of the open result, and what the user is told.

#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/merge_prompt.h"
#include "common/platform/module_folder.h"
#include "console/documents/core/corp_ids.h"
#include "console/documents/core/rst_file_merge.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/core/pane_merge.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/main_frame.h"
#include "console/shell/ui/panes/file_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kPcName = u"PC_NAME"_s;
const QString kProduct = u"PRODUCT"_s;
const QString kInstallCount = u"INSTALL_CNT"_s;
// Typed into the corporation name field before a command, to show that refreshing the view
// afterwards keeps what the user entered.
const QString kTypedCorpName = u"typed name"_s;

// A process runner that runs nothing.
class NoProcesses final : public ProcessRunner
{
public:
    // An empty path means that the program was not found.
    QString FindProgram(const QString &) const override { return {}; }
    ProcessOutcome Run(const QString &, const QStringList &) override { return {false, {}}; }
    ProcessOutcome StartDetached(const QString &, const QStringList &, const QString &) override
    {
        return {false, {}};
    }
};

// The path ends with a separator: callers append a file name directly, or chop one character to
// get the folder's own name.
QString folderOf(const char16_t *name)
{
    return CheckOutSubfolder(QString::fromUtf16(name));
}

// Hidden files are included, so a leftover of that kind would be noticed. A folder that does not
// exist, or a plain file in its place, gives an empty list.
QStringList filesIn(const char16_t *folder)
{
    return QDir(folderOf(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Writes the inspection file as CheckOut/TMP_IPT/<its name>; its path.
QString waitingInspection(RstFixture::Inspection inspection)
{
    return WriteCheckOutFixture(kTmpIptFolder, RstFixture::InspectionFileName(inspection),
                                RstFixture::InspectionText(inspection));
}

QString columnOf(const CTableMulti &table, int row, const QString &column)
{
    return table.GetValue(row, column);
}

// In table order, so the comparisons also check where added PCs are placed.
QStringList pcNames(const CFileRST &result)
{
    QStringList names;
    for (int row = 0; row < result.UserInfo()->GetRowCount(); ++row)
        names << columnOf(*result.UserInfo(), row, kPcName);
    return names;
}

// The installation count of the program named product; empty when there is none.
QString installsOf(const CFileRST &result, const QString &product)
{
    const CTableMulti &programs = *result.SwList();
    // The first row with the product decides, and the count is returned as the table's text.
    for (int row = 0; row < programs.GetRowCount(); ++row) {
        if (columnOf(programs, row, kProduct) == product)
            return columnOf(programs, row, kInstallCount);
    }
    return {};
}

// The first two values tie an installation to the ids in the first columns of the PC and program
// tables. The folder and the dates are the same for each row, as no test here looks at them.
QStringList installationRow(const QString &user, const QString &program, const QString &exe)
{
    return {user, program, exe, u"C:\\Apps"_s, u"2024-02-01"_s, u"-"_s, u"2024-02-02"_s};
}

// Another result of one PC, "SALES-09", with Windows 10 Pro (its count wrongly stored as 7) and
// Acme Draw, which the open result has not.
QString salesResultText()
{
    // Here the ids equal the row positions: PC 0 has programs 0 and 1, one installation row for
    // each.
    return RstFixture::ResultWith({{u"0"_s, u"영업팀"_s, u"SALES-09"_s, u"최지우"_s, u"Intel"_s,
                                    u"Windows 10 Pro"_s, u"0"_s, u"10.0.0.39"_s, u"i7"_s}},
                                  {{u"0"_s, u"1"_s, u"100"_s, u"Microsoft"_s, u"Windows 10 Pro"_s,
                                    u"200000"_s, u"7"_s, u"OS"_s, u"1"_s, u"-"_s, u"-"_s, u"-"_s, u"1"_s},
                                   {u"1"_s, u"1"_s, u"77"_s, u"Acme"_s, u"Acme Draw"_s, u"1000"_s, u"1"_s,
                                    u"-"_s, u"1"_s, u"-"_s, u"-"_s, u"-"_s, u"0"_s}},
                                  {installationRow(u"0"_s, u"0"_s, u"ntoskrnl.exe"_s),
                                   installationRow(u"0"_s, u"1"_s, u"adraw.exe"_s)});
}

// Another result of one PC, "DEV-09", with Hanbit Word 2022.
QString devResultText()
{
    // PC 4 and program 9 are the only rows of their tables, so these ids are not row positions. A
    // merge that took them for positions would lose the link between DEV-09 and Hanbit Word.
    return RstFixture::ResultWith({{u"4"_s, u"개발팀"_s, u"DEV-09"_s, u"한서준"_s, u"AMD"_s,
                                    u"Windows 10 Pro"_s, u"1"_s, u"10.0.0.29"_s, u"Ryzen"_s}},
                                  {{u"9"_s, u"1"_s, u"40"_s, u"Hanbit"_s, u"Hanbit Word 2022"_s, u"150000"_s,
                                    u"1"_s, u"-"_s, u"1"_s, u"-"_s, u"-"_s, u"-"_s, u"0"_s}},
                                  {installationRow(u"4"_s, u"9"_s, u"hword.exe"_s)});
}

} // namespace

class TestRstCommandsMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addMovesTwoNewFiles();
    void takenNamesAreLeftAndNamed_data();
    void takenNamesAreLeftAndNamed();
    void unwritableIptFolderAddsNothing_data();
    void unwritableIptFolderAddsNothing();
    void packageFileQuestion_data();
    void packageFileQuestion();
    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void addRelistsTheFilePanes();
    void mergeTwoResultsSkippingItsOwnFile();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    // The live result of the document, so what a command changes is visible through it at once.
    CFileRST &result() const { return m_view->document->GetRst(); }
    QString shownPcCount() const;
    // The result is left as it was opened: not modified, its PCs and programs in their order.
    void verifyUnchanged(const QStringList &programRows) const;

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstCommandsMerge::init()
{
    ReleaseDataFiles();
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
    // No package file: the first question is the package question, answered No unless a test says.
    m_view->prompt->answers = {false};
}

// The frame goes before the document its view shows. addRelistsTheFilePanes() has reset both
// already, and resetting an empty pointer again does nothing.
void TestRstCommandsMerge::cleanup()
{
    m_view->frame.reset();
    m_view->document.reset();
    ReleaseDataFiles();
    m_view.reset();
}

// Read from the input field and not from the result, so a view that was not refreshed after a
// command is noticed.
QString TestRstCommandsMerge::shownPcCount() const
{
    return view().findChild<QLineEdit *>(QString::number(kCorpPcCountId))->text();
}

// programRows must be taken before the command runs. A failing check leaves only this helper, so
// callers use it as their last step.
void TestRstCommandsMerge::verifyUnchanged(const QStringList &programRows) const
{
    QVERIFY(!m_view->document->IsModified());
    QCOMPARE(pcNames(result()), (QStringList{u"GA-01"_s, u"GA-02"_s, u"DEV-01"_s}));
    QCOMPARE(TableRows(*result().SwList()), programRows);
    QCOMPARE(shownPcCount(), u"3"_s);
}

void TestRstCommandsMerge::addMovesTwoNewFiles()
{
    view().findChild<QLineEdit *>(QString::number(kCorpNameId))->setText(kTypedCorpName);
    // waitingInspection() also writes the files, so they are in TMP_IPT before the button is
    // clicked. They hold SALES-01 and DEV-02.
    const QStringList chosen{waitingInspection(RstFixture::kBrandPcA),
                             waitingInspection(RstFixture::kAssembled)};
    m_view->prompt->chosenFileLists = {chosen};

    QTest::mouseClick(view().findChild<QPushButton *>(QString::number(CRstView::kAddInspectionsId)),
                      Qt::LeftButton);

    QCOMPARE(m_view->prompt->questions, QStringList{kNoPackageFileQuestion});
    QCOMPARE(m_view->prompt->choices.size(), 1);
    QCOMPARE(m_view->prompt->choices.front().start, folderOf(kTmpIptFolder));
    QCOMPARE(m_view->prompt->choices.front().filter, QString::fromUtf16(kInspectionFileFilter));
    // The files are moved and not copied: the waiting folder is empty and IPT has both, listed
    // here by name.
    QVERIFY(filesIn(kTmpIptFolder).isEmpty());
    QCOMPARE(filesIn(kIptFolder), (QStringList{u"dev-02.ipt"_s, u"sales-01.ipt"_s}));
    // New PCs go after the old ones in the order the files were chosen, not in the order of their
    // file names.
    QCOMPARE(pcNames(result()),
             (QStringList{u"GA-01"_s, u"GA-02"_s, u"DEV-01"_s, u"SALES-01"_s, u"DEV-02"_s}));
    // 3 PCs plus 2 make 5, both in the stored base information and in the field on screen.
    QCOMPARE(result().BaseInfo()->GetValue(0, u"PC_COUNT"_s), u"5"_s);
    QCOMPARE(shownPcCount(), u"5"_s);
    QCOMPARE(view().findChild<QLineEdit *>(QString::number(kCorpNameId))->text(), kTypedCorpName);
    // Sorted by product: Acme Draw, Bluefin PDF Pro, Hanbit Word 2022, Northwind Viewer, the two systems.
    QCOMPARE(view().TopList()->ShownRowCount(), 6);
    // Column 4 of the upper list shows the product. Acme Draw and Windows 11 Pro are new, so 4
    // programs have become 6.
    QCOMPARE(view().TopList()->GetItemText(0, 4), u"Acme Draw"_s);
    QCOMPARE(view().TopList()->GetItemText(5, 4), u"Windows 11 Pro"_s);
    // Two installations in the open result plus two from the new files; the program keeps a single
    // row.
    QCOMPARE(installsOf(result(), u"Hanbit Word 2022"_s), u"4"_s);
    QVERIFY(m_view->document->IsModified());
    QVERIFY(m_view->prompt->messages.isEmpty());
}

void TestRstCommandsMerge::takenNamesAreLeftAndNamed_data()
{
    QTest::addColumn<bool>("alsoNewFile");
    QTest::newRow("one of two names taken: the other is added") << true;
    QTest::newRow("the only name taken: nothing changes") << false;
}

void TestRstCommandsMerge::takenNamesAreLeftAndNamed()
{
    QFETCH(bool, alsoNewFile);
    // The file already in IPT has the name of inspection A but the content of B. An overwrite by
    // the waiting file would therefore change its bytes.
    const QString kept =
        WriteCheckOutFixture(kIptFolder, RstFixture::InspectionFileName(RstFixture::kBrandPcA),
                             RstFixture::InspectionText(RstFixture::kBrandPcB));
    const QByteArray keptBytes = ReadFileBytes(kept);
    QStringList chosen{waitingInspection(RstFixture::kBrandPcA)};
    if (alsoNewFile)
        chosen << waitingInspection(RstFixture::kAssembled);
    const QStringList programRows = TableRows(*result().SwList());
    m_view->prompt->chosenFileLists = {chosen};

    view().OnAddInspectionResult();

    // One message names the taken file on a line of its own, also when another file was added.
    QCOMPARE(m_view->prompt->messages,
             QStringList{QString::fromUtf16(kInspectionNameTakenMessage) + u"\nsales-01.ipt"_s});
    // The refused file stays in the waiting folder; the accepted one has left it.
    QCOMPARE(filesIn(kTmpIptFolder), QStringList{u"sales-01.ipt"_s});
    QCOMPARE(ReadFileBytes(kept), keptBytes);
    if (!alsoNewFile) {
        verifyUnchanged(programRows);
        return;
    }
    // Only DEV-02 is added, 3 + 1 = 4. SALES-01 must be absent because its file was not moved.
    QCOMPARE(pcNames(result()), (QStringList{u"GA-01"_s, u"GA-02"_s, u"DEV-01"_s, u"DEV-02"_s}));
    QCOMPARE(shownPcCount(), u"4"_s);
}

void TestRstCommandsMerge::unwritableIptFolderAddsNothing_data()
{
    QTest::addColumn<bool>("fileInPlace");
    QTest::newRow("a read-only IPT folder") << false;
    QTest::newRow("a file where the IPT folder should be") << true;
}

void TestRstCommandsMerge::unwritableIptFolderAddsNothing()
{
    QFETCH(bool, fileInPlace);
    // Root is not held back by permission bits, so the read-only case cannot be set up for it. The
    // other row needs no such exception.
    if (!fileInPlace && geteuid() == 0)
        QSKIP("root writes into a read-only folder");
    const QString waiting = waitingInspection(RstFixture::kBrandPcA);
    const QByteArray waitingBytes = ReadFileBytes(waiting);
    const QString ipt = folderOf(kIptFolder);
    if (fileInPlace) {
        // Without its trailing separator the path names a file, and opening it for writing takes
        // the place where the folder would be created.
        QFile blocker(ipt.chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(ipt));
        // Reading and entering remain allowed, so the folder can be listed but no file can be
        // created in it.
        QVERIFY(QFile::setPermissions(ipt, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList programRows = TableRows(*result().SwList());
    m_view->prompt->chosenFileLists = {{waiting}};

    view().OnAddInspectionResult();

    // Write permission is given back before the first check, because a failing check returns at
    // once and would leave the folder read-only.
    if (!fileInPlace)
        QVERIFY(QFile::setPermissions(ipt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(m_view->prompt->messages.size(), 1);
    // Only the start is compared: what follows the file name is the reason for the failure, which
    // differs between the two rows.
    QVERIFY(m_view->prompt->messages.front().startsWith(QString::fromUtf16(kInspectionCopyFailedMessage)
                                                        + u"\nsales-01.ipt : "_s));
    // A failed move must not cost the user the waiting file, so its content is compared as well as
    // its presence.
    QCOMPARE(ReadFileBytes(waiting), waitingBytes);
    QVERIFY(filesIn(kIptFolder).isEmpty());
    verifyUnchanged(programRows);
}

void TestRstCommandsMerge::packageFileQuestion_data()
{
    QTest::addColumn<bool>("packageFile");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("pcs");
    QTest::newRow("no package file, No: added") << false << false << 1 << 4;
    QTest::newRow("no package file, Yes: nothing chosen") << false << true << 1 << 3;
    // The scripted answer would stop the adding, but with a package file it is not asked for, so
    // the PC is added all the same: 3 + 1 = 4.
    QTest::newRow("a package file: no question") << true << true << 0 << 4;
}

void TestRstCommandsMerge::packageFileQuestion()
{
    QFETCH(bool, packageFile);
    QFETCH(bool, stop);
    QFETCH(int, questions);
    QFETCH(int, pcs);
    if (packageFile)
        QVERIFY(WritePackageFixture());
    const QString waiting = waitingInspection(RstFixture::kAssembled);
    // true is Yes, which stops the command before the file dialog.
    m_view->prompt->answers = {stop};
    m_view->prompt->chosenFileLists = {{waiting}};

    view().OnAddInspectionResult();

    QCOMPARE(m_view->prompt->questions.size(), questions);
    // A count of 3 marks the row where the command was stopped: no file dialog was opened and the
    // file is still waiting.
    QCOMPARE(m_view->prompt->choices.isEmpty(), pcs == 3);
    QCOMPARE(QFile::exists(waiting), pcs == 3);
    QCOMPARE(result().UserInfo()->GetRowCount(), pcs);
    QCOMPARE(m_view->document->IsModified(), pcs > 3);
    // The result keeps no package file once the adding is done.
    QVERIFY(!result().PackageFile());
}

void TestRstCommandsMerge::cancelledDialogChangesNothing_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("adding inspection files") << false;
    QTest::newRow("merging result files") << true;
}

// No file list is scripted, which the prompt treats as a cancelled dialog. The answer set in
// init() takes the adding past the package question to that dialog.
void TestRstCommandsMerge::cancelledDialogChangesNothing()
{
    QFETCH(bool, merge);
    // Out of the order a closing sort would give.
    result().SwList()->ReorderRows({3, 2, 1, 0});
    const QStringList programRows = TableRows(*result().SwList());
    // A file that could have been added, so that its staying in place says something.
    waitingInspection(RstFixture::kBrandPcA);

    if (merge)
        view().OnMergeResultFiles();
    else
        view().OnAddInspectionResult();

    QCOMPARE(m_view->prompt->choices.size(), 1);
    QVERIFY(m_view->prompt->messages.isEmpty());
    QCOMPARE(filesIn(kTmpIptFolder), QStringList{u"sales-01.ipt"_s});
    verifyUnchanged(programRows);
}

void TestRstCommandsMerge::addRelistsTheFilePanes()
{
    // The fixture's program folder and key, with the result opened in a main frame instead.
    m_view->frame.reset();
    m_view->document.reset();
    // The prompt and the process runner are declared before the frame, which uses them by
    // reference, so they are destroyed after it. The fixture's own prompt plays no part in this
    // test.
    ScriptedPrompt prompt;
    NoProcesses processes;
    CMainFrame frame(prompt, processes);
    frame.Documents().RegisterType(DocumentType::Rst,
                                   [&prompt] { return std::make_unique<CRstDoc>(prompt); });
    QVERIFY(frame.Documents().OpenDocumentFile(
        WriteCheckOutFixture(kRstFolder, u"audit.rst"_s, RstFixture::ResultText())));
    auto *rstView = frame.findChild<CRstView *>();
    QVERIFY(rstView);
    // The pane starts empty, so the two rows found later come from the command.
    QCOMPARE(frame.Pane(PaneKind::Ipt).List().ShownRowCount(), 0);
    prompt.answers = {false};
    prompt.chosenFileLists = {
        {waitingInspection(RstFixture::kBrandPcA), waitingInspection(RstFixture::kBrandPcB)}};

    rstView->OnAddInspectionResult();

    // Nothing here refreshes the pane: the command itself must have it listed again.
    const CQmkListCtrl &ipt = frame.Pane(PaneKind::Ipt).List();
    QCOMPARE(ipt.ShownRowCount(), 2);
    QCOMPARE((QStringList{ipt.GetItemText(0, 0), ipt.GetItemText(1, 0)}),
             (QStringList{u"sales-01.ipt"_s, u"sales-02.ipt"_s}));
    QVERIFY(frame.Documents().Documents().front()->IsModified());
}

void TestRstCommandsMerge::mergeTwoResultsSkippingItsOwnFile()
{
    const QString sales = WriteCheckOutFixture(kRstFolder, u"sales.rst"_s, salesResultText());
    const QString dev = WriteCheckOutFixture(kRstFolder, u"dev.rst"_s, devResultText());
    // Two levels up from the RST folder lies the opened result.rst. The path is spelt differently
    // from the one it was opened with, so comparing path texts would not recognise the file.
    const QString ownByAnotherPath = folderOf(kRstFolder) + u"../../result.rst"_s;
    const QString broken = folderOf(kRstFolder) + u"broken.rst"_s;
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly) && brokenFile.write("not a result") > 0);
    // Closed before the merge, so that the text is on disk when the file is read.
    brokenFile.close();
    view().findChild<QLineEdit *>(QString::number(kCorpNameId))->setText(kTypedCorpName);
    // The unreadable file stands before sales, so SALES-09 in the result shows that the merge went
    // on after the failure.
    m_view->prompt->chosenFileLists = {{dev, ownByAnotherPath, broken, sales}};

    QTest::mouseClick(view().findChild<QPushButton *>(QString::number(CRstView::kMergeResultsId)),
                      Qt::LeftButton);

    QCOMPARE(m_view->prompt->choices.size(), 1);
    QCOMPARE(m_view->prompt->choices.front().start, folderOf(kRstFolder));
    QCOMPARE(m_view->prompt->choices.front().filter, QString::fromUtf16(kResultFileFilter));
    // Answered No (init): the merging goes on.
    QCOMPARE(m_view->prompt->questions, QStringList{MergeFailureQuestion(broken)});
    // The result's own file is skipped with a message, in the spelling that was chosen, and its
    // PCs are not added twice.
    QCOMPARE(m_view->prompt->messages,
             QStringList{QString::fromUtf16(kOwnResultFileMessage) + u"\n"_s + ownByAnotherPath});
    // The merged PCs follow in the order of the chosen files, dev before sales.
    QCOMPARE(pcNames(result()),
             (QStringList{u"GA-01"_s, u"GA-02"_s, u"DEV-01"_s, u"DEV-09"_s, u"SALES-09"_s}));
    QCOMPARE(shownPcCount(), u"5"_s);
    QCOMPARE(view().findChild<QLineEdit *>(QString::number(kCorpNameId))->text(), kTypedCorpName);
    // Recounted from the history: the stored 7 of the other result does not count.
    QCOMPARE(installsOf(result(), u"Windows 10 Pro"_s), u"4"_s);
    // Two installations in the open result plus the one of DEV-09, whose file lists the program
    // under its own id 9.
    QCOMPARE(installsOf(result(), u"Hanbit Word 2022"_s), u"3"_s);
    QCOMPARE(installsOf(result(), u"Acme Draw"_s), u"1"_s);
    // 8 rows of the open result, 1 from dev and 2 from sales.
    QCOMPARE(result().PcHistory()->GetRowCount(), 11);
    // Only Acme Draw is new. Windows 10 Pro and Hanbit Word 2022 join the rows that exist already,
    // so 4 programs become 5.
    QCOMPARE(view().TopList()->ShownRowCount(), 5);
    QCOMPARE(view().TopList()->GetItemText(0, 4), u"Acme Draw"_s);
    QVERIFY(m_view->document->IsModified());
    // Merging only reads the chosen results; unlike added inspection files, they stay where they
    // are.
    QVERIFY(QFileInfo::exists(sales) && QFileInfo::exists(dev));
}

QTEST_MAIN(TestRstCommandsMerge)
#include "test_rst_commands_merge.moc"
