/*
 * Tests the scrambling of data files, the checks on the data file key, and the opening and saving
 * of inspection files through CFileIPT. Opening unscrambles a file and splits it at its section
 * markers into header, user info and finding tables; Save() and SaveAs() write the tables back.
 * The second argument of Open() and SaveAs() tells whether the name is a full path or a bare name
 * inside the CheckOut/IPT folder. The program folder and the current key are shared by the whole
 * process, so init() sets up both anew before a test.
 */
#include "common/datafile/data_file_key.h"
#include "common/datafile/file_ipt.h"
#include "common/datafile/finding_row.h"
#include "common/datafile/scramble.h"
#include "common/log/history_log.h"
#include "common/platform/atomic_write.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/table/cell_pool.h"
#include "common/text/code_page.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/finishes_within.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kEmptyIpt = QStringLiteral("#HEADER_START\n#HEADER_END\n#USERINFO_START\n#USERINFO_END\n"
                                         "#SWLIST_START\n#SWLIST_END\n");

// The first cell is GUBUN and the rest keep the defaults of FindingRow, so rows made here differ
// in that one cell and have the exact number of cells a load accepts.
QString swRow(const QString &first)
{
    FindingRow row;
    row.gubun = first;
    return row.Cells().join(QLatin1Char('\t'));
}

// An inspection file with a short row, a long row and an empty line among its findings.
QString rowsFixture()
{
    QStringList shortRow = swRow(u"1"_qs).split(QLatin1Char('\t'));
    shortRow.removeLast();
    return u"#HEADER_START\n9.0\t20260101_000000\n#HEADER_END\n#USERINFO_START\n"
           u"#USERINFO_END\n#SWLIST_START\n"_qs
           + swRow(u"1"_qs) + u"\n"_qs + shortRow.join(u"\t"_qs) + u"\n"_qs + swRow(u"1"_qs)
           + u"\tEXTRA\n\n"_qs + swRow(u"2"_qs) + u"\n#SWLIST_END\n"_qs;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Lets writes to files fail past a size, as a full disk does.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Just the soft limit is lowered. A process may raise it again up to the hard limit
        // without special rights, which the destructor depends on.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void scrambleKnownAnswer();
    void scrambleRoundTrip();
    void dataFileKeyValidation_data();
    void dataFileKeyValidation();
    void dataFileKeyFromSettings_data();
    void dataFileKeyFromSettings();
    void damagedFiles_data();
    void damagedFiles();
    void secondStartMarkerCounts();
    void refusedRowsAreSkipped();
    void pooledLoadKeepsTheRows();
    void emptyIptRoundTrip();
    void rowsRoundTrip();
    void openWithoutFullPathLooksInIptFolder();
    void nameWithSeparatorRefused_data();
    void nameWithSeparatorRefused();
    void noKeyNoLoadNoSave();
    void saveNeedsAPath();
    void readOnlyFileLoadsAndRefusesSave();
    void failedSaveKeepsOldFile();
    void saveAsIntoUnwritableFolderFails();
    void saveAsWritesHistoryRecord();
    void outsideFileIsRefused_data();
    void outsideFileIsRefused();
    void saveRemovesItsStaleTemporaries();

private:
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
};

void TestDataFile::init()
{
    m_key.reset();
    m_program.reset();
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
}

void TestDataFile::scrambleKnownAnswer()
{
    QByteArray bytes = ToCp949(u"#HEADER_START\r\n1\t가\r\n"_qs);
    QCOMPARE(bytes, QByteArray::fromHex("234845414445525f53544152540d0a3109b0a10d0a"));
    // Scrambling XORs byte i with key byte i % 16 and reverses the order. The last of the 21
    // bytes, 0a at index 20, meets key byte 4, the character 4 (34 in hex), and becomes 3e at the
    // front; the first byte, 23, meets the character 0 (30) and becomes 13 at the end.
    ScrambleBytes(bytes, "0123456789abcdef");
    QCOMPARE(bytes.toHex(), QByteArray("3e3e938139576f693730206d6b6864707072777913"));
    QCOMPARE(ReadScrambledBytes(bytes, "0123456789abcdef"), QStringList({u"#HEADER_START"_qs, u"1\t가"_qs}));
}

void TestDataFile::scrambleRoundTrip()
{
    for (const QByteArray &plain : {QByteArray("x"), QByteArray("ab"), ToCp949(u"가나다\r\n라\r\n\r\n"_qs)}) {
        QByteArray bytes = plain;
        ScrambleBytes(bytes, kTestDataFileKey);
        QCOMPARE(bytes.front(), static_cast<char>(plain.back() ^ kTestDataFileKey[(plain.size() - 1) % 16]));
        // The steps are undone by hand, apart from the reading code, so an error made alike in
        // writing and reading cannot hide. The reversal must come first, since the key index
        // counts from the start of the plain text.
        std::reverse(bytes.begin(), bytes.end());
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ kTestDataFileKey[i % 16]);
        QCOMPARE(bytes, plain);
    }
    // An empty file is a failure and not a file with no lines.
    QCOMPARE(ReadScrambledFile(QByteArray(), kTestDataFileKey), std::nullopt);
}

void TestDataFile::dataFileKeyValidation_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("valid");

    // A valid key has exactly 16 bytes of printable ASCII. A blank counts as printable, while a
    // tab or a byte above the ASCII range makes the key invalid even at the right length.
    QTest::newRow("16 printable characters") << QByteArray("0123456789abcdef") << true;
    QTest::newRow("symbols and a blank") << QByteArray("!@#$ %^&*()_+-=~") << true;
    QTest::newRow("empty key cannot divide by zero") << QByteArray() << false;
    QTest::newRow("15 characters") << QByteArray("0123456789abcde") << false;
    QTest::newRow("17 characters") << QByteArray("0123456789abcdefg") << false;
    QTest::newRow("control character") << QByteArray("0123456789abcde\t") << false;
    QTest::newRow("non-ASCII byte") << QByteArray("0123456789abcde\xb0") << false;
}

void TestDataFile::dataFileKeyValidation()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, valid);
    QCOMPARE(SetDataFileKey(key), valid);
    // init() has already set a valid key, so this also shows that a refused key clears the current
    // one instead of leaving it in force.
    QCOMPARE(CurrentDataFileKey().has_value(), valid);
}

void TestDataFile::dataFileKeyFromSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("key present") << u"[Setting]\r\nDataFileKey=QmkSampleKey2024\r\n"_qs << true;
    QTest::newRow("name without regard to case")
        << u"[setting]\r\ndatafilekey=QmkSampleKey2024\r\n"_qs << true;
    QTest::newRow("no key") << u"[Setting]\r\nAutoUpdate=Y\r\n"_qs << false;
    QTest::newRow("empty key") << u"[Setting]\r\nDataFileKey=\r\n"_qs << false;
    // This value has 16 characters but 18 bytes in CP949, where each of the two Korean letters
    // takes two bytes.
    QTest::newRow("Korean characters") << u"[Setting]\r\nDataFileKey=QmkSampleKey20가나\r\n"_qs << false;
}

void TestDataFile::dataFileKeyFromSettings()
{
    QFETCH(QString, settings);
    QFETCH(bool, loaded);

    const QString path = m_program->path() + u"QmkSetting.ini"_qs;
    QVERIFY(writeBytes(path, ToCp949(settings)));
    QCOMPARE(LoadDataFileKey(ProfileFile(path)), loaded);
    QCOMPARE(CurrentDataFileKey() == std::optional<QByteArray>("QmkSampleKey2024"), loaded);
}

void TestDataFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    // An empty file cannot be unscrambled at all and gets an error of its own. The other cases
    // yield some text, in which the section markers are then missing or out of order.
    QTest::newRow("zero bytes") << QByteArray() << u"IPT DECRYPT FAIL"_qs;
    QTest::newRow("end before start") << ScrambleFixture(
        u"#HEADER_END\n#HEADER_START\n#USERINFO_START\n#USERINFO_END\n#SWLIST_START\n#SWLIST_END\n"_qs)
                                      << u"IPT DAMAGED"_qs;
    QTest::newRow("missing end marker")
        << ScrambleFixture(u"#HEADER_START\n#HEADER_END\n#USERINFO_START\n#USERINFO_END\n#SWLIST_START\n"_qs)
        << u"IPT DAMAGED"_qs;
    QTest::newRow("missing section") << ScrambleFixture(u"#HEADER_START\n#HEADER_END\n"_qs)
                                     << u"IPT DAMAGED"_qs;
    QTest::newRow("scrambled with another key")
        << ScrambleFixture(kEmptyIpt, "fedcba9876543210") << u"IPT DAMAGED"_qs;
    QTest::newRow("plain text, not scrambled")
        << ToCp949(QString(kEmptyIpt).replace(u"\n"_qs, u"\r\n"_qs)) << u"IPT DAMAGED"_qs;
}

void TestDataFile::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);

    const QString path = m_program->path() + u"damaged.ipt"_qs;
    QVERIFY(writeBytes(path, content));
    CFileIPT ipt;
    QVERIFY(!ipt.Open(path, true));
    QCOMPARE(ipt.ErrorString(), error);
    QVERIFY(!ipt.IsLoaded());
    // A failed load must leave nothing behind: no path that a later Save() could write to, and no
    // rows.
    QCOMPARE(ipt.GetPath(), QString());
    QCOMPARE(ipt.SwList()->GetRowCount(), 0);
}

void TestDataFile::secondStartMarkerCounts()
{
    const QString path = m_program->path() + u"two.ipt"_qs;
    // The later start marker wins, so the row between the two markers is dropped and the one after
    // the second is kept.
    QVERIFY(WriteScrambledFixture(path, u"#HEADER_START\n#HEADER_END\n#USERINFO_START\n#USERINFO_END\n"
                                        u"#SWLIST_START\n"_qs
                                            + swRow(u"1"_qs) + u"\n#SWLIST_START\n"_qs + swRow(u"2"_qs)
                                            + u"\n#SWLIST_END\n"_qs));
    CFileIPT ipt;
    QVERIFY(ipt.Open(path, true));
    QCOMPARE(ipt.SwList()->GetRowCount(), 1);
    QCOMPARE(ipt.SwList()->GetValue(0, u"GUBUN"_qs), u"2"_qs);
}

void TestDataFile::refusedRowsAreSkipped()
{
    const QString path = m_program->path() + u"rows.ipt"_qs;
    QVERIFY(WriteScrambledFixture(path, rowsFixture()));
    CFileIPT ipt;
    QVERIFY(ipt.Open(path, true));
    QVERIFY(ipt.IsLoaded());
    // Of the five lines between the markers the short one, the long one and the empty one are
    // refused, which leaves rows 0 and 1. The header is treated differently: its two cells are
    // filled up with "-" to three.
    QCOMPARE(ipt.SwList()->GetRowCount(), 2);
    QCOMPARE(ipt.SwList()->GetValue(1, u"GUBUN"_qs), u"2"_qs);
    QCOMPARE(ipt.Header()->GetRowText(0), u"9.0\t20260101_000000\t-"_qs);
    QCOMPARE(ipt.UserInfo()->GetRowCount(), 0);
}

// Loaded through a merge's pool, a file gives the same rows, and equal cells share one text.
void TestDataFile::pooledLoadKeepsTheRows()
{
    const QString path = m_program->path() + u"pooled.ipt"_qs;
    QVERIFY(WriteScrambledFixture(path, rowsFixture()));
    CFileIPT own;
    QVERIFY(own.Open(path, true, CFileFramework::Access::ReadOnly));
    // The pool is declared before the file that points to it, so it is destroyed after it.
    CellPool pool;
    CFileIPT pooled;
    pooled.SetCellPool(&pool);
    QVERIFY(pooled.Open(path, true, CFileFramework::Access::ReadOnly));
    QCOMPARE(pooled.Serialize(), own.Serialize());
    const QStringList &first = *pooled.SwList()->GetRow(0);
    const QStringList &second = *pooled.SwList()->GetRow(1);
    // Cell 1 has the same text in both rows. isSharedWith() asks for the same buffer, which a
    // plain comparison of the texts would not show.
    QVERIFY(first.at(1).isSharedWith(second.at(1)));
}

void TestDataFile::emptyIptRoundTrip()
{
    CFileIPT ipt;
    QVERIFY(ipt.SaveAs(u"empty.ipt"_qs, false));
    const QString path = CheckOutSubfolder(u"IPT"_qs) + u"empty.ipt"_qs;
    QCOMPARE(ipt.GetPath(), path);
    QCOMPARE(ReadScrambledFixture(path), kEmptyIpt);

    CFileIPT again;
    QVERIFY(again.Open(path, true));
    QCOMPARE(again.SwList()->GetRowCount(), 0);
}

void TestDataFile::rowsRoundTrip()
{
    CFileIPT ipt;
    ipt.Header()->InsertRow(u"9.0\t20261231_101010\t20261201"_qs, u"\t"_qs);
    ipt.UserInfo()->InsertRow(u"감사팀\tPC-01\t홍길동\tx64\tWindows 10\t조립\t10.0.0.1<BR>\tCPU"_qs,
                              u"\t"_qs);
    QCOMPARE(ipt.SwList()->InsertRow(swRow(u"1"_qs).replace(0, 1, u"9"_qs), u"\t"_qs), 0);
    // This syllable is in CP949 but not in the smaller EUC-KR set, so a narrower encoder would
    // lose it on saving.
    QCOMPARE(ipt.SwList()->InsertRow(swRow(u"똠"_qs), u"\t"_qs), 1);
    const QString path = m_program->path() + u"rows.ipt"_qs;
    QVERIFY(ipt.SaveAs(path, true));
    const QByteArray first = ReadFileBytes(path);

    CFileIPT again;
    QVERIFY(again.Open(path, true));
    QCOMPARE(again.UserInfo()->GetValue(0, u"USER_NAME"_qs), u"홍길동"_qs);
    QCOMPARE(again.SwList()->GetValue(1, u"GUBUN"_qs), u"똠"_qs);
    QVERIFY(again.Save());
    QCOMPARE(ReadFileBytes(path), first);
}

void TestDataFile::openWithoutFullPathLooksInIptFolder()
{
    CFileIPT saved;
    QVERIFY(saved.SaveAs(u"a.ipt"_qs, false));
    QVERIFY(QDir::setCurrent(m_program->path()));
    // The file is valid and lies in the current folder, so the refusal below can come just from
    // looking in the wrong place for it.
    QVERIFY(writeBytes(m_program->path() + u"b.ipt"_qs, ScrambleFixture(kEmptyIpt)));

    CFileIPT inFolder;
    QVERIFY(inFolder.Open(u"a.ipt"_qs, false));
    CFileIPT inCurrentFolder;
    QVERIFY(!inCurrentFolder.Open(u"b.ipt"_qs, false));
}

void TestDataFile::nameWithSeparatorRefused_data()
{
    // The flag is false in these cases, so the name must be a bare file name. A backslash is
    // refused although Linux allows it in names, and ".." although it has no separator.
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << u"../a.ipt"_qs;
    QTest::newRow("backslash") << u"x\\a.ipt"_qs;
    QTest::newRow("dot dot") << u".."_qs;
    QTest::newRow("absolute") << u"/tmp/a.ipt"_qs;
}

void TestDataFile::nameWithSeparatorRefused()
{
    QFETCH(QString, name);
    CFileIPT ipt;
    QVERIFY(!ipt.SaveAs(name, false));
    QVERIFY(!ipt.Open(name, false));
    // Seen from CheckOut/IPT, the name "../a.ipt" would end up here.
    QVERIFY(!QFile::exists(m_program->path() + u"CheckOut/a.ipt"_qs));
    QVERIFY(ipt.ErrorString().startsWith(u"IPT FILE NAME REFUSED"_qs));
}

void TestDataFile::noKeyNoLoadNoSave()
{
    CFileIPT saved;
    const QString path = m_program->path() + u"k.ipt"_qs;
    QVERIFY(saved.SaveAs(path, true));
    const QByteArray before = ReadFileBytes(path);

    // saved has already been written with a key, yet its next save must fail: the key is looked up
    // at the time of saving and not kept in the object.
    m_key.reset();
    CFileIPT ipt;
    QVERIFY(!ipt.Open(path, true));
    QVERIFY(!saved.Save());
    QVERIFY(!saved.SaveAs(m_program->path() + u"other.ipt"_qs, true));
    QCOMPARE(saved.ErrorString(), u"IPT DATA FILE KEY MISSING OR INVALID"_qs);
    QCOMPARE(ReadFileBytes(path), before);
}

void TestDataFile::saveNeedsAPath()
{
    CFileIPT ipt;
    QVERIFY(!ipt.Save());
    QVERIFY(!ipt.ErrorString().isEmpty());
    QVERIFY(QDir(m_program->path()).entryList(QDir::Files).isEmpty());
}

void TestDataFile::readOnlyFileLoadsAndRefusesSave()
{
    const QString path = m_program->path() + u"ro.ipt"_qs;
    QVERIFY(WriteScrambledFixture(path, kEmptyIpt));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    CFileIPT ipt;
    QVERIFY(ipt.Open(path, true, CFileFramework::Access::ReadOnly));
    QVERIFY(ipt.IsReadOnly());
    // The new row makes the tables differ from the file, so a save that got through would show in
    // the comparison.
    ipt.SwList()->InsertRow(swRow(u"1"_qs), u"\t"_qs);
    QVERIFY(!ipt.Save());
    QCOMPARE(ReadScrambledFixture(path), kEmptyIpt);
}

void TestDataFile::failedSaveKeepsOldFile()
{
    CFileIPT ipt;
    const QString path = m_program->path() + u"full.ipt"_qs;
    QVERIFY(ipt.SaveAs(path, true));
    const QByteArray before = ReadFileBytes(path);

    for (int row = 0; row < 200; ++row)
        ipt.SwList()->InsertRow(swRow(u"1"_qs), u"\t"_qs);
    {
        // The old content fits within the limit and 200 more rows do not, so writing breaks off
        // partway. The inner block lifts the limit before the checks, as it holds for the whole
        // process.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 16));
        QVERIFY(!ipt.Save());
        QVERIFY(!ipt.SaveAs(path, true));
    }
    QVERIFY(ipt.ErrorString().startsWith(u"IPT CREATE FAIL"_qs));
    QCOMPARE(ReadFileBytes(path), before);
    // The folder listing shows that the failed saves also removed their unfinished temporary
    // files.
    QCOMPARE(QDir(m_program->path()).entryList(QDir::Files), QStringList{u"full.ipt"_qs});
}

void TestDataFile::saveAsIntoUnwritableFolderFails()
{
    // A plain file where a folder is needed stops folder creation even for root, whom permission
    // bits would not hold back.
    const QString blocker = m_program->path() + u"CheckOut"_qs;
    QVERIFY(writeBytes(blocker, "not a folder"));
    CFileIPT ipt;
    QVERIFY(!ipt.SaveAs(u"a.ipt"_qs, false));
    QVERIFY(ipt.ErrorString().startsWith(u"DIRECTORY CREATE FAIL : "_qs));
    QVERIFY(!ipt.SaveAs(blocker + u"/IPT/a.ipt"_qs, true));
    QVERIFY(ipt.ErrorString().startsWith(u"IPT CREATE FAIL : "_qs));
    QCOMPARE(ReadFileBytes(blocker), QByteArray("not a folder"));
}

void TestDataFile::saveAsWritesHistoryRecord()
{
    CFileIPT ipt;
    QVERIFY(ipt.SaveAs(u"h.ipt"_qs, false));
    QFile log(HistoryLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The log is UTF-16, so two bytes make one code unit. Just the end is compared, because the
    // record begins with other fields.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    QVERIFY(text.endsWith(u"\tData log\r\n"_qs));
}

void TestDataFile::outsideFileIsRefused_data()
{
    // Opening a pipe for reading waits until a writer comes, and /dev/zero has no end, so an
    // unguarded read would hang in either case.
    QTest::addColumn<bool>("pipe"); // else a link to /dev/zero
    QTest::newRow("named pipe without a writer") << true;
    QTest::newRow("link to /dev/zero") << false;
}

void TestDataFile::outsideFileIsRefused()
{
    QFETCH(bool, pipe);
    const QString path = m_program->path() + u"outside.ipt"_qs;
    if (pipe)
        MakeFixturePipe(path);
    else
        MakeFixtureLink(u"/dev/zero"_qs, path);
    CFileIPT ipt;
    // Starting at true means that the check below passes just when Open() has really returned
    // false.
    bool opened = true;
    QVERIFY(FinishesWithin([&] { opened = ipt.Open(path, true); }, kHangLimit));
    QVERIFY(!opened);
    QCOMPARE(ipt.ErrorString(), u"IPT FILE OPEN FAIL : not a regular file"_qs);
}

void TestDataFile::saveRemovesItsStaleTemporaries()
{
    const QString folder = m_program->path();
    // A leftover is removed when it has the saved file's name, the infix and a six-character
    // ending. The kept names each miss one part: an ending of seven characters, another file's
    // name, or no infix.
    const QString infix = QString::fromLatin1(kSaveTemporaryInfix);
    const QString stale = u"a.ipt"_qs + infix + u"Ab3xZ9"_qs;
    const QStringList kept = {u"a.ipt"_qs + infix + u"notours"_qs, u"b.ipt"_qs + infix + u"Ab3xZ9"_qs,
                              u"a.ipt.Ab3xZ9"_qs};
    const QStringList leftOver = QStringList(kept) << stale;
    for (const QString &name : leftOver)
        QVERIFY(writeBytes(folder + name, "left by a killed save"));

    CFileIPT ipt;
    QVERIFY(ipt.SaveAs(folder + u"a.ipt"_qs, true));
    QStringList expected = QStringList(kept) << u"a.ipt"_qs;
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_data_file.moc"
