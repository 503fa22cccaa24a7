/*
 * Tests ProfileFile, which reads and writes INI-style settings, by checking both what it returns
 * and the exact bytes it leaves on disk. QtTest runs init before each test function and each data
 * row, so every case starts in an empty temporary folder; fixture then places a settings file
 * there and returns a ProfileFile for its path. A function ending in _data builds the table whose
 * rows its namesake fetches. File contents are compared through fileBytes, which bypasses the
 * class under test. The last two tests share one ProfileFile among threads and check the counted
 * faults only after joining them.
 */
#include "common/platform/profile_file.h"
#include "common/text/code_page.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The two Unicode encodings are written with a byte-order mark; code page 949 text has none, so
// such a file starts directly with its text.
enum class FileEncoding { Cp949, Utf16Le, Utf8 };

QByteArray encodeFile(FileEncoding encoding, const QString &text)
{
    switch (encoding) {
    case FileEncoding::Utf16Le:
        // QStringEncoder writes no byte-order mark by default, so the FF FE is put in front by
        // hand.
        return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case FileEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // Leaves the switch for the shared return below, so control cannot run off the end of the
    // function.
    case FileEncoding::Cp949:
        break;
    }
    return ToCp949(text);
}

// Reads the raw bytes. A file that cannot be opened gives a null array, which compares equal to an
// empty one, so a test that must tell missing from empty has to ask QFile::exists.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QFile destructor closes and flushes the file, so the bytes are on disk when the helper
// returns and a ProfileFile can read them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Makes the enum usable as a test data column. The macro must stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(FileEncoding)

class TestProfileFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void missingKeyIsNotAnEmptyValue();
    void readValue_data();
    void readValue();
    void readBound_data();
    void readBound();
    void readInt_data();
    void readInt();
    void keysInFileOrder();

    void writeKeepsEveryOtherByte();
    void writePlacesLines_data();
    void writePlacesLines();
    void koreanValueIsCp949OnDisk();
    void fileKeepsItsEncoding_data();
    void fileKeepsItsEncoding();
    void removeKey();
    void refusedWrites_data();
    void refusedWrites();
    void failedWriteLeavesOldFile_data();
    void failedWriteLeavesOldFile();
    void writeWithoutItsFolderFails();

    void readersSeeWholeFilesDuringWrites();
    void concurrentWritersLoseNothing();

private:
    // A settings file in a fresh folder, holding bytes; a null bytes leaves the file missing.
    ProfileFile fixture(const QByteArray &bytes);

    // Owns the folder of the current case. Replacing it in init deletes the previous folder with
    // everything in it, so no case sees files of an earlier one.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestProfileFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

ProfileFile TestProfileFile::fixture(const QByteArray &bytes)
{
    const QString path = m_folder->filePath(QStringView(kQmkSettingFileName).toString());
    // Tests for null, not empty: QByteArray("") still creates a file of zero bytes, while
    // QByteArray() creates none. writePlacesLines has a row for each.
    if (!bytes.isNull())
        writeBytes(path, bytes);
    return ProfileFile(path);
}

void TestProfileFile::missingKeyIsNotAnEmptyValue()
{
    // Blank holds only spaces and a tab, which are trimmed away: the key is found, with an empty
    // value.
    const ProfileFile file = fixture("[Setting]\r\nEmpty=\r\nBlank=  \t\r\n");
    QCOMPARE(file.Read(u"Setting", u"Empty"), std::optional<QString>(QString()));
    QCOMPARE(file.Read(u"Setting", u"Blank"), std::optional<QString>(QString()));
    QCOMPARE(file.Read(u"Setting", u"Missing"), std::nullopt);
    QCOMPARE(file.Read(u"RST", u"Empty"), std::nullopt);
    // A file that does not exist reads like a missing key and is no error of its own.
    QCOMPARE(ProfileFile(m_folder->filePath(u"none.ini"_s)).Read(u"Setting", u"Empty"), std::nullopt);

    // The default steps in only when the key is missing. An empty value counts as found, so
    // ReadString gives empty text instead of F, and ReadInt gives 0 instead of 7.
    QCOMPARE(file.ReadString(u"Setting", u"Empty", u"F", 260), QString());
    QCOMPARE(file.ReadString(u"Setting", u"Missing", u"F", 260), u"F"_s);
    QCOMPARE(file.ReadInt(u"Setting", u"Empty", 7), 0);
    QCOMPARE(file.ReadInt(u"Setting", u"Missing", 7), 7);
}

// Each row gives a whole file and the names to look up. When found is false the value column is
// not looked at.
void TestProfileFile::readValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    const QString s = u"Setting"_s;
    const QString k = u"Key"_s;
    QTest::newRow("names without regard to case") << u"[SETTING]\r\nkey=1\r\n"_s << s << k << true << u"1"_s;
    QTest::newRow("blanks around names and value")
        << u"  [ Setting ]  \r\n \t Key \t=  a b \t\r\n"_s << s << k << true << u"a b"_s;
    // Blanks are trimmed from the caller's names as well as from the names in the file.
    QTest::newRow("blanks around the names asked for")
        << u"[Setting]\r\nKey=1\r\n"_s << u" Setting "_s << u"\tKey "_s << true << u"1"_s;
    QTest::newRow("LF line ends") << u"[Setting]\nKey=v\n"_s << s << k << true << u"v"_s;
    QTest::newRow("last line without line end") << u"[Setting]\r\nKey=v"_s << s << k << true << u"v"_s;
    // Blanks are trimmed before the quotes come off, so quoting is the way to keep leading or
    // trailing blanks in a value.
    QTest::newRow("double quotes removed, blanks inside kept")
        << u"[Setting]\r\nKey=\"  x  \"\r\n"_s << s << k << true << u"  x  "_s;
    QTest::newRow("single quotes removed") << u"[Setting]\r\nKey='x'\r\n"_s << s << k << true << u"x"_s;
    QTest::newRow("empty quotes give an empty value")
        << u"[Setting]\r\nKey=\"\"\r\n"_s << s << k << true << QString();
    // Quotes are removed once, not repeatedly: from two quotes on each side, one on each side
    // remains.
    QTest::newRow("only the outer pair removed")
        << u"[Setting]\r\nKey=\"\"x\"\"\r\n"_s << s << k << true << u"\"x\""_s;
    QTest::newRow("mismatched quotes kept") << u"[Setting]\r\nKey=\"x'\r\n"_s << s << k << true << u"\"x'"_s;
    // A single character cannot be both the opening and the closing quote, so a value of length
    // one stays as it is.
    QTest::newRow("a lone quote kept") << u"[Setting]\r\nKey=\"\r\n"_s << s << k << true << u"\""_s;
    // The first equals sign splits the line and later ones belong to the value. A semicolon starts
    // a comment only at the beginning of a line.
    QTest::newRow("semicolon and equals inside a value")
        << u"[Setting]\r\nKey=a;b=c\r\n"_s << s << k << true << u"a;b=c"_s;
    QTest::newRow("Korean value") << u"[Setting]\r\nKey=점검자\r\n"_s << s << k << true << u"점검자"_s;
    QTest::newRow("text after the closing bracket ignored")
        << u"[Setting] ; options\r\nKey=1\r\n"_s << s << k << true << u"1"_s;
    // The broken header does not end the section before it, so Key still belongs to Setting.
    QTest::newRow("unclosed bracket starts no section")
        << u"[Setting]\r\n[Other\r\nKey=1\r\n"_s << s << k << true << u"1"_s;
    QTest::newRow("first key of a name wins")
        << u"[Setting]\r\nKey=1\r\nKEY=2\r\n"_s << s << k << true << u"1"_s;
    QTest::newRow("comment line is no key") << u"[Setting]\r\n;Key=1\r\n"_s << s << k << false << QString();
    QTest::newRow("line without equals is no key")
        << u"[Setting]\r\nKey\r\n"_s << s << k << false << QString();
    QTest::newRow("key before any section belongs to none")
        << u"Key=1\r\n[Setting]\r\n"_s << s << k << false << QString();
    QTest::newRow("key of another section")
        << u"[Setting]\r\n[RST]\r\nKey=1\r\n"_s << s << k << false << QString();
    // The second header matches without regard to case, yet the lookup stays within the first
    // section of that name, which has no Key.
    QTest::newRow("a repeated section is not read")
        << u"[Setting]\r\nA=1\r\n[setting]\r\nKey=2\r\n"_s << s << k << false << QString();
}

void TestProfileFile::readValue()
{
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, value);

    const std::optional<QString> read = fixture(ToCp949(text)).Read(section, key);
    QCOMPARE(read.has_value(), found);
    // The value is compared only when one is expected, since dereferencing an empty optional is
    // undefined.
    if (found)
        QCOMPARE(*read, value);
}

// bufferChars works like the size of a C text buffer with room for a terminator: at most
// bufferChars - 1 UTF-16 units come back. With 16, a value of 15 characters is whole and one of 16
// loses its last.
void TestProfileFile::readBound_data()
{
    QTest::addColumn<QString>("value"); // null: the key is missing
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("bufferChars");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value shorter than the buffer") << u"8090"_s << u"x"_s << 16 << u"8090"_s;
    QTest::newRow("value as long as the buffer minus one")
        << u"123456789012345"_s << QString() << 16 << u"123456789012345"_s;
    QTest::newRow("value cut to the buffer minus one")
        << u"1234567890123456"_s << QString() << 16 << u"123456789012345"_s;
    // The limit counts characters, not code page 949 bytes: a buffer of 3 holds two syllables,
    // though each takes two bytes on disk.
    QTest::newRow("Korean value cut by characters") << u"가나다라"_s << QString() << 3 << u"가나"_s;
    QTest::newRow("default cut too") << QString() << u"2024-01-01xyz"_s << 11 << u"2024-01-01"_s;
    // The default loses its trailing blanks but keeps the leading one, unlike a value from the
    // file, which is trimmed on both sides.
    QTest::newRow("trailing blanks of the default dropped") << QString() << u" Y  "_s << 260 << u" Y"_s;
    QTest::newRow("buffer of one holds nothing") << u"abc"_s << QString() << 1 << QString();
    // Zero must not turn into a length of -1, which many Qt functions take as "everything".
    QTest::newRow("buffer of zero holds nothing") << u"abc"_s << QString() << 0 << QString();
    // The emoji takes two UTF-16 units, so the text has three. Cutting to two would leave the
    // first half of the pair alone; that half is dropped too and only "a" remains.
    QTest::newRow("half of a surrogate pair dropped") << u"a😀"_s << QString() << 3 << u"a"_s;
}

void TestProfileFile::readBound()
{
    QFETCH(QString, value);
    QFETCH(QString, defaultValue);
    QFETCH(int, bufferChars);
    QFETCH(QString, expected);

    const QString text = value.isNull() ? u"[Setting]\r\n"_s : u"[Setting]\r\nKey="_s + value;
    // UTF-8 is used here because code page 949 has no code for the emoji of the last row.
    const ProfileFile file = fixture(encodeFile(FileEncoding::Utf8, text));
    QCOMPARE(file.ReadString(u"Setting", u"Key", defaultValue, bufferChars), expected);
}

// The number is read as an optional sign followed by decimal digits, stopping at the first other
// character. The default of 19 is for a missing key alone; a value without leading digits gives 0.
void TestProfileFile::readInt_data()
{
    QTest::addColumn<QString>("value"); // null: the key is missing
    QTest::addColumn<int>("expected");

    QTest::newRow("missing key gives the default") << QString() << 19;
    // This must be an empty literal and not QString(): readInt takes a null value as a missing
    // key, which would give 19.
    QTest::newRow("empty value is zero") << u""_s << 0;
    QTest::newRow("digits") << u"25"_s << 25;
    QTest::newRow("leading zeros") << u"007"_s << 7;
    QTest::newRow("minus sign") << u"-5"_s << -5;
    QTest::newRow("plus sign") << u"+3"_s << 3;
    QTest::newRow("leading digits only") << u"42A7"_s << 42;
    QTest::newRow("no digits is zero") << u"B42"_s << 0;
    QTest::newRow("sign alone is zero") << u"-"_s << 0;
    QTest::newRow("blank after the sign stops the number") << u"- 5"_s << 0;
    QTest::newRow("blanks around trimmed") << u"  9  "_s << 9;
    QTest::newRow("quoted number") << u"\"19\""_s << 19;
    // Reading stops at the x, so only the leading 0 counts.
    QTest::newRow("no hexadecimal") << u"0x10"_s << 0;
    QTest::newRow("decimal point stops the number") << u"2.54"_s << 2;
    // 4294967297 is 2^32 + 1; keeping the low 32 bits leaves 1.
    QTest::newRow("beyond 32 bits wraps") << u"4294967297"_s << 1;
    // 2147483648 does not fit an int, so the lowest value is spelled as -2147483647 - 1.
    QTest::newRow("2^31 wraps to the lowest") << u"2147483648"_s << -2147483647 - 1;
    QTest::newRow("largest") << u"2147483647"_s << 2147483647;
}

void TestProfileFile::readInt()
{
    QFETCH(QString, value);
    QFETCH(int, expected);

    // For a null value the section holds just a blank line, so the section exists but the key does
    // not.
    const QByteArray line = value.isNull() ? QByteArray() : ToCp949(u"margin_top="_s + value);
    const ProfileFile file = fixture("[Print]\r\n" + line + "\r\n");
    QCOMPARE(file.ReadInt(u"Print", u"margin_top", 19), expected);
}

void TestProfileFile::keysInFileOrder()
{
    const ProfileFile file =
        fixture("Orphan=1\r\n[CertFileList]\r\nFile1=a.pdf\r\n; File9=x\r\nFile2 = b.hwp\r\n"
                "FILE1=again\r\n[RST]\r\nArea=1\r\n");
    // Orphan stands before any header, File9 is in a comment and FILE1 repeats File1 without
    // regard to case, so two names remain. Each keeps its first spelling, without the blank before
    // its equals sign.
    QCOMPARE(file.Keys(u"certfilelist"), (QStringList{u"File1"_s, u"File2"_s}));
    QCOMPARE(file.Keys(u"Missing"), QStringList());
}

void TestProfileFile::writeKeepsEveryOtherByte()
{
    // Mixes content that a writer could disturb: a Korean comment, a key outside any section, a
    // lone LF among CR LF lines, a last line without an end, and the bytes FF FF, which are no
    // code page 949 character and could be lost if the whole file were decoded and encoded again.
    const QByteArray before =
        ToCp949(u"; 퀼마크 설정\r\n"_s)
        + "Orphan=1\r\n\r\n[Setting]\r\nIsDetail=0\n"
          "  IsFont = 0  \r\n\xB0\xA1 \xFF\xFF not a key\r\n; comment\r\n\r\n[RST]\r\nArea=3";
    ProfileFile file = fixture(before);

    QVERIFY(file.Write(u"setting", u"ISFONT", u"1"));
    QByteArray expected = before;
    // The indent, the spelling IsFont and the blanks around the equals sign stay, although the
    // call asked for ISFONT. The blanks after the old value go with it.
    expected.replace("  IsFont = 0  \r\n", "  IsFont = 1\r\n");
    QCOMPARE(fileBytes(file.Path()), expected);

    QVERIFY(file.Write(u"RST", u"Area", u"4"));
    // The last line had no line end and must not gain one when its value changes.
    expected.replace("Area=3", "Area=4");
    QCOMPARE(fileBytes(file.Path()), expected);
    QCOMPARE(file.ReadInt(u"Setting", u"IsFont", -1), 1);
}

// Each row holds the whole file before and after one Write, so a misplaced line or a changed line
// end shows up as a byte difference.
void TestProfileFile::writePlacesLines_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The new line follows A=1 directly, ahead of the comment and the blank line, so the blank
    // line still separates the two sections.
    QTest::newRow("new key after the last key of its section")
        << QByteArray("[Setting]\r\nA=1\r\n; note\r\n\r\n[RST]\r\nB=2\r\n") << u"SETTING"_s << u"New"_s
        << u"x"_s << QByteArray("[Setting]\r\nA=1\r\nNew=x\r\n; note\r\n\r\n[RST]\r\nB=2\r\n");
    QTest::newRow("new key of a section without keys goes under its header")
        << QByteArray("[Setting]\r\n; note\r\n[RST]\r\nB=2\r\n") << u"Setting"_s << u"New"_s << u"x"_s
        << QByteArray("[Setting]\r\nNew=x\r\n; note\r\n[RST]\r\nB=2\r\n");
    // The missing line end is added first; otherwise the new header would be glued to A=1 and
    // become part of its value.
    QTest::newRow("new section at the end, after a last line without line end")
        << QByteArray("[Setting]\r\nA=1") << u"Print"_s << u"header"_s << u"&w"_s
        << QByteArray("[Setting]\r\nA=1\r\n[Print]\r\nheader=&w\r\n");
    // New lines take the line end the file already uses, so an LF file does not become mixed.
    QTest::newRow("LF file gets LF lines") << QByteArray("[Setting]\nA=1\n") << u"RST"_s << u"Area"_s
                                           << u"0"_s << QByteArray("[Setting]\nA=1\n[RST]\nArea=0\n");
    QTest::newRow("existing key keeps its spelling and layout")
        << QByteArray("[Setting]\r\n  KEY =  \"old\"  \r\n") << u"setting"_s << u"key"_s << u"new"_s
        << QByteArray("[Setting]\r\n  KEY =  new\r\n");
    // The first of the repeated keys is the one Read returns, so changing the second would leave
    // the old value in effect.
    QTest::newRow("the first of a repeated key changes")
        << QByteArray("[Setting]\r\nK=1\r\nK=2\r\n") << u"Setting"_s << u"K"_s << u"3"_s
        << QByteArray("[Setting]\r\nK=3\r\nK=2\r\n");
    QTest::newRow("empty value") << QByteArray("[Setting]\r\nK=1\r\n") << u"Setting"_s << u"K"_s << QString()
                                 << QByteArray("[Setting]\r\nK=\r\n");
    QTest::newRow("new file is CR LF")
        << QByteArray() << u"Setting"_s << u"IsClose"_s << u"0"_s << QByteArray("[Setting]\r\nIsClose=0\r\n");
    // A file of zero bytes has no line end to follow, so it gets CR LF just like a new file.
    QTest::newRow("empty file") << QByteArray("") << u"Setting"_s << u"IsClose"_s << u"0"_s
                                << QByteArray("[Setting]\r\nIsClose=0\r\n");
}

void TestProfileFile::writePlacesLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    ProfileFile file = fixture(before);
    QVERIFY(file.Write(section, key, value));
    QCOMPARE(fileBytes(file.Path()), after);
    // Reads back with the names used for writing, which may differ in case from those in the file.
    QCOMPARE(file.Read(section, key), std::optional<QString>(value));
}

void TestProfileFile::koreanValueIsCp949OnDisk()
{
    ProfileFile file = fixture(QByteArray());
    QVERIFY(file.Write(u"RST", u"Regulator", u"홍길동"));
    // The bytes are spelled out rather than made with ToCp949, so a mistake in that conversion
    // cannot cancel itself out. Each syllable takes two bytes.
    QCOMPARE(fileBytes(file.Path()), QByteArray("[RST]\r\nRegulator=\xC8\xAB\xB1\xE6\xB5\xBF\r\n"));
    QCOMPARE(file.ReadString(u"RST", u"Regulator", u"", 256), u"홍길동"_s);

    QVERIFY(file.Write(u"RST", u"Regulator", u"점검자"));
    QCOMPARE(fileBytes(file.Path()), QByteArray("[RST]\r\nRegulator=\xC1\xA1\xB0\xCB\xC0\xDA\r\n"));
    QCOMPARE(file.Read(u"RST", u"Regulator"), std::optional<QString>(u"점검자"_s));
}

void TestProfileFile::fileKeepsItsEncoding_data()
{
    QTest::addColumn<FileEncoding>("encoding");
    QTest::newRow("code page 949") << FileEncoding::Cp949;
    QTest::newRow("UTF-16LE with byte-order mark") << FileEncoding::Utf16Le;
    QTest::newRow("UTF-8 with byte-order mark") << FileEncoding::Utf8;
}

// Changes a value, adds a key and adds a section in each encoding, then compares with the whole
// expected text encoded in one go. A line added in another encoding, or a second byte-order mark,
// would break the match.
void TestProfileFile::fileKeepsItsEncoding()
{
    QFETCH(FileEncoding, encoding);

    ProfileFile file = fixture(encodeFile(encoding, u"; 설정\r\n[RST]\r\nRegulator=홍길동\r\nArea=1\r\n"_s));
    QCOMPARE(file.Read(u"rst", u"regulator"), std::optional<QString>(u"홍길동"_s));
    QCOMPARE(file.ReadInt(u"RST", u"Area", -1), 1);

    QVERIFY(file.Write(u"RST", u"Regulator", u"점검자"));
    // ReguOrgan is new, so it lands after Area, the last key of its section.
    QVERIFY(file.Write(u"RST", u"ReguOrgan", u"2"));
    QVERIFY(file.Write(u"CertFileList", u"File1", u"사업자등록증.pdf"));
    QCOMPARE(fileBytes(file.Path()),
             encodeFile(encoding, u"; 설정\r\n[RST]\r\nRegulator=점검자\r\nArea=1\r\nReguOrgan=2\r\n"
                                  u"[CertFileList]\r\nFile1=사업자등록증.pdf\r\n"_s));
    QCOMPARE(file.Read(u"CertFileList", u"File1"), std::optional<QString>(u"사업자등록증.pdf"_s));
}

void TestProfileFile::removeKey()
{
    // K stands twice in section A, in different case, and also in a comment and in section B; only
    // the first two may go.
    const QByteArray before("[A]\r\nK=1\r\n; K=comment\r\nL=2\r\nk=3\r\n[B]\r\nK=4\r\n");
    ProfileFile file = fixture(before);

    QVERIFY(file.RemoveKey(u"a", u"K"));
    QCOMPARE(fileBytes(file.Path()), QByteArray("[A]\r\n; K=comment\r\nL=2\r\n[B]\r\nK=4\r\n"));
    // Had only K=1 been removed, k=3 would now be the first match and Read would return 3.
    QCOMPARE(file.Read(u"A", u"K"), std::nullopt);
    QCOMPARE(file.Read(u"B", u"K"), std::optional<QString>(u"4"_s));

    // Removing something that is not there counts as success and leaves the bytes alone.
    QVERIFY(file.RemoveKey(u"A", u"Missing"));
    QVERIFY(file.RemoveKey(u"Missing", u"K"));
    QCOMPARE(fileBytes(file.Path()), QByteArray("[A]\r\n; K=comment\r\nL=2\r\n[B]\r\nK=4\r\n"));

    ProfileFile missing(m_folder->filePath(u"none.ini"_s));
    QVERIFY(missing.RemoveKey(u"A", u"K"));
    // Removing a key from a missing file must not create the file.
    QVERIFY(!QFile::exists(missing.Path()));
}

// Each row would write a line that reads back as something else, or a value the file cannot hold.
// Write must return false for it.
void TestProfileFile::refusedWrites_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The text after the LF would become a line of its own and open a section RST.
    QTest::newRow("LF in the value") << u"Setting"_s << u"IP"_s << u"1.2.3.4\n[RST]"_s;
    QTest::newRow("CR in the value") << u"Setting"_s << u"IP"_s << u"1.2.3.4\r"_s;
    // The file has no byte-order mark, so it is code page 949, which has no Thai letters.
    QTest::newRow("value that code page 949 cannot hold") << u"Setting"_s << u"IP"_s << u"กข"_s;
    // The line would be A=B=1, which reads back as key A with the value B=1.
    QTest::newRow("equals sign in the key") << u"Setting"_s << u"A=B"_s << u"1"_s;
    QTest::newRow("key that reads as a comment") << u"Setting"_s << u";IP"_s << u"1"_s;
    QTest::newRow("key that reads as a section") << u"Setting"_s << u"[IP"_s << u"1"_s;
    // A blank name is trimmed to nothing, which leaves no key to write.
    QTest::newRow("empty key") << u"Setting"_s << u" "_s << u"1"_s;
    QTest::newRow("line break in the key") << u"Setting"_s << u"I\nP"_s << u"1"_s;
    QTest::newRow("empty section") << u""_s << u"IP"_s << u"1"_s;
    QTest::newRow("closing bracket in the section") << u"Set]ting"_s << u"IP"_s << u"1"_s;
    QTest::newRow("line break in the section") << u"Set\r\nting"_s << u"IP"_s << u"1"_s;
}

void TestProfileFile::refusedWrites()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QByteArray before("[Setting]\r\nIP=10.0.0.1\r\n");
    ProfileFile file = fixture(before);
    QVERIFY(!file.Write(section, key, value));
    QCOMPARE(fileBytes(file.Path()), before);
}

void TestProfileFile::failedWriteLeavesOldFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only file") << u"file"_s;
    QTest::newRow("read-only folder") << u"folder"_s;
}

// chmod a-w stops root as well: without any write permission a file or folder counts as read-only.
void TestProfileFile::failedWriteLeavesOldFile()
{
    QFETCH(QString, obstacle);

    const QByteArray before("[FileTransfer]\r\nIP=10.0.0.1\r\nPORT=8090\r\n");
    ProfileFile file = fixture(before);
    const QString locked = obstacle == u"file"_s ? file.Path() : m_folder->path();
    const QFileDevice::Permissions permissions = QFile::permissions(locked);
    // Execute permission stays because a folder without it cannot be entered, and then even
    // reading the file would fail.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // Results are collected first and checked after the permissions are back. A failing check
    // returns at once, and a folder left read-only could not be cleaned up.
    const bool changed = file.Write(u"FileTransfer", u"PORT", u"9000");
    const bool added = file.Write(u"FileTransfer", u"Extra", u"1");
    // PORT still holds 8090, since the write of 9000 failed. With nothing to change, Write reports
    // success although the file or its folder is locked.
    const bool unchanged = file.Write(u"FileTransfer", u"PORT", u"8090");
    const bool removed = file.RemoveKey(u"FileTransfer", u"IP");
    QVERIFY(QFile::setPermissions(locked, permissions));

    QVERIFY(!changed);
    QVERIFY(!added);
    QVERIFY(unchanged);
    QVERIFY(!removed);
    QCOMPARE(fileBytes(file.Path()), before);
    // The folder must list the settings file alone, so a failed write leaves no visible helper
    // file behind.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
             QStringList{QStringView(kQmkSettingFileName).toString()});
}

void TestProfileFile::writeWithoutItsFolderFails()
{
    const QString regularFile = m_folder->filePath(u"plain.txt"_s);
    writeBytes(regularFile, "x");
    // Here the parent of the settings file is a regular file, which can never serve as a folder;
    // in the next check the parent does not exist.
    QVERIFY(!ProfileFile(regularFile + u"/QmkSetting.ini"_s).Write(u"Setting", u"IsClose", u"0"));
    QVERIFY(
        !ProfileFile(m_folder->filePath(u"missing/QmkSetting.ini"_s)).Write(u"Setting", u"IsClose", u"0"));
    // Write must not create the missing folder itself: plain.txt is still the sole entry.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"plain.txt"_s});
}

// One thread switches IsDetail between 1 and 0 while four keep reading. A reader that met a
// missing or half-written file would get a default of -1.
void TestProfileFile::readersSeeWholeFilesDuringWrites()
{
    ProfileFile file = fixture("[Setting]\r\nTimeout=3000\r\nIsDetail=0\r\n");
    std::atomic<bool> writing = true;
    std::atomic<int> faults = 0;
    constexpr int kReaders = 4;
    std::vector<std::thread> readers;
    readers.reserve(kReaders);
    for (int i = 0; i < kReaders; ++i) {
        readers.emplace_back([&] {
            while (writing) {
                const int detail = file.ReadInt(u"Setting", u"IsDetail", -1);
                // Timeout is never written, so it must read 3000 throughout, and IsDetail may only
                // be 0 or 1.
                if (file.ReadInt(u"Setting", u"Timeout", -1) != 3000 || (detail != 0 && detail != 1))
                    ++faults;
            }
        });
    }
    // A plain int is enough because only the main thread touches it; faults is atomic because
    // every reader may raise it.
    int failedWrites = 0;
    for (int i = 0; i < 100; ++i) {
        if (!file.Write(u"Setting", u"IsDetail", i % 2 == 0 ? u"1" : u"0"))
            ++failedWrites;
    }
    // The readers loop until this is false, so it has to be set before join or the test would
    // hang.
    writing = false;
    for (std::thread &reader : readers)
        reader.join();
    // Checks wait until the threads are joined: a failing one returns, and destroying a
    // std::thread that is still joinable ends the program.
    QCOMPARE(failedWrites, 0);
    QCOMPARE(faults.load(), 0);
}

void TestProfileFile::concurrentWritersLoseNothing()
{
    // Starts without a file, so the first writes also compete to create the file and its section.
    ProfileFile file = fixture(QByteArray());
    constexpr int kWriters = 4;
    std::vector<std::thread> writers;
    writers.reserve(kWriters);
    std::atomic<int> failures = 0;
    for (int w = 0; w < kWriters; ++w) {
        // w is captured by value because the loop goes on changing it while the threads run.
        writers.emplace_back([&file, &failures, w] {
            for (int k = 0; k < 25; ++k) {
                if (!file.Write(u"CertFileList", u"File%1_%2"_s.arg(w).arg(k), QString::number(k)))
                    ++failures;
            }
        });
    }
    for (std::thread &writer : writers)
        writer.join();
    QCOMPARE(failures.load(), 0);
    // 4 writers times 25 distinct names makes 100 keys. If two writers read the same old file and
    // each saved its own copy, one key would be lost and the count would fall short.
    QCOMPARE(file.Keys(u"CertFileList").size(), 100);
    QCOMPARE(file.ReadInt(u"CertFileList", u"File3_24", -1), 24);
}

// Supplies a main that needs no display. The .moc file is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profile_file.moc"
