/*
 * Checks a result document through its life: new, opened, saved under a proposed or known name,
 * refused, closed and counted by the main frame. Files are real ones in a program folder that
 * init() sets up and cleanup() removes, while questions, messages and file choices go through one
 * scripted prompt. A test queues the answers first, then runs a command, then compares what was
 * asked with the bytes on disk and the modified flag. Most tests get their document from
 * makeDocument(), which fixes the clock and replaces the view with two callbacks.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/result_from_totals.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "console/documents/ui/print/printer_factory.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/main_frame.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fixed time for the proposed file names: the date part becomes 20240305 and the time part 140709.
const QDateTime kFifthOfMarch(QDate(2024, 3, 5), QTime(14, 7, 9));
const QString kCorpName = u"CORP_NAME"_s;
// The longest name a file of ext4 may have: the file fits, the temporary file beside it does not.
constexpr int kLongestFileName = 255;

// A process runner that runs nothing.
class NoProcesses final : public ProcessRunner
{
public:
    // No program is ever found and each run reports failure, which is enough to construct a main
    // frame.
    QString FindProgram(const QString &) const override { return {}; }
    ProcessOutcome Run(const QString &, const QStringList &) override { return {false, {}}; }
    ProcessOutcome StartDetached(const QString &, const QStringList &, const QString &) override
    {
        return {false, {}};
    }
};

// Printers are never made in these tests.
class NoPrinters final : public PrinterFactory
{
public:
    std::unique_ptr<QPrinter> CreatePrinter(PrinterUse) override { return nullptr; }
};

// Finds the action by its object name, the command number in decimal. A command the document
// doesn't offer reads as disabled, so a negated check can't tell the two apart.
bool isEnabled(const CRstDoc &document, int command)
{
    for (const QAction *action : document.Commands())
        if (action->objectName() == QString::number(command))
            return action->isEnabled();
    return false;
}

} // namespace

class TestRstDoc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newResultStartsModifiedWithItsHeader();
    void proposedNames_data();
    void proposedNames();
    void saveStepsDecideWhatIsWritten_data();
    void saveStepsDecideWhatIsWritten();
    void failedSaveKeepsTheOldFileAndTheFlag_data();
    void failedSaveKeepsTheOldFileAndTheFlag();
    void unreadableFileIsTold();
    void closeQuestion_data();
    void closeQuestion();
    void commandStates();
    void firstSaveFromTheClosePromptClosesOnceAndReopens();
    void openedResultsCountLikeNewOnes();

private:
    // A document with a view whose company form says valid, counting its row reorderings.
    std::unique_ptr<CRstDoc> makeDocument(bool baseInfoValid = true);
    QString writeResult(const QString &name) const;

    // Held by pointer so that init() and cleanup() can build and drop them around each test; the
    // test object itself lives through the whole run.
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    ScriptedPrompt m_prompt;
    // Stands for the view towards the document; what it answers comes from the callbacks handed
    // over with it.
    QObject m_view;
    int m_reorders = 0;
};

// The prompt is replaced as a whole, since answers, questions and messages left from one test
// would shift those of the next. The data files are released once the new folder and key are in
// place.
void TestRstDoc::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    m_prompt = ScriptedPrompt();
    m_reorders = 0;
    ReleaseDataFiles();
}

// Undoes init() in reverse: the data files are released while their key and folder still exist.
void TestRstDoc::cleanup()
{
    ReleaseDataFiles();
    m_key.reset();
    m_program.reset();
}

// The first callback tells whether the company form is valid, the second counts reorderings. The
// flag is captured by value because the callbacks outlive this call; the counter is reached
// through the test object, which outlives the document.
std::unique_ptr<CRstDoc> TestRstDoc::makeDocument(bool baseInfoValid)
{
    auto document = std::make_unique<CRstDoc>(m_prompt);
    document->SetClock([] { return kFifthOfMarch; });
    document->SetView(&m_view, {[baseInfoValid] { return baseInfoValid; }, [this] { ++m_reorders; }});
    return document;
}

// Writes the fixture result into the result folder and returns its path; an empty path means that
// it could not be written.
QString TestRstDoc::writeResult(const QString &name) const
{
    return WriteCheckOutFixture(kRstFolder, name, RstFixture::ResultText());
}

// A new result counts as modified although nothing was typed, and its header already has its one
// row. Its path is empty, which is why its first save has to ask for a file name.
void TestRstDoc::newResultStartsModifiedWithItsHeader()
{
    const auto document = makeDocument();
    document->OnNewDocument();
    QVERIFY(document->IsModified());
    QCOMPARE(document->GetRst().Header()->GetRowCount(), 1);
    QCOMPARE(document->GetRst().Header()->GetValue(0, u"QuillmarkVer"_s), u"Quillmark2019.20190415"_s);
    QCOMPARE(document->GetRst().SwList()->GetRowCount(), 0);
    QCOMPARE(document->Path(), QString());
}

void TestRstDoc::proposedNames_data()
{
    QTest::addColumn<QString>("corpName");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("first save: the date") << u"ABC"_s << false << u"ABC_20240305"_s;
    QTest::newRow("save as: date and time") << u"ABC"_s << true << u"ABC_20240305_140709"_s;
    // Characters that can't stand in a file name become underscores one for one: A/B:C gives
    // A_B_C.
    QTest::newRow("a company name that is no plain file name") << u"A/B:C"_s << false << u"A_B_C_20240305"_s;
}

void TestRstDoc::proposedNames()
{
    QFETCH(QString, corpName);
    QFETCH(bool, saveAs);
    QFETCH(QString, proposed);

    const auto document = makeDocument();
    document->OnNewDocument();
    QVERIFY(document->GetRst().SetBaseInfoValue(kCorpName, corpName));
    // Yes to the licence question, but no file is queued, so the file choice that follows comes
    // back as cancelled.
    m_prompt.answers = {true};
    if (saveAs)
        document->OnFileSaveAs();
    else
        QVERIFY(!document->SaveDocument());

    // Checked before first() is called, which must not be used on an empty list.
    QCOMPARE(m_prompt.choices.size(), 1);
    const FileChoice &choice = m_prompt.choices.first();
    QCOMPARE(choice.mode, FileChoice::Save);
    // The proposal has no extension; the suffix is handed over separately.
    QCOMPARE(choice.start, CheckOutSubfolder(QString::fromUtf16(kRstFolder)) + proposed);
    QCOMPARE(choice.defaultSuffix, u"rst"_s);
    QCOMPARE(choice.filter, CRstDoc::kSaveFilter);
    QVERIFY(choice.confirmReplace);
    QCOMPARE(choice.title, u"다른이름 저장"_s);
    // Cancelled: nothing written, still modified.
    QVERIFY(document->IsModified());
    QVERIFY(QDir(CheckOutSubfolder(QString::fromUtf16(kRstFolder))).isEmpty());
}

// The cases follow the order of the steps: company data, licence question, writing. In the first
// one a Yes is queued but must not be used up, as the save stops before asking.
void TestRstDoc::saveStepsDecideWhatIsWritten_data()
{
    QTest::addColumn<bool>("baseInfoValid");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("written");

    QTest::newRow("company data not valid: nothing asked") << false << true << QStringList() << false;
    QTest::newRow("No to the licence question: nothing written")
        << true << false << QStringList{kRstLicenceQuestion} << false;
    QTest::newRow("Yes: written, no longer modified")
        << true << true << QStringList{kRstLicenceQuestion} << true;
}

// Opens a file, changes it and saves to the same path, so no file choice is involved.
void TestRstDoc::saveStepsDecideWhatIsWritten()
{
    QFETCH(bool, baseInfoValid);
    QFETCH(bool, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, written);

    const QString path = writeResult(u"audit.rst"_s);
    const QByteArray before = ReadFileBytes(path);
    const auto document = makeDocument(baseInfoValid);
    QVERIFY(document->Open(path, m_prompt));
    // The company name is changed so that a real write gives other bytes; otherwise the comparison
    // below could not tell a save from no save.
    QVERIFY(document->GetRst().SetBaseInfoValue(kCorpName, u"Changed"_s));
    document->SetModified();
    m_prompt.answers = {answer};

    QCOMPARE(document->SaveDocument(), written);
    QCOMPARE(m_prompt.questions, asked);
    // The rows are reordered once the company data is valid, even if the licence question is then
    // answered with No; so the reordering comes before the question.
    QCOMPARE(m_reorders, baseInfoValid ? 1 : 0);
    QCOMPARE(document->IsModified(), !written);
    QCOMPARE(ReadFileBytes(path) != before, written);
    QCOMPARE(document->Path(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(m_prompt.messages, QStringList());
}

void TestRstDoc::failedSaveKeepsTheOldFileAndTheFlag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnlyFolder");

    // Both cases make the save fail after the licence question, at the temporary file written
    // beside the target. In the second, 251 letters and ".rst" make exactly 255 characters, so any
    // longer name is refused.
    QTest::newRow("read-only folder") << u"audit.rst"_s << true;
    QTest::newRow("no room for the temporary file's name")
        << QString(kLongestFileName - 4, u'a') + u".rst"_s << false;
}

void TestRstDoc::failedSaveKeepsTheOldFileAndTheFlag()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnlyFolder);

    const QString path = writeResult(name);
    // The long name must be accepted for the file itself, or the test would fail for the wrong
    // reason.
    QVERIFY(!path.isEmpty());
    const QByteArray before = ReadFileBytes(path);
    const auto document = makeDocument();
    QVERIFY(document->Open(path, m_prompt));
    document->SetModified();
    // The file is opened before the folder is locked. Without the owner's write permission no new
    // file can be created in the folder, though the existing one can still be read.
    QFile folder(QFileInfo(path).absolutePath());
    const QFile::Permissions permissions = folder.permissions();
    if (readOnlyFolder)
        QVERIFY(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    // Runs on each way out from here on, a failed check or the skip included, so that the folder
    // can be cleaned up afterwards.
    const auto restore = qScopeGuard([&] { folder.setPermissions(permissions); });
    // Some users, such as root, may write regardless of the permission bits; for them the save
    // would succeed and the case proves nothing.
    if (readOnlyFolder && QFileInfo(folder.fileName()).isWritable())
        QSKIP("this user writes into read-only folders");
    m_prompt.answers = {true};

    QVERIFY(!document->SaveDocument());
    QCOMPARE(m_prompt.messages, QStringList{kRstSaveFailedMessage});
    QVERIFY(document->IsModified());
    QCOMPARE(ReadFileBytes(path), before);
    QCOMPARE(document->Path(), QFileInfo(path).absoluteFilePath());
}

void TestRstDoc::unreadableFileIsTold()
{
    // The text opens a header section and ends there, so reading must fail and Open() must say so.
    const QString path = WriteCheckOutFixture(kRstFolder, u"broken.rst"_s, u"#HEADER_START\n"_s);
    const auto document = makeDocument();
    QVERIFY(!document->Open(path, m_prompt));
    QCOMPARE(m_prompt.messages, QStringList{kRstOpenFailedMessage});
}

void TestRstDoc::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    // Cancel is queued here on purpose: if the question were asked after all, the document would
    // stay open and the case would fail.
    QTest::newRow("unchanged: asks nothing") << false << int(PromptAnswer::Cancel) << true;
    QTest::newRow("No: closes unsaved") << true << int(PromptAnswer::No) << true;
    QTest::newRow("Cancel: stays") << true << int(PromptAnswer::Cancel) << false;
    // Yes leads into the save, which the queued No to the licence question stops; a save that
    // didn't happen must keep the document open.
    QTest::newRow("Yes, No to the licence question: stays") << true << int(PromptAnswer::Yes) << false;
}

void TestRstDoc::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);

    const QString path = writeResult(u"audit.rst"_s);
    const QByteArray before = ReadFileBytes(path);
    const auto document = makeDocument();
    QVERIFY(document->Open(path, m_prompt));
    document->SetModified(modified);
    m_prompt.threeWayAnswers = {PromptAnswer(answer)};
    m_prompt.answers = {false};

    QCOMPARE(document->CanClose(m_prompt), closes);
    // value(0) gives an empty string when nothing was asked, which is what the unchanged case
    // expects.
    QCOMPARE(m_prompt.questions.value(0),
             modified ? kRstCloseQuestion.arg(QFileInfo(path).absoluteFilePath()) : QString());
    QCOMPARE(ReadFileBytes(path), before);
}

// Follows the commands through the states of one document. Save goes with the modified flag: on
// for a new result, off after opening, on again after a change. Print needs both a print context
// and more than a new, empty result.
void TestRstDoc::commandStates()
{
    // Declared before the document so that it outlives it; the print context holds its address.
    NoPrinters printers;
    const auto document = makeDocument();
    document->SetPrintContext({[] { return PageSetup(); }, &printers, [](QDialog &) { return 0; }});
    document->OnNewDocument();
    QVERIFY(isEnabled(*document, CRstDoc::kSaveCommand));
    QVERIFY(isEnabled(*document, CRstDoc::kSaveAsCommand));
    QVERIFY(!isEnabled(*document, CRstDoc::kPrintCommand));

    QVERIFY(document->Open(writeResult(u"audit.rst"_s), m_prompt));
    QVERIFY(!isEnabled(*document, CRstDoc::kSaveCommand));
    QVERIFY(isEnabled(*document, CRstDoc::kSaveAsCommand));
    QVERIFY(isEnabled(*document, CRstDoc::kPrintCommand));
    document->SetModified();
    QVERIFY(isEnabled(*document, CRstDoc::kSaveCommand));

    // Taking the print context away must switch Print off at once, though the result is still
    // loaded.
    document->SetPrintContext({});
    QVERIFY(!isEnabled(*document, CRstDoc::kPrintCommand));
}

// Closing a new result with Yes runs the full chain: close question, licence question, file
// choice, save. Afterwards the old document is gone and another one shows the saved file.
void TestRstDoc::firstSaveFromTheClosePromptClosesOnceAndReopens()
{
    QMdiArea area;
    DocumentRegistry registry(area, m_prompt);
    registry.RegisterType(DocumentType::Rst, [this, &registry] {
        auto document = std::make_unique<CRstDoc>(m_prompt);
        document->SetRegistry(&registry);
        return document;
    });
    auto made = std::make_unique<CRstDoc>(m_prompt);
    made->SetRegistry(&registry);
    made->SetClock([] { return kFifthOfMarch; });
    made->OnNewDocument();
    QVERIFY(made->GetRst().SetBaseInfoValue(kCorpName, u"ABC"_s));
    // Kept because the registry takes ownership below and leaves the unique_ptr empty, while the
    // view still has to be set.
    CRstDoc *shown = made.get();
    QPointer<ConsoleDocument> document = registry.AddDocument(std::move(made));
    shown->SetView(&m_view, {[] { return true; }, [] {}});
    const QString path = CheckOutSubfolder(QString::fromUtf16(kRstFolder)) + u"ABC_20240305.rst"_s;
    m_prompt.threeWayAnswers = {PromptAnswer::Yes};
    m_prompt.answers = {true};
    m_prompt.chosenFiles = {path};
    int closed = 0;
    connect(&registry, &DocumentRegistry::DocumentClosed, this, [&closed] { ++closed; });

    QVERIFY(registry.Close(document));
    QCOMPARE(closed, 1);
    // The close question has an empty path in it, since the result was never saved.
    QCOMPARE(m_prompt.questions, (QStringList{kRstCloseQuestion.arg(QString()), kRstLicenceQuestion}));
    const QList<ConsoleDocument *> open = registry.Documents();
    QCOMPARE(open.size(), 1);
    // Compared before the deferred deletion runs, so the new document can't have been given the
    // old one's address.
    QVERIFY(open.first() != document.data());
    QCOMPARE(open.first()->Path(), QFileInfo(path).absoluteFilePath());
    QVERIFY(!open.first()->IsModified());
    // No event loop runs in the test, so the pending deletion is carried out by hand; after that
    // the QPointer must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(document.isNull());
}

void TestRstDoc::openedResultsCountLikeNewOnes()
{
    // Declared before the frame, which is given a reference to it, and so destroyed after it.
    NoProcesses processes;
    CMainFrame frame(m_prompt, processes);
    frame.Documents().RegisterType(DocumentType::Rst, [this] { return std::make_unique<CRstDoc>(m_prompt); });
    const QString path = writeResult(u"audit.rst"_s);

    ConsoleDocument *opened = frame.Documents().OpenDocumentFile(path);
    QVERIFY(opened);
    QCOMPARE(frame.RstDocumentCount(), 1);
    QVERIFY(frame.Documents().Close(opened));
    QCOMPARE(frame.RstDocumentCount(), 0);
}

QTEST_MAIN(TestRstDoc)
#include "test_rst_doc.moc"
