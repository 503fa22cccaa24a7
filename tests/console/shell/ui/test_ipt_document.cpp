/*
 * Tests the inspection document on its own, without a window: creating, opening, changing, saving
 * and closing it. init() writes a scrambled checklist and an inspection with three findings, and
 * the tests then drive a CIptDoc and compare its tables with the fixture or with the file read
 * back from disk. m_prompt plays the user: answers are queued before a call, and the questions,
 * messages and file choices it recorded are checked afterwards. Numbers passed to DeleteFindings
 * index the findings table, while those passed to AddFromChecklist index the checklist.
 */
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/finding_row.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "console/shell/core/console_version.h"
#include "console/shell/ui/ipt/ipt_doc.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChecklistColumns = 17;

// "#CHECKLIST" rows: DB_ID, raw names, VERSION, ORIGINAL_FILE, EXE_FILE, display names, PRICE, SW_TYPE.
QStringList checklistRow(const QString &dbId, const QString &company, const QString &product,
                         const QString &swType)
{
    // Gives ten cells, up to SW_TYPE, for a table of 17 columns. Raw and display names are the
    // same here.
    return {dbId, company, product, u"1.0"_s, u"a.exe"_s, u"a.exe"_s, company, product, u"1000"_s, swType};
}

// Positions 0 to 2; 1 is an operating system.
const QList<QStringList> kChecklistRows = {
    checklistRow(u"101"_s, u"가람소프트"_s, u"가람 워드"_s, u"1"_s),
    checklistRow(u"105"_s, u"Microsoft"_s, u"Windows Server 2022"_s, u"0"_s),
    checklistRow(u"106"_s, u"Bluefin"_s, u"Bluefin CAD"_s, u"2"_s),
};

// A brand-name PC with three findings: the OS, 가람 워드 and a user-checklist program.
InspectionFixture inspection()
{
    // The second finding has the same GUBUN and names as checklist position 0, which is what makes
    // adding that position a duplicate. Windows 11 Pro is not in the checklist, so the operating
    // system at position 1 can be added beside it.
    return {u"ga-01.ipt"_s,
            {u"총무팀"_s, u"GA-01"_s, u"홍길동"_s, u"Intel"_s, u"Windows 11 Pro"_s, u"0"_s, u"10.0.0.5"_s,
             u"Core i5"_s},
            {{u"1"_s, u"102"_s, u"Microsoft"_s, u"Windows 11 Pro"_s, u"OS"_s, u"-"_s},
             {u"1"_s, u"101"_s, u"가람소프트"_s, u"가람 워드"_s, u"-"_s, u"garam.exe"_s},
             {u"2"_s, u"0"_s, u"Local Tools"_s, u"Label Printer"_s, u"-"_s, u"label.exe"_s}}};
}

// Keeps table order, so comparing the result also checks where rows were appended.
QStringList products(const CFileIPT &file)
{
    QStringList names;
    for (int row = 0; row < file.SwList()->GetRowCount(); ++row)
        names << FindingAt(*file.SwList(), row)->dispProduct;
    return names;
}

// Joins the three sections in a fixed order, so that a single comparison covers the header, the
// user row and the findings.
QStringList allRows(const CFileIPT &file)
{
    return TableRows(*file.Header()) + TableRows(*file.UserInfo()) + TableRows(*file.SwList());
}

// Reads into a separate object, so that the result reflects the disk and not the document under
// test. Null means the file could not be opened; callers verify the pointer before using it.
std::unique_ptr<CFileIPT> reread(const QString &path)
{
    auto file = std::make_unique<CFileIPT>();
    return file->Open(path, true) ? std::move(file) : nullptr;
}

} // namespace

class TestIptDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Both objects exist before a path is asked for or a fixture is written. emplace destroys
        // any value left in the optional before it builds the new one.
        m_program.emplace();
        m_key.emplace();
        ReleaseDataFiles();
        QVERIFY(WriteScrambledFixture(GetModuleFolder() + u"windowchecklist.dat"_s,
                                      ListFileText(u"#CHECKLIST"_s, kChecklistColumns, kChecklistRows)));
        m_folder = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
        QVERIFY(CreateFolder(m_folder));
        m_path = m_folder + u"ga-01.ipt"_s;
        QVERIFY(WriteInspectionFile(m_path, inspection()));
        // Drops the answers and records of the previous test. Comparisons of whole lists, such as
        // m_prompt.messages, depend on starting empty.
        m_prompt = ScriptedPrompt();
    }

    void cleanup()
    {
        // Runs opposite to init(): data files are released while the key and the program folder
        // objects still exist, then those go in reverse order of creation.
        ReleaseDataFiles();
        m_key.reset();
        m_program.reset();
    }

    void aNewDocumentHoldsAHeaderAndAUserOfDashes()
    {
        const CIptDoc document(m_prompt);
        const CTableSingle &header = *document.File().Header();
        QCOMPARE(header.GetValue(0, u"QuillmarkVer"_s), kProgramVersion);
        // Checks only the form of the start time: eight digits, an underscore and six digits, with
        // nothing before or after.
        QVERIFY(
            QRegularExpression(u"^\\d{8}_\\d{6}$"_s).match(header.GetValue(0, u"StartTime"_s)).hasMatch());
        QCOMPARE(header.GetValue(0, u"CheckListVer"_s), u"-"_s);
        // A new document already has one user row. Its eight dashes match the eight user cells of
        // inspection(), and an empty table would fail here.
        QCOMPARE(TableRows(*document.File().UserInfo()), QStringList{QStringList(8, u"-"_s).join(u'\t')});
        QCOMPARE(document.File().SwList()->GetRowCount(), 0);
        QCOMPARE(document.Title(), u"새 IPT 문서"_s);
        QVERIFY(document.Path().isEmpty());
        QVERIFY(!document.IsModified());
    }

    void opensAnInspectionFile()
    {
        CIptDoc document(m_prompt);
        QVERIFY(document.Open(m_path, m_prompt));
        QCOMPARE(document.Path(), m_path);
        QCOMPARE(document.Title(), u"ga-01.ipt"_s);
        QVERIFY(!document.IsModified());
        // The expected tables are built from the same fixture that was written to m_path, so a
        // loss in either writing or reading shows up as a difference.
        QCOMPARE(allRows(document.File()), allRows(*MakeInspection(inspection())));
    }

    void aFileThatCannotBeReadIsTold_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::newRow("no such file") << QByteArray();
        // The section marks are plain text, so the content has to be refused although the marks
        // themselves are readable.
        QTest::newRow("not scrambled") << "#HEADER_START\r\n#HEADER_END\r\n"_ba;
        // This one is scrambled, but nothing follows the header section, so getting past the
        // scrambling is not enough to open a file.
        QTest::newRow("a section missing") << ScrambleFixture(u"#HEADER_START\n#HEADER_END\n"_s);
    }

    void aFileThatCannotBeReadIsTold()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_folder + u"bad.ipt"_s;
        if (!bytes.isEmpty()) {
            // The QFile lives only in this block. Its destructor flushes and closes it, so the
            // bytes are on disk before the document opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        CIptDoc document(m_prompt);
        QVERIFY(!document.Open(path, m_prompt));
        // Comparing the whole list shows that the user is told exactly once, with the path in the
        // message.
        QCOMPARE(m_prompt.messages, QStringList{kIptOpenFailedMessage.arg(path)});
        // A failed open leaves the document without a path, so it is not tied to the unreadable
        // file.
        QVERIFY(document.Path().isEmpty());
    }

    void deletesFindingsByTableRow()
    {
        CIptDoc document(m_prompt);
        QVERIFY(document.Open(m_path, m_prompt));
        QSignalSpy changed(&document, &CIptDoc::FindingsChanged);

        // An empty list and a list with only rows that do not exist both return false and leave
        // the document unmodified.
        QVERIFY(!document.DeleteFindings({}));
        QVERIFY(!document.DeleteFindings({7}));
        QVERIFY(!document.IsModified());
        // The numbers mean rows of the table as it was before the call, in any order. The repeated
        // 2 and the missing 7 are passed over, rows 0 and 2 go, and row 1, 가람 워드, stays.
        QVERIFY(document.DeleteFindings({2, 0, 2, 7}));

        QCOMPARE(products(document.File()), QStringList{u"가람 워드"_s});
        QVERIFY(document.IsModified());
        // The spy was already listening during the two refused calls, so a count of 1 also shows
        // that they sent no signal and that two deleted rows give one signal.
        QCOMPARE(changed.size(), 1);
    }

    void addsFromTheChecklistAndTellsWhatItCannot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<bool>("withChecklist");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("programs") << int(ChecklistKind::Programs) << QList<int>{2} << true
                                  << QStringList{u"Bluefin CAD"_s} << QStringList();
        QTest::newRow("an operating system") << int(ChecklistKind::OperatingSystems) << QList<int>{1} << true
                                             << QStringList{u"Windows Server 2022"_s} << QStringList();
        // A duplicate does not stop the batch: position 0 is reported by name and position 2 is
        // still added.
        QTest::newRow("a program found already")
            << int(ChecklistKind::Programs) << QList<int>{0, 2} << true << QStringList{u"Bluefin CAD"_s}
            << QStringList{kIptAlreadyFoundMessage.arg(u"가람 워드"_s)};
        // The checklist ends at position 2, so 3 does not exist. The valid position is added all
        // the same, and the message covers the other.
        QTest::newRow("a position the checklist lacks (replaced since)")
            << int(ChecklistKind::Programs) << QList<int>{2, 3} << true << QStringList{u"Bluefin CAD"_s}
            << QStringList{kIptChecklistChangedMessage};
        // Position 0 would be valid for programs; here the kind alone leads to the refusal.
        QTest::newRow("packages") << int(ChecklistKind::Packages) << QList<int>{0} << true << QStringList()
                                  << QStringList{kIptPackagesRefusedMessage};
        QTest::newRow("no checklist file") << int(ChecklistKind::Programs) << QList<int>{2} << false
                                           << QStringList() << QStringList{kIptNoChecklistMessage};
    }

    void addsFromTheChecklistAndTellsWhatItCannot()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, positions);
        QFETCH(bool, withChecklist);
        QFETCH(QStringList, added);
        QFETCH(QStringList, messages);
        if (!withChecklist)
            QVERIFY(QFile::remove(GetModuleFolder() + u"windowchecklist.dat"_s));
        CIptDoc document(m_prompt);
        QVERIFY(document.Open(m_path, m_prompt));

        const QList<int> rows = document.AddFromChecklist(ChecklistKind(kind), positions);

        // The fixture's three findings come first, so mid(3) leaves just the new ones. When
        // nothing was added it gives an empty list, which is what the refused cases expect.
        QCOMPARE(products(document.File()).mid(3), added);
        QCOMPARE(rows.size(), added.size());
        // A call that adds nothing must not mark the document as modified, even if it showed a
        // message.
        QCOMPARE(document.IsModified(), !added.isEmpty());
        QCOMPARE(m_prompt.messages, messages);
    }

    void savesWhatReadsBackTheSame()
    {
        CIptDoc document(m_prompt);
        QVERIFY(document.Open(m_path, m_prompt));
        // Table row 2 is Label Printer. With it gone two rows remain, so the program from
        // checklist position 2 lands in table row 2 again; the two numbers are equal only by
        // coincidence.
        QVERIFY(document.DeleteFindings({2}));
        QCOMPARE(document.AddFromChecklist(ChecklistKind::Programs, {2}), QList<int>{2});
        QSignalSpy saved(&document, &ConsoleDocument::Saved);

        QVERIFY(document.Save());

        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), m_path);
        QVERIFY(!document.IsModified());
        const std::unique_ptr<CFileIPT> file = reread(m_path);
        QVERIFY(file);
        QCOMPARE(allRows(*file), allRows(document.File()));
        QCOMPARE(products(*file), (QStringList{u"Windows 11 Pro"_s, u"가람 워드"_s, u"Bluefin CAD"_s}));
        // The document already has a path, so saving must not ask for one.
        QCOMPARE(m_prompt.choices.size(), 0);
    }

    void aNewDocumentAsksWhereOnItsFirstSave()
    {
        CIptDoc document(m_prompt);
        document.AddFromChecklist(ChecklistKind::Programs, {0});
        QSignalSpy titles(&document, &ConsoleDocument::TitleChanged);

        // No file has been queued in m_prompt, which counts as cancelling. Save() then returns
        // false, but cancelling is not a failure to tell the user about.
        QVERIFY(!document.Save()); // the user cancels the choice
        QVERIFY(document.IsModified());
        QCOMPARE(m_prompt.messages, QStringList());

        const QString path = m_folder + u"new.ipt"_s;
        m_prompt.chosenFiles = {path};
        QVERIFY(document.Save());

        // Index 0 is the choice that was cancelled, and index 1 is the one that got a path.
        const FileChoice &choice = m_prompt.choices.at(1);
        QCOMPARE(choice.mode, FileChoice::Save);
        QCOMPARE(choice.start, m_folder);
        QCOMPARE(choice.filter, u"IPT 문서 (*.ipt)"_s);
        QCOMPARE(choice.defaultSuffix, u"ipt"_s);
        QCOMPARE(document.Path(), path);
        QCOMPARE(document.Title(), u"new.ipt"_s);
        QVERIFY(titles.size() >= 1);
        const std::unique_ptr<CFileIPT> file = reread(path);
        QVERIFY(file);
        QCOMPARE(allRows(*file), allRows(document.File()));
    }

    void theCloseQuestion_data()
    {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<int>("answer"); // PromptAnswer
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("findingsInFile");
        QTest::addColumn<bool>("failureTold");

        // The queued answer is Cancel, which would keep the document open if it were asked.
        // Closing therefore shows that no question came up.
        QTest::newRow("unchanged: no question")
            << false << int(PromptAnswer::Cancel) << false << true << 3 << false;
        // One of the three findings is deleted and the change is saved, so the file holds 2. Where
        // nothing is saved it keeps 3.
        QTest::newRow("Yes saves, then closes")
            << true << int(PromptAnswer::Yes) << false << true << 2 << false;
        QTest::newRow("Yes, the save fails: stays open")
            << true << int(PromptAnswer::Yes) << true << false << 3 << true;
        QTest::newRow("No discards the change")
            << true << int(PromptAnswer::No) << false << true << 3 << false;
        QTest::newRow("Cancel keeps it open")
            << true << int(PromptAnswer::Cancel) << false << false << 3 << false;
    }

    void theCloseQuestion()
    {
        QFETCH(bool, modify);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, closes);
        QFETCH(int, findingsInFile);
        QFETCH(bool, failureTold);
        CIptDoc document(m_prompt);
        QVERIFY(document.Open(m_path, m_prompt));
        if (modify)
            QVERIFY(document.DeleteFindings({0}));
        // A file that cannot be replaced: a folder stands in its place.
        const QString moved = m_path + u".kept"_s;
        // The swap comes after Open(), so that loading succeeds and only the later save meets the
        // folder. The original content survives under the moved name.
        if (saveFails)
            QVERIFY(QFile::rename(m_path, moved) && QDir().mkdir(m_path));
        m_prompt.threeWayAnswers = {PromptAnswer(answer)};

        QCOMPARE(document.CanClose(m_prompt), closes);

        QCOMPARE(m_prompt.questions, modify ? QStringList{kIptCloseQuestion.arg(m_path)} : QStringList());
        QCOMPARE(m_prompt.messages,
                 failureTold ? QStringList{kIptSaveFailedMessage.arg(m_path)} : QStringList());
        // The document stays modified when it stays open, and also after No: discarding lets it
        // close without clearing the mark. Only a successful save clears it, and the unchanged
        // case never had it.
        QCOMPARE(document.IsModified(), modify && (!closes || PromptAnswer(answer) == PromptAnswer::No));
        // When the save fails, m_path is a folder, so the untouched file is read from where it was
        // moved.
        const std::unique_ptr<CFileIPT> file = reread(saveFails ? moved : m_path);
        QVERIFY(file);
        QCOMPARE(file->SwList()->GetRowCount(), findingsInFile);
    }

private:
    // Held in optionals so that init() and cleanup() can build and destroy them around each test,
    // while the test object itself lives through the whole run.
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
    QString m_folder;
    QString m_path;
    ScriptedPrompt m_prompt;
};

QTEST_MAIN(TestIptDocument)
#include "test_ipt_document.moc"
