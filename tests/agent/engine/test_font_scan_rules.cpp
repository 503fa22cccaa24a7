/*
 * Runs the font search over small Wine prefixes built in a temporary folder and checks which
 * requests it takes, which files it walks and what it reports. A test fills a DocumentTree, and
 * Search installs that tree as the target system, runs the search on the test's own thread and
 * returns two views of the outcome: the messages the receiver recorded and the rows left in the
 * inspection file. Comparing both views shows whether a finding was stored and posted alike. The
 * program folder, the key and the target system are process-wide settings here, so init and
 * cleanup set them up and undo them around each test.
 */
#include "agent/engine/fontscan/font_scan_request.h"
#include "agent/engine/fontscan/font_scan_thread.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/system/current_target_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/hwp_fixture.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample");

// An inspected system of one drive C: whose files the test writes; its Windows folder is C:\Windows.
class DocumentTree
{
public:
    // With no bytes this makes an empty file and still gives true, as 0 bytes written equals size
    // 0. A short write or a failed open gives false.
    bool Write(const QString &windowsPath, const QByteArray &bytes = QByteArray())
    {
        const QString path = HostPath(windowsPath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    bool MakeFolder(const QString &windowsPath) { return QDir().mkpath(HostPath(windowsPath)); }

    // Face, shape and paragraph share one index, so two faces give shapes {0, 1} and paragraphs
    // {0, 1} and each face has a paragraph of its own.
    bool WriteHwp(const QString &windowsPath, const QStringList &faces)
    {
        HwpFixture fixture;
        std::vector<quint16> shapes;
        std::vector<quint32> paragraphs;
        for (qsizetype face = 0; face < faces.size(); ++face) {
            shapes.push_back(quint16(face));
            paragraphs.push_back(quint32(face));
        }
        fixture.docInfo = HwpDocInfo(faces, shapes);
        fixture.sections = {HwpSectionRecords(paragraphs)};
        // The empty Write comes first because it makes the parent folders; the fixture then goes
        // to the same path.
        return Write(windowsPath) && WriteHwpFixture(HostPath(windowsPath), fixture);
    }

    // Each call opens a new system with a new registry over the same prefix folder. That folder is
    // deleted with the tree, so the tree has to outlive the search.
    std::unique_ptr<TargetSystem> Open() const
    {
        return WinePrefixSystem::Open(m_prefix.path(), std::make_unique<MemoryRegistry>());
    }

private:
    QString HostPath(const QString &windowsPath) const
    {
        // mid(3) drops the drive, colon and backslash: C:\Data\plan.hwp becomes
        // drive_c/Data/plan.hwp below the prefix. The drive letter is not looked at, so pass paths
        // on C: only.
        return m_prefix.path() + u"/drive_c/"_s + windowsPath.mid(3).replace(u'\\', u'/');
    }

    QTemporaryDir m_prefix;
};

struct RunResult
{
    QList<RecordedMessage> messages;
    QStringList rows; // the rows of the inspection file
};

QStringList Findings(const QList<RecordedMessage> &messages)
{
    QStringList rows;
    for (const RecordedMessage &message : messages) {
        if (message.message == kMsgFinding)
            rows.append(message.RowText());
    }
    return rows;
}

// Only progress messages whose param is 1 count as a step; those with another param are passed
// over.
int ProgressSteps(const QList<RecordedMessage> &messages)
{
    return int(std::count_if(messages.cbegin(), messages.cend(), [](const RecordedMessage &message) {
        return message.message == kMsgProgress && message.param == 1;
    }));
}

} // namespace

class TestFontScanRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void request_data();
    void request();
    void walkRules();
    void progressSteps_data();
    void progressSteps();
    void refusedRowIsNotPosted();

private:
    // One search of folder of tree on this thread with a fresh run state.
    RunResult Search(const DocumentTree &tree, const QString &folder, CFileIPT &ipt);

    // Made in init and dropped in cleanup, so each data row gets its own program folder and key.
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
};

// Qt Test calls this before each data row, not once per function. The program folder comes first
// because the sample files are copied into it; if the copy fails, the row's test body is not run.
void TestFontScanRules::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>(ReadSampleDataFileKey(kSampleFolder));
    QVERIFY(CopySampleDataFiles(kSampleFolder, m_program->path()));
    ReleaseDataFiles();
}

// Runs after a failed test too. Data files and target system are let go while the key and the
// program folder still exist.
void TestFontScanRules::cleanup()
{
    ReleaseDataFiles();
    SetTargetSystem(nullptr);
    m_key.reset();
    m_program.reset();
}

RunResult TestFontScanRules::Search(const DocumentTree &tree, const QString &folder, CFileIPT &ipt)
{
    SetTargetSystem(tree.Open());
    RecordingReceiver receiver;
    ScanRunState state;
    const DriveBlock noDrives{};
    // QVERIFY returns without a value and so cannot be used in a function that returns a result;
    // qFatal ends the program instead.
    if (!state.InitScan(&receiver, &ipt, {}, &noDrives, m_program->path() + u"fonts.ipt"_s, u"C:\\Windows"_s))
        qFatal("the search could not be prepared");
    // The empty first field means no single document, so the folder is searched. The call returns
    // when the search is over.
    FontScanThread(state, {QString(), folder});
    // No event loop runs in this test, so messages still queued for the receiver are delivered
    // here; this must come before they are copied.
    QCoreApplication::sendPostedEvents(&receiver);
    RunResult result{receiver.messages, {}};
    for (int row = 0; row < ipt.SwList()->GetRowCount(); ++row)
        result.rows.append(ipt.SwList()->GetRowText(row));
    return result;
}

void TestFontScanRules::request_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error"); // the start of the text; "" for a valid request

    QTest::newRow("a document") << u"D:\\문서\\회의록.hwp"_s << QString() << QString();
    // Goes with the last row: "PDF" is accepted but the mixed-case "Pdf" is refused.
    QTest::newRow("a PDF whose extension is upper-case") << u"C:\\a\\B.PDF"_s << QString() << QString();
    QTest::newRow("a folder") << QString() << u"C:\\"_s << QString();
    // "relative" would be refused as a folder on its own, so an empty error shows that the folder
    // is not checked once a document is given.
    QTest::newRow("both: the document wins") << u"C:\\a.pdf"_s << u"relative"_s << QString();
    QTest::newRow("nothing") << QString() << QString() << u"검사할 문서나 폴더를 고르십시오."_s;
    QTest::newRow("a relative document")
        << u"문서\\a.hwp"_s << QString() << u"문서의 경로가 올바르지 않습니다"_s;
    QTest::newRow("a host path") << u"/home/a.pdf"_s << QString() << u"문서의 경로가 올바르지 않습니다"_s;
    QTest::newRow("a folder without backslash")
        << QString() << u"C:"_s << u"폴더의 경로가 올바르지 않습니다"_s;
    QTest::newRow("a line break in the folder")
        << QString() << u"C:\\a\nb"_s << u"폴더의 경로가 올바르지 않습니다"_s;
    QTest::newRow("not a document the search reads")
        << u"C:\\a\\notes.Pdf"_s << QString() << u"HWP 또는 PDF 문서를 고르십시오"_s;
}

// No tree is written and no target system set, so valid rows pass on the form of the path alone.
// Errors are matched by their start only, and a mismatch prints the whole text.
void TestFontScanRules::request()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(QString, error);
    const QString text = CheckFontScanRequest({file, folder});
    if (error.isEmpty())
        QCOMPARE(text, QString());
    else
        QVERIFY2(text.startsWith(error), qPrintable(text));
}

// The expected totals add up as follows: plan.hwp, Report.hwp.lnk and kept.HWP are the 3 HWP
// documents, broken.pdf is the 1 PDF, and broken.hwp is among the 2 unread without entering the
// HWP count. With notes.Pdf and plan.hwp.svn-base that makes 7 files.
void TestFontScanRules::walkRules()
{
    DocumentTree tree;
    QVERIFY(tree.WriteHwp(u"C:\\Data\\plan.hwp"_s, {u"가람명조"_s, u"Bad\tFace\r\nName"_s}));
    // Lower-case "windows" is entered, so the folder rule minds case, while the upper-case
    // extension is still read as a document.
    QVERIFY(tree.WriteHwp(u"C:\\Data\\windows\\kept.HWP"_s, {u"Arial"_s}));
    // Skipped although it is not the system's Windows folder: its path contains "\Windows".
    QVERIFY(tree.WriteHwp(u"C:\\Data\\Windows Backup\\old.hwp"_s, {u"Arial"_s}));
    QVERIFY(tree.WriteHwp(u"C:\\Data\\Program Files (x86)\\app.hwp"_s, {u"Arial"_s}));
    QVERIFY(tree.WriteHwp(u"C:\\Windows\\system.hwp"_s, {u"Arial"_s}));
    QVERIFY(tree.WriteHwp(u"C:\\Data\\plan.hwp.svn-base"_s, {u"Arial"_s}));
    QVERIFY(tree.Write(u"C:\\Data\\Report.hwp.lnk"_s, "not a document"));
    QVERIFY(tree.Write(u"C:\\Data\\notes.Pdf"_s, "not a document"));
    QVERIFY(tree.Write(u"C:\\Data\\broken.pdf"_s, "not a document"));
    QVERIFY(tree.Write(u"C:\\Data\\broken.hwp"_s, "not a document"));
    CFileIPT ipt;
    const RunResult result = Search(tree, u"C:\\"_s, ipt);

    // In name order: broken.hwp (not readable), broken.pdf (not readable but counted), notes.Pdf and
    // plan.hwp.svn-base (not examined), plan.hwp, Report.hwp.lnk (a shortcut: handled unread),
    // windows\kept.HWP; the folders holding "\Windows" or "\Program Files" are not entered.
    QCOMPARE(result.messages.last().text.section(u", "_s, 1), u"(3 한글, 1 PDF)/(총 7), 읽지 못한 문서 2"_s);
    // Fields count from 0: 8 is the face name and 10 the folder. Tab, carriage return and line
    // feed each turn into one space, hence the two spaces before "Name". The expected order is not
    // that of the faces in the document.
    QStringList products;
    for (const QString &row : result.rows)
        products.append(row.section(u'\t', 8, 8) + u" @ "_s + row.section(u'\t', 10, 10));
    // Outside text is flattened before it enters a row.
    QCOMPARE(products, (QStringList{u"Bad Face  Name @ C:\\Data\\"_s, u"가람명조 @ C:\\Data\\"_s,
                                    u"Arial @ C:\\Data\\windows\\"_s}));
    QCOMPARE(result.rows, Findings(result.messages));
    // A tab left in a face name would split the row into more fields than the columns allow.
    for (const QString &row : result.rows)
        QCOMPARE(row.split(u'\t').size(), FindingRow::kColumnCount);
}

void TestFontScanRules::progressSteps_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("steps");

    QTest::newRow("no file") << 0 << 0;
    QTest::newRow("fewer than 100 files: one step each") << 3 << 3;
    // 250 / 100 in whole numbers is 2, so one step per 2 files gives 125.
    QTest::newRow("250 files: a step every second file") << 250 << 125;
}

void TestFontScanRules::progressSteps()
{
    QFETCH(int, files);
    DocumentTree tree;
    // The row with 0 files writes nothing, so the folder to search has to be made here.
    QVERIFY(tree.MakeFolder(u"C:\\Data"_s));
    // Text files are not examined as documents, yet they move the progress and count in the total.
    for (int file = 0; file < files; ++file)
        QVERIFY(tree.Write(u"C:\\Data\\f%1.txt"_s.arg(file)));
    CFileIPT ipt;
    const RunResult result = Search(tree, u"C:\\Data"_s, ipt);

    QTEST(ProgressSteps(result.messages), "steps");
    QVERIFY(result.messages.last().text.endsWith(u"/(총 %1)"_s.arg(files)));
}

void TestFontScanRules::refusedRowIsNotPosted()
{
    DocumentTree tree;
    QVERIFY(tree.WriteHwp(u"C:\\Data\\plan.hwp"_s, {u"가람명조"_s}));
    CFileIPT ipt;
    // Leaves the list with two columns, which a finding's row does not fit. The row must then be
    // missing from both the file and the messages, while the document still counts as read.
    ipt.SwList()->ParseColumns(u"GUBUN\tDB_ID"_s, u"\t"_s);
    const RunResult result = Search(tree, u"C:\\"_s, ipt);

    QVERIFY(result.rows.isEmpty());
    QVERIFY(Findings(result.messages).isEmpty());
    QVERIFY(result.messages.last().text.endsWith(u"(1 한글, 0 PDF)/(총 1)"_s));
}

QTEST_GUILESS_MAIN(TestFontScanRules)
#include "test_font_scan_rules.moc"
