/*
 * Runs the executable check and the App Paths check over a made-up Windows system and compares the
 * inspection file's rows with expected ones. The lists are loaded once for the whole class,
 * whereas a CheckRun gives each case its own scan state, inspection file, message receiver and
 * file system. A case sets up files and registry values, opens the system, calls the check, then
 * reads the rows and the messages sent. Both outputs must agree: one message per new row, with the
 * same text. The last test reads version texts from real files in a temporary folder.
 */
#include "agent/engine/scan/app_paths.h"
#include "agent/engine/scan/check_executable.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kCheckList = CFileCheckList::kCheckList;

// DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT PRICE SW_TYPE GRP_ID
// GRP_NAME GRP_SEQ REG_PATH REG WEB LIC
const QList<QStringList> kChecklistRows = {
    {u"301"_s, u"Hancom"_s, u"Hangul"_s, u"9.1.0.1000"_s, u"hwp.exe"_s, u"hwp.exe"_s, u"Hancom"_s,
     u"Hangul 9.1"_s},
    {u"302"_s, u"Hancom"_s, u"Hangul"_s, u"9, 1, 2, 2000"_s, u"HWP.EXE"_s, u"hwp.exe"_s, u"Hancom"_s,
     u"Hangul 9.1 Pro"_s},
    {u"303"_s, u"Hancom"_s, u"Hangul"_s, u"9.0.0.1"_s, u"hwp.exe"_s, u"hwp.exe"_s, u"Hancom"_s,
     u"Hangul 9.0"_s},
    {u"304"_s, u"Esri"_s, u"ArcGIS"_s, u"10"_s, u"arcmap.exe"_s, u"arcmap.exe"_s, u"Esri"_s, u"ArcGIS 10"_s},
    {u"305"_s, u"Microsoft Corporation"_s, u"Microsoft Office Standard 2019"_s, u"16.0.10395.20020"_s,
     u"winword.exe"_s, u"winword.exe"_s, u"Microsoft"_s, u"Office 2019"_s},
    {u"306"_s, u"Namosoft, Inc."_s, u"Namo Road"_s, u"1.0.0.1"_s, u"nsroad.exe"_s, u"nsroad.exe"_s, u"Namo"_s,
     u"Namo Road 1"_s},
    {u"307"_s, u"Autodesk"_s, u"Alias"_s, u"2018(24.0.60.0)"_s, u"alias.exe"_s, u"alias.exe"_s, u"Autodesk"_s,
     u"Alias 2018"_s},
    {u"308"_s, u"Bluefin Systems"_s, u"Bluefin CAD Core"_s, u"2024"_s, u"bfcore.dll"_s, u"bfcore.dll"_s,
     u"Bluefin Systems"_s, u"Bluefin CAD Core 2024"_s},
    {u"309"_s, u"Select Soft"_s, u"Chosen App"_s, u"1.0"_s, u"chosen.exe"_s, u"chosen.exe"_s, u"Holder A"_s,
     u"Chosen App 1"_s},
    {u"310"_s, u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s, u"dup.exe"_s, u"Dup Soft"_s,
     u"Dup App 1"_s, u"100"_s},
    {u"311"_s, u"Free Soft"_s, u"Free App"_s, u"5"_s, u"free.exe"_s, u"free.exe"_s, u"Free Soft"_s,
     u"Free App 5"_s, u"0"_s, u"4"_s},
    {u"320"_s, u"Cell Co"_s, u"Cell App"_s, u"2.0"_s, u"cell.exe"_s, u"cell.exe"_s, u"Cell Co"_s,
     u"Cell App 2"_s, u"900"_s, u"1"_s, u"7"_s, u"그룹"_s, u"1"_s,
     u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Cell Co\\Serial"_s, u"NULL"_s, u"https://cell.example"_s, u"null"_s},
};

// Returns the digest as 40 lowercase hex digits, the form used in the list rows and expected in
// the messages.
QByteArray Sha1Of(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// Serves both as the content of a test file and as the source of the hash in row 402, so the two
// must stay the same constant.
const QByteArray kHashedBytes = "a file listed by its hash";
// 50 * 1024 * 1024 bytes, the largest size that is still hashed; the data rows test this size and
// one byte more.
constexpr qint64 kHashLimit = 52'428'800;

// Computes the hash of a file of the given size that holds only zeros, which is how a sparse file
// reads, without holding such a file in memory.
QString ZerosSha1(qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArray zeros(1 << 20, '\0');
    // Feeds blocks of 1 MiB, 50 of them for kHashLimit. The last block is cut to what is left, so
    // sizes that are no multiple of 1 MiB work too.
    for (qint64 left = size; left > 0; left -= zeros.size())
        hash.addData(QByteArrayView(zeros.constData(), qMin<qint64>(left, zeros.size())));
    return QString::fromLatin1(hash.result().toHex());
}

// DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT PRICE SW_TYPE GRP_ID
// GRP_NAME GRP_SEQ REG_PATH SHA1
QList<QStringList> UserChecklistRows()
{
    // Row 402 names hashed.exe and listed.exe, but the test calls its file renamed.exe, so only
    // the hash can lead to it. Row 401 has no hash and can be found only by name.
    const QString dash = u"-"_s;
    return {
        {u"401"_s, u"Setup Co"_s, u"Setup"_s, dash, u"setup.exe"_s, u"setup.exe"_s, u"Setup Co"_s, u"Setup"_s,
         u"0"_s, u"2"_s, dash, dash, dash, dash, dash},
        {u"402"_s, u"Hash Co"_s, u"Hashed"_s, dash, u"hashed.exe"_s, u"listed.exe"_s, u"Hash Co"_s,
         u"Hashed"_s, u"0"_s, u"2"_s, dash, dash, dash, dash, QString::fromLatin1(Sha1Of(kHashedBytes))},
        {u"403"_s, u"Big Co"_s, u"Big"_s, dash, u"big.exe"_s, u"big.exe"_s, u"Big Co"_s, u"Big"_s, u"0"_s,
         u"2"_s, dash, dash, dash, dash, ZerosSha1(kHashLimit)},
    };
}

const QString kDate = u"<date>"_s;
const QRegularExpression kDatePattern(u"^\\d{4}-\\d{2}-\\d{2}$"_s);

// The row's cells with the two dates (CREATE_DATE, INSTALL_DATE) checked and shown as kDate.
QStringList WithDatesMasked(QStringList cells)
{
    // A cell that is not a date in this form stays as it is, so the comparison with kDate fails
    // and shows the bad text. The size check lets a short row through to fail in that comparison
    // as well.
    for (const int column : {11, 18}) {
        if (cells.size() > column && kDatePattern.match(cells[column]).hasMatch())
            cells[column] = kDate;
    }
    return cells;
}

// "kind:DB_ID:ETC" of every finding row.
QStringList Summaries(const CFileIPT &ipt)
{
    // Keeps the order of the table, so expected rows must be given in the order of the findings.
    // Cell 0 is "1" for the checklist and "2" for the user checklist; cell 17 is the remark.
    QStringList rows;
    for (int row = 0; row < ipt.SwList()->GetRowCount(); ++row) {
        const QStringList &cells = *ipt.SwList()->GetRow(row);
        rows.append(cells[0] + u':' + cells[1] + u':' + cells[17]);
    }
    return rows;
}

// Drops messages of other kinds, so tests can count findings without knowing what else a scan
// reports.
QList<RecordedMessage> Findings(const RecordingReceiver &receiver)
{
    QList<RecordedMessage> findings;
    for (const RecordedMessage &message : receiver.messages) {
        if (message.message == kMsgFinding)
            findings.append(message);
    }
    return findings;
}

// One run's state, inspection file and receiver over a ScanTestSystem, with the lists of this test.
class CheckRun
{
public:
    // Prepares a run on drive C with Windows in C:\Windows. An empty chosenHolder means an
    // ordinary run; otherwise the run is selective.
    explicit CheckRun(const ScanOptions &options, const QString &chosenHolder = QString())
    {
        DriveBlock drives{};
        drives[0] = u'C';
        // Ends the whole program. QVERIFY would only leave this constructor, and the test would go
        // on with a state that was not initialised.
        if (!m_state.InitScan(&m_receiver, &m_ipt, options, &drives, u"C:\\out.ipt"_s, u"C:\\Windows"_s))
            qFatal("InitScan refused");
        // Two holders are passed, one with 1 and one with 0, so the selection is a list with marks
        // and not just a single name.
        if (!chosenHolder.isEmpty())
            m_state.SetSelectedCompanies(true, {{chosenHolder, 1}, {u"Holder Z"_s, 0}});
        // The value that REG_PATH of row 320 points to: the last part of that path is the value's
        // name. The TAB is there on purpose, since rows are TAB-separated and an unflattened one
        // would shift the cells after it.
        m_system.Registry().SetString(RegistryRoot::LocalMachine, u"SOFTWARE\\Cell Co"_s, u"Serial"_s,
                                      u"S-1\tX"_s);
        // The App Paths rows with %ProgramFiles% expect this folder in their result.
        m_system.Registry().SetString(RegistryRoot::LocalMachine,
                                      u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion"_s, u"ProgramFilesDir"_s,
                                      u"C:\\Program Files"_s);
    }

    ScanTestSystem &System() { return m_system; }
    CFileIPT &Ipt() { return m_ipt; }

    // Opens the test system and returns the context the checks take. The tests write their files
    // and registry values before this call and ask for entries after it. It returns a value, so it
    // cannot use QVERIFY and ends the program on failure.
    ScanContext Open(const ScanDataFiles &files)
    {
        if (!m_system.Open())
            qFatal("cannot open the test system");
        return ScanContext{m_state, m_system.System(), files};
    }

    // Returns the folder entry for a Windows path, as CheckExecutable expects one and not a path.
    // A missing file is a mistake in the test's setup, so it aborts.
    FolderEntry Entry(const QString &windowsPath) const
    {
        const std::optional<FolderEntry> entry = m_system.System().FindEntry(windowsPath);
        if (!entry)
            qFatal("missing %s", qPrintable(windowsPath));
        return *entry;
    }

    // No event loop runs in these tests, so messages posted to the receiver would stay queued.
    // Delivering them here is what makes the list complete; call it after the checks, not before.
    const RecordingReceiver &Receiver()
    {
        QCoreApplication::sendPostedEvents(&m_receiver);
        return m_receiver;
    }

private:
    ScanRunState m_state;
    CFileIPT m_ipt;
    RecordingReceiver m_receiver;
    ScanTestSystem m_system;
};

} // namespace

// The data functions hold the cases; the slots of the same name without _data run once per row.
class TestScanChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkExecutable_data();
    void checkExecutable();
    void checklistFindingCells();
    void userFindingCells();
    void checkAppPath_data();
    void checkAppPath();
    void versionText();

private:
    // Declared before m_files, so it is constructed before the lists are loaded and destroyed
    // after them.
    ScopedDataFileKey m_key;
    ScanDataFiles m_files;
};

// QTest calls this once, before the first test. If it fails, the tests are not run, so they can
// rely on the three lists being there.
void TestScanChecks::initTestCase()
{
    // The number is the column count of the list: 17 here, 15 for the user checklist and 4 for the
    // filter. Many checklist rows above give just the first eight cells.
    m_files.checklist = LoadListFixture<CFileCheckList>(ListFileText(kCheckList, 17, kChecklistRows));
    m_files.userChecklist = LoadListFixture<CFileUserCheckList>(
        ListFileText(CFileUserCheckList::kCheckList, 15, UserChecklistRows()));
    // The filter row holds the bare major version 7; the filter test later uses a file of version
    // 7.0.1.
    m_files.filter = LoadListFixture<CFileFilter>(
        ListFileText(CFileFilter::kSwList, 4, {{u"Filter Co"_s, u"Helper"_s, u"7"_s, u"helper.exe"_s}}));
    QVERIFY(m_files.checklist && m_files.userChecklist && m_files.filter);
}

void TestScanChecks::checkExecutable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize"); // > 0: a sparse file of this size instead of content
    QTest::addColumn<bool>("precise");
    QTest::addColumn<bool>("hash");
    QTest::addColumn<bool>("skipDuplicates");
    QTest::addColumn<QString>("chosenHolder"); // not empty: a selective run choosing this holder
    QTest::addColumn<int>("copies");           // the same file checked in so many folders
    QTest::addColumn<QStringList>("rows");     // kind:DB_ID:ETC
    // A null text leaves the hash unchecked; any other text is compared.
    QTest::addColumn<QString>("sha1");         // the SHA-1 part of the last finding message

    const auto pe = [](const QString &company, const QString &product, const QString &version,
                       const QString &original) {
        return MakeProgramPe(company, product, version, original);
    };
    const QByteArray plain = "no PE image";
    const QString root = u"C:\\Program Files\\"_s;
    // Adds a row for a file with real content. It fixes sparseSize at 0, which is why the two size
    // limit cases at the end are written out in full.
    const auto add = [](const char *name, const QString &path, const QByteArray &content, bool precise,
                        bool hash, bool skip, const QString &holder, int copies, const QStringList &rows,
                        const QString &sha1 = QString()) {
        QTest::newRow(name) << path << content << qint64(0) << precise << hash << skip << holder << copies
                            << rows << sha1;
    };

    // The four version texts, company, product, version and original file name, equal the cells of
    // row 310.
    add("exact checklist key", root + u"Dup\\dup.exe"_s,
        pe(u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s), false, false, false, {}, 1, {u"1:310:-"_s});
    // Letter case is ignored, and the version "1, 0" is brought to the form "1.0" before the
    // lookup.
    add("key in another case, version with commas and blanks", root + u"Dup\\DUP.EXE"_s,
        pe(u"DUP SOFT"_s, u"dup app"_s, u"1, 0"_s, u"DUP.exe"_s), false, false, false, {}, 1, {u"1:310:-"_s});
    // Rows 301 and 302 are both version 9.1, and 301 equals the file's texts exactly. 302 is still
    // expected, because for this program the last 9.1 row in the list decides. Reordering the rows
    // changes this result.
    add("hwp.exe 9.1: the last 9.1 row wins over the exact key", root + u"Hnc\\Hwp.exe"_s,
        pe(u"Hancom"_s, u"Hangul"_s, u"9.1.0.1000"_s, u"hwp.exe"_s), false, false, false, {}, 1,
        {u"1:302:-"_s});
    // No row has build 9.1.1.3333, yet the file counts as 9.1 and gets row 302 like the case
    // above.
    add("hwp.exe 9.1 of a build no row names", root + u"Hnc\\hwp.exe"_s,
        pe(u"Hancom"_s, u"Hangul"_s, u"9.1.1.3333"_s, u"hwp.exe"_s), false, false, false, {}, 1,
        {u"1:302:-"_s});
    add("hwp.exe 9.0: the exact key only", root + u"Hnc\\hwp.exe"_s,
        pe(u"Hancom"_s, u"Hangul"_s, u"9.0.0.1"_s, u"hwp.exe"_s), false, false, false, {}, 1, {u"1:303:-"_s});
    // Two adjustments are needed to reach row 304: "Esri Inc." is cut to "Esri" and 10.8.1 to its
    // major version 10.
    add("arcmap.exe: major version, company cut to four letters", root + u"Esri\\arcmap.exe"_s,
        pe(u"Esri Inc."_s, u"ArcGIS"_s, u"10.8.1"_s, u"arcmap.exe"_s), false, false, false, {}, 1,
        {u"1:304:-"_s});
    // The original name is still arcmap.exe and only the file's own name differs. The cut thus
    // depends on the name on disk, and "Esri Inc." finds nothing.
    add("another file of that company is not cut", root + u"Esri\\arcmap2.exe"_s,
        pe(u"Esri Inc."_s, u"ArcGIS"_s, u"10.8.1"_s, u"arcmap.exe"_s), false, false, false, {}, 1, {});
    // No row has version 5.2, so the major version 5 is tried and finds row 311. That row's
    // SW_TYPE of 4 brings the remark, which says paid for companies, free for individuals.
    add("major version key; SW_TYPE 4 remark", root + u"Free\\free.exe"_s,
        pe(u"Free Soft"_s, u"Free App"_s, u"5.2"_s, u"free.exe"_s), false, false, false, {}, 1,
        {u"1:311:기업유료/개인무료"_s});
    // The file's last version part is 17000 and the row's is 20020. They must still match, and the
    // remark marks the product as a package.
    add("Office version widened; package remark", root + u"Office\\winword.exe"_s,
        pe(u"Microsoft Corporation"_s, u"Microsoft Office Standard 2019"_s, u"16.0.10395.17000"_s,
           u"winword.exe"_s),
        false, false, false, {}, 1, {u"1:305:패키지"_s});
    // The file names another company than row 306, and its version has commas. Both must be put
    // right before the key fits.
    add("nsroad.exe 1, 0, 0, 1: company corrected", root + u"Namo\\nsroad.exe"_s,
        pe(u"Namo Interactive"_s, u"Namo Road"_s, u"1, 0, 0, 1"_s, u"nsroad.exe"_s), false, false, false, {},
        1, {u"1:306:-"_s});
    // Row 307 is reached after the original name Alias.bin is taken as alias.exe and the blanks
    // are removed from the version.
    add("alias.exe: internal name and version corrected", root + u"Autodesk\\alias.exe"_s,
        pe(u"Autodesk"_s, u"Alias"_s, u"2018 (24.0.60.0) "_s, u"Alias.bin"_s), false, false, false, {}, 1,
        {u"1:307:-"_s});
    // The file equals row 308 except for its original name, and the run is not precise, so no row
    // is expected.
    add("a .dll is examined only in precise mode", root + u"Bluefin\\bfcore.dll"_s,
        pe(u"Bluefin Systems"_s, u"Bluefin CAD Core"_s, u"2024"_s, u"BFCORE64.DLL"_s), false, false, false,
        {}, 1, {});
    // The original name BFCORE64.DLL is in no row. Precise mode uses the name on disk, bfcore.dll,
    // which row 308 lists.
    add("precise mode: a .dll goes by its own name", root + u"Bluefin\\bfcore.dll"_s,
        pe(u"Bluefin Systems"_s, u"Bluefin CAD Core"_s, u"2024"_s, u"BFCORE64.DLL"_s), true, false, false, {},
        1, {u"1:308:-"_s});
    // The choice is compared with the display company "Holder A" of row 309, not with the file's
    // company "Select Soft".
    add("selective run: chosen holder", root + u"Select\\chosen.exe"_s,
        pe(u"Select Soft"_s, u"Chosen App"_s, u"1.0"_s, u"chosen.exe"_s), false, false, false, u"Holder A"_s,
        1, {u"1:309:-"_s});
    add("selective run: unchosen holder passed over", root + u"Select\\chosen.exe"_s,
        pe(u"Select Soft"_s, u"Chosen App"_s, u"1.0"_s, u"chosen.exe"_s), false, false, false, u"Holder B"_s,
        1, {});
    // "Setup Co" was not chosen either, but the selection does not limit findings from the user
    // checklist.
    add("selective run: user checklist programs still count", root + u"Setup\\setup.exe"_s, plain, false,
        false, false, u"Holder B"_s, 1, {u"2:401:-"_s});
    // The two copies are identical and differ only in their folder, so this pair of cases shows
    // what skipDuplicates alone changes.
    add("skip duplicates off: two folders, two rows", root + u"Dup\\dup.exe"_s,
        pe(u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s), false, false, false, {}, 2,
        {u"1:310:-"_s, u"1:310:-"_s});
    add("skip duplicates on: two folders, one row", root + u"Dup\\dup.exe"_s,
        pe(u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s), false, false, true, {}, 2, {u"1:310:-"_s});
    // The content is no PE image, so the name is all there is to go by, again regardless of case.
    add("no version resource: the user checklist by name", root + u"Setup\\SETUP.EXE"_s, plain, false, false,
        false, {}, 1, {u"2:401:-"_s});
    // One text out of four is not enough for the checklist, so the check goes on to the user
    // checklist as if there were no version resource.
    add("only one of the four texts: the user checklist", root + u"Setup\\setup.exe"_s,
        pe(u"Setup Co"_s, QString(), QString(), QString()), false, false, false, {}, 1, {u"2:401:-"_s});
    // Having complete version texts does not end the search: when the checklist has no such row,
    // the user checklist is still asked by name.
    add("version resource unknown to the checklist: the user checklist", root + u"Setup\\setup.exe"_s,
        pe(u"Setup Co"_s, u"Setup"_s, u"3.0"_s, u"setup.exe"_s), false, false, false, {}, 1, {u"2:401:-"_s});
    add("unlisted file without version resource", root + u"Tools\\tool.exe"_s, plain, false, false, false, {},
        1, {});
    // Row 402 has neither this name nor this path; the SHA-1 of the content leads to it, and the
    // message carries that hash.
    add("hash mode: found by its hash under another name", root + u"Tools\\renamed.exe"_s, kHashedBytes,
        false, true, false, {}, 1, {u"2:402:-"_s}, QString::fromLatin1(Sha1Of(kHashedBytes)));
    // In hash mode the hash replaces the name for the user checklist. The same file gives row 401
    // when the mode is off.
    add("hash mode: the name alone does not match", root + u"Setup\\setup.exe"_s, plain, false, true, false,
        {}, 1, {});
    // The expected hash comes from a second image built with the same arguments, so MakeProgramPe
    // has to return the same bytes for the same input.
    add("hash mode: a checklist finding carries the hash", root + u"Dup\\dup.exe"_s,
        pe(u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s), false, true, false, {}, 1, {u"1:310:-"_s},
        QString::fromLatin1(Sha1Of(pe(u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s))));
    add("without hash mode nothing is hashed", root + u"Dup\\dup.exe"_s,
        pe(u"Dup Soft"_s, u"Dup App"_s, u"1.0"_s, u"dup.exe"_s), false, false, false, {}, 1, {u"1:310:-"_s},
        u""_s);
    // The limit is inclusive: a file of exactly this size is hashed and found as row 403.
    QTest::newRow("hash mode: a file of 52,428,800 bytes is hashed")
        << root + u"Big\\big.exe"_s << QByteArray() << kHashLimit << false << true << false << QString() << 1
        << QStringList{u"2:403:-"_s} << ZerosSha1(kHashLimit);
    QTest::newRow("hash mode: a file over 52,428,800 bytes is not")
        << root + u"Big\\big.exe"_s << QByteArray() << kHashLimit + 1 << false << true << false << QString()
        << 1 << QStringList{} << QString();
}

void TestScanChecks::checkExecutable()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, precise);
    QFETCH(bool, hash);
    QFETCH(bool, skipDuplicates);
    QFETCH(QString, chosenHolder);
    QFETCH(int, copies);
    QFETCH(QStringList, rows);

    ScanOptions options;
    options.precise = precise;
    options.hashCompare = hash;
    options.skipDuplicates = skipDuplicates;
    CheckRun run(options, chosenHolder);
    QStringList paths;
    // The first copy keeps the given path; later ones get a folder of their own before the file
    // name. For C:\Program Files\Dup\dup.exe, copy 1 is C:\Program Files\Dup\copy1\dup.exe.
    for (int copy = 0; copy < copies; ++copy) {
        const qsizetype slash = path.lastIndexOf(u'\\');
        paths.append(copy == 0 ? path
                               : path.left(slash) + u"\\copy"_s + QString::number(copy) + path.mid(slash));
        QVERIFY(sparseSize > 0 ? run.System().WriteSparseFile(paths.last(), sparseSize)
                               : run.System().WriteFile(paths.last(), content));
    }
    // One context serves the copies, since duplicates can be recognised only within the same run.
    const ScanContext context = run.Open(m_files);
    for (const QString &file : paths)
        CheckExecutable(context, run.Entry(file));

    // An empty expected list means the file must leave no row, and then the count below demands
    // that no finding was reported either.
    QCOMPARE(Summaries(run.Ipt()), rows);
    const QList<RecordedMessage> findings = Findings(run.Receiver());
    QCOMPARE(findings.size(), rows.size());
    if (!findings.isEmpty()) {
        QFETCH(QString, sha1);
        // Null and empty differ here: null means that the data row says nothing about the hash,
        // while an empty text requires an empty hash in the message.
        if (!sha1.isNull())
            QCOMPARE(findings.last().sha1, std::optional<QString>(sha1));
        // The receiver must be told exactly what was stored, so the last message is compared with
        // the last row of the table.
        QCOMPARE(findings.last().RowText(), run.Ipt().SwList()->GetRowText(int(rows.size()) - 1));
    }
}

// Compares the 22 cells of a checklist finding one by one. Row 320 is used because it fills all 17
// columns, so a cell taken from the wrong column shows.
void TestScanChecks::checklistFindingCells()
{
    CheckRun run({});
    QVERIFY(run.System().WriteFile(u"C:\\Apps\\Cell\\cell.exe"_s,
                                   MakeProgramPe(u"Cell Co"_s, u"Cell App"_s, u"2.0"_s, u"cell.exe"_s)));
    const ScanContext context = run.Open(m_files);
    CheckExecutable(context, run.Entry(u"C:\\Apps\\Cell\\cell.exe"_s));

    // Row 0 is dereferenced next, so the count has to be checked first. The folder cell holds the
    // path without the file name and without a trailing backslash.
    QCOMPARE(run.Ipt().SwList()->GetRowCount(), 1);
    // SERIAL_NO from REG_PATH, its TAB flattened; REG and LIC "NULL"/"null" become "-".
    QCOMPARE(WithDatesMasked(*run.Ipt().SwList()->GetRow(0)), (QStringList{u"1"_s,
                                                                           u"320"_s,
                                                                           u"Cell Co"_s,
                                                                           u"Cell App"_s,
                                                                           u"2.0"_s,
                                                                           u"cell.exe"_s,
                                                                           u"cell.exe"_s,
                                                                           u"Cell Co"_s,
                                                                           u"Cell App 2"_s,
                                                                           u"900"_s,
                                                                           u"C:\\Apps\\Cell"_s,
                                                                           kDate,
                                                                           u"S-1 X"_s,
                                                                           u"1"_s,
                                                                           u"7"_s,
                                                                           u"그룹"_s,
                                                                           u"1"_s,
                                                                           u"-"_s,
                                                                           kDate,
                                                                           u"-"_s,
                                                                           u"https://cell.example"_s,
                                                                           u"-"_s}));
}

// The same for the user checklist. The file has no version texts, so company, product and the "-"
// for the version come from list row 401.
void TestScanChecks::userFindingCells()
{
    CheckRun run({});
    QVERIFY(run.System().WriteFile(u"C:\\setup.exe"_s, "plain"));
    const ScanContext context = run.Open(m_files);
    CheckExecutable(context, run.Entry(u"C:\\setup.exe"_s));

    // The leading "2" is also the kind of App Paths findings; the DB_ID tells them apart, 401 here
    // and 0 there.
    QCOMPARE(run.Ipt().SwList()->GetRowCount(), 1);
    // A file in a drive's root: its folder is the drive; REG, WEB and LIC are "-".
    QCOMPARE(WithDatesMasked(*run.Ipt().SwList()->GetRow(0)),
             (QStringList{u"2"_s,         u"401"_s,      u"Setup Co"_s, u"Setup"_s, u"-"_s,  u"setup.exe"_s,
                          u"setup.exe"_s, u"Setup Co"_s, u"Setup"_s,    u"0"_s,     u"C:"_s, kDate,
                          u"-"_s,         u"2"_s,        u"-"_s,        u"-"_s,     u"-"_s,  u"-"_s,
                          kDate,          u"-"_s,        u"-"_s,        u"-"_s}));
}

void TestScanChecks::checkAppPath_data()
{
    QTest::addColumn<QString>("value");    // the App Paths default value; null: none
    QTest::addColumn<QString>("filePath"); // where the program is written
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("skipDuplicates");
    QTest::addColumn<bool>("alreadyListed"); // a row of kind "1" names the program already (other case)
    QTest::addColumn<QStringList>("row");    // the App Paths row, dates as <date>; empty: none

    // The version is 1.5.2 and the expected rows show "1": App Paths findings carry just the major
    // version.
    const QByteArray pebble =
        MakeProgramPe(u"Pebble Tools"_s, u"Pebble Zip"_s, u"1.5.2"_s, u"pebblezip.exe"_s);
    // Builds the expected row for this program. Company and product appear twice because, without
    // a list entry, the display names are the file's own texts, and DB_ID is 0 for the same
    // reason.
    const auto pebbleRow = [](const QString &folder, const QString &name = u"pebblezip.exe"_s) {
        return QStringList{u"2"_s,
                           u"0"_s,
                           u"Pebble Tools"_s,
                           u"Pebble Zip"_s,
                           u"1"_s,
                           u"pebblezip.exe"_s,
                           name,
                           u"Pebble Tools"_s,
                           u"Pebble Zip"_s,
                           u"0"_s,
                           folder,
                           kDate,
                           u"-"_s,
                           u"-"_s,
                           u"0"_s,
                           u"-"_s,
                           u"0"_s,
                           u"-"_s,
                           kDate,
                           u"-"_s,
                           u"-"_s,
                           u"-"_s};
    };
    const QString pebblePath = u"C:\\Program Files\\Pebble\\pebblezip.exe"_s;
    const QString pebbleFolder = u"C:\\Program Files\\Pebble"_s;

    QTest::newRow("plain path") << pebblePath << pebblePath << pebble << false << false
                                << pebbleRow(pebbleFolder);
    // The quotes belong to the registry value and must be removed before the file is looked up.
    QTest::newRow("quoted path") << u"\"C:\\Program Files\\Pebble\\pebblezip.exe\""_s << pebblePath << pebble
                                 << false << false << pebbleRow(pebbleFolder);
    QTest::newRow("%ProgramFiles% expanded") << u"%ProgramFiles%\\Pebble\\pebblezip.exe"_s << pebblePath
                                             << pebble << false << false << pebbleRow(pebbleFolder);
    // The four letters before the variable vanish, and the result is the same path as in the case
    // above.
    QTest::newRow("text before the first percent sign is dropped")
        << u"junk%ProgramFiles%\\Pebble\\pebblezip.exe"_s << pebblePath << pebble << false << false
        << pebbleRow(pebbleFolder);
    // The program does exist in its usual folder, but the value does not lead there, so nothing is
    // added.
    QTest::newRow("unset variable: empty value, no such file")
        << u"%NoSuchFolder%\\Pebble\\pebblezip.exe"_s << pebblePath << pebble << false << false
        << QStringList();
    // A variable needs two percent signs. With one, the character is part of the folder name and
    // has to survive.
    QTest::newRow("single percent sign: path unchanged")
        << u"C:\\Tools\\100%\\pebblezip.exe"_s << u"C:\\Tools\\100%\\pebblezip.exe"_s << pebble << false
        << false << pebbleRow(u"C:\\Tools\\100%"_s);
    // The EXE_FILE cell shows the spelling on disk, Pebble.EXE, not that of the registry value.
    // The cell before it still has the original name from the version resource.
    QTest::newRow("file name as stored") << u"C:\\Tools\\PEBBLE.exe"_s << u"C:\\Tools\\Pebble.EXE"_s << pebble
                                         << false << false << pebbleRow(u"C:\\Tools"_s, u"Pebble.EXE"_s);
    // Programs below the Windows folder given to InitScan are left out, and the comparison ignores
    // case. The same goes for Documents and Settings in the next case.
    QTest::newRow("Windows folder in another case")
        << u"c:\\WINDOWS\\pebblezip.exe"_s << u"C:\\Windows\\pebblezip.exe"_s << pebble << false << false
        << QStringList();
    QTest::newRow("Documents and Settings in another case")
        << u"C:\\documents and settings\\u\\pebblezip.exe"_s
        << u"C:\\Documents and Settings\\u\\pebblezip.exe"_s << pebble << false << false << QStringList();
    // An empty filePath writes no file, so the registry value points to nothing.
    QTest::newRow("missing file") << pebblePath << QString() << pebble << false << false << QStringList();
    QTest::newRow("no default value") << QString() << pebblePath << pebble << false << false << QStringList();
    QTest::newRow("no version resource")
        << pebblePath << pebblePath << QByteArray("plain") << false << false << QStringList();
    // Company, product and file name equal the filter row, and 7.0.1 meets its version 7, so the
    // program is left out.
    QTest::newRow("filter hit") << u"C:\\Tools\\helper.exe"_s << u"C:\\Tools\\helper.exe"_s
                                << MakeProgramPe(u"Filter Co"_s, u"Helper"_s, u"7.0.1"_s, u"helper.exe"_s)
                                << false << false << QStringList();
    // Shows that an earlier row for the same program blocks a new one only when skipDuplicates is
    // on.
    QTest::newRow("listed program, skip duplicates off")
        << pebblePath << pebblePath << pebble << false << true << pebbleRow(pebbleFolder);
    QTest::newRow("listed program, skip duplicates on")
        << pebblePath << pebblePath << pebble << true << true << QStringList();
    // The remark for packages is set for App Paths findings too, although no list row is involved.
    QTest::newRow("package product") << u"C:\\Tools\\orchid.exe"_s << u"C:\\Tools\\orchid.exe"_s
                                     << MakeProgramPe(u"Orchid Labs"_s, u"Orchid Office Suite"_s, u"5.0"_s,
                                                      u"orchid.exe"_s)
                                     << false << false
                                     << QStringList{u"2"_s,
                                                    u"0"_s,
                                                    u"Orchid Labs"_s,
                                                    u"Orchid Office Suite"_s,
                                                    u"5"_s,
                                                    u"orchid.exe"_s,
                                                    u"orchid.exe"_s,
                                                    u"Orchid Labs"_s,
                                                    u"Orchid Office Suite"_s,
                                                    u"0"_s,
                                                    u"C:\\Tools"_s,
                                                    kDate,
                                                    u"-"_s,
                                                    u"-"_s,
                                                    u"0"_s,
                                                    u"-"_s,
                                                    u"0"_s,
                                                    u"패키지"_s,
                                                    kDate,
                                                    u"-"_s,
                                                    u"-"_s,
                                                    u"-"_s};
    // Each control character becomes one blank, so CR LF leaves two in "Odd  App". The file has no
    // original name, which is shown as "-".
    QTest::newRow("TAB and line breaks in vendor texts are flattened")
        << u"C:\\Tools\\odd.exe"_s << u"C:\\Tools\\odd.exe"_s
        << MakeProgramPe(u"Odd\tCo"_s, u"Odd\r\nApp"_s, u"2.0"_s, QString()) << false << false
        << QStringList{u"2"_s,       u"0"_s,      u"Odd Co"_s,   u"Odd  App"_s, u"2"_s,         u"-"_s,
                       u"odd.exe"_s, u"Odd Co"_s, u"Odd  App"_s, u"0"_s,        u"C:\\Tools"_s, kDate,
                       u"-"_s,       u"-"_s,      u"0"_s,        u"-"_s,        u"0"_s,         u"-"_s,
                       kDate,        u"-"_s,      u"-"_s,        u"-"_s};
}

void TestScanChecks::checkAppPath()
{
    QFETCH(QString, value);
    QFETCH(QString, filePath);
    QFETCH(QByteArray, content);
    QFETCH(bool, skipDuplicates);
    QFETCH(bool, alreadyListed);
    QFETCH(QStringList, row);

    ScanOptions options;
    options.skipDuplicates = skipDuplicates;
    CheckRun run(options);
    // The subkey is called app.exe in each case, whatever program the value names, so the row must
    // be built from the value and the file and not from the key's name.
    const QString key = kAppPathsKey + u"\\app.exe"_s;
    run.System().Registry().AddKey(RegistryRoot::LocalMachine, key);
    // For a null value the key exists without a default value, which is a different case from a
    // value that leads nowhere.
    if (!value.isNull())
        run.System().Registry().SetString(RegistryRoot::LocalMachine, key, QString(), value);
    if (!filePath.isEmpty())
        QVERIFY(run.System().WriteFile(filePath, content));
    // The row repeats the program's company, product, major version and original name in other
    // letter case. Its file name and folder are "-", so the duplicate can be recognised only by
    // those texts, not by its path.
    if (alreadyListed)
        run.Ipt().SwList()->InsertRow(
            u"1\t9\tPEBBLE TOOLS\tpebble zip\t1\tPebbleZip.exe\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-"
            "\t-\t-\t-\t-\t-"_s,
            u"\t"_s);
    const ScanContext context = run.Open(m_files);
    // Takes the name of the subkey and finds the value and the file through the context.
    CheckAppPath(context, u"app.exe"_s);

    const CTableMulti &findings = *run.Ipt().SwList();
    // Index of the row the check should add: 1 behind the row inserted above, otherwise 0.
    const int listed = alreadyListed ? 1 : 0;
    QCOMPARE(findings.GetRowCount(), listed + (row.isEmpty() ? 0 : 1));
    const QList<RecordedMessage> messages = Findings(run.Receiver());
    // The row inserted by hand sent no message, so it is not counted here.
    QCOMPARE(messages.size(), row.isEmpty() ? 0 : 1);
    if (row.isEmpty())
        return;
    QCOMPARE(WithDatesMasked(*findings.GetRow(listed)), row);
    // The message does carry a SHA-1 part, but an empty one; these runs don't ask for hashes.
    QCOMPARE(messages.first().sha1, std::optional<QString>(QString()));
    QCOMPARE(messages.first().RowText(), findings.GetRowText(listed));
}

// Works on real paths without a CheckRun, since GetVersionText takes just a file name. The
// temporary folder is deleted with its files when the function ends.
void TestScanChecks::versionText()
{
    const QTemporaryDir folder;
    // Writes a file and returns its path. The QFile is closed when the lambda returns, so the
    // bytes are on disk before GetVersionText opens it. A short write aborts, because a cut image
    // would give a misleading result.
    const auto written = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    };
    // Raw texts (no blanks removed), the major version, "-" for a missing one.
    QCOMPARE(GetVersionText(
                 written(u"a.exe"_s, MakeProgramPe(u"Garam Soft "_s, u"Word"_s, u"3, 2, 1"_s, QString()))),
             u"Garam Soft \tWord\t3\t-"_s);
    // A version resource with none of the four texts gives an empty result, not four "-" joined by
    // TABs. A file that is no PE image and a missing file give the same, so a caller cannot tell
    // these cases apart.
    QCOMPARE(GetVersionText(written(u"b.exe"_s, MakeVersionedPe({{u"FileDescription"_s, u"only this"_s}}))),
             QString());
    QCOMPARE(GetVersionText(written(u"c.exe"_s, "plain")), QString());
    QCOMPARE(GetVersionText(folder.filePath(u"missing.exe"_s)), QString());
}

// Each of the two test sources has its own main() and therefore has to be built as a program of
// its own.
QTEST_GUILESS_MAIN(TestScanChecks)
#include "test_scan_checks.moc"
