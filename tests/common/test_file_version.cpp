/*
 * Checks the reading of version resources from Windows executables at three levels: whole files
 * opened through CFileVersion, sample images changed in memory, and version blocks put together by
 * hand for ParseVersionInfo and ChooseStringTable. The block helpers nest into each other and
 * build a tree from the inside out. For damaged images, LayoutOf finds where the parts of a sample
 * lie, so that a row can change one field and leave the rest intact. The samples must have been
 * built beforehand, and a named pipe made in initTestCase() serves as one of the files that must
 * not open.
 */
#include "common/version/byte_source.h"
#include "common/version/file_version.h"
#include "common/version/pe_resource.h"
#include "common/version/version_info.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QString SamplePath(const QString &name)
{
    return QStringLiteral(QMK_SOURCE_DIR "/sample/pe/bin/") + name;
}

// A missing sample ends the run, since LayoutOf and other callers read at offsets in the bytes
// without asking for their size.
QByteArray ReadSample(const QString &name)
{
    QFile file(SamplePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(name));
    return file.readAll();
}

// Low byte first: 가, U+AC00, becomes 00 AC. Without the closing NUL the bytes can replace a text
// in place or form a key that has no end.
QByteArray Utf16(QStringView text, bool withNul = true)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    if (withNul)
        bytes.append(2, '\0');
    return bytes;
}

// Pads by the size of the array, that is, from the start of the block being built. This agrees
// with the position in the whole tree because Block places each child at a multiple of 4.
void PadTo4(QByteArray &bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

// The type of value decides how many bytes are overwritten, so the casts at the calls matter. The
// bytes must already exist; nothing is made longer.
template <typename T> void Put(QByteArray &bytes, qsizetype at, T value)
{
    qToLittleEndian(value, bytes.data() + at);
}

template <typename T> T Get(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// One block of a version tree as Windows' resource compiler lays it out: header, key, padding,
// value, padding, children (wLength leaves out the padding after the last child).
QByteArray Block(QStringView key, quint16 type, const QByteArray &value, quint16 valueLength,
                 const QList<QByteArray> &children = {})
{
    // Room for three 16-bit fields, length, value length and type, which are filled in last
    // because the length is known only then. Text(u"CompanyName", u"Garam") gives 6 + 24 = 30
    // bytes, padded to 32, plus 12 for the value: length 44, value length 6.
    QByteArray bytes(6, '\0');
    bytes += Utf16(key);
    PadTo4(bytes);
    bytes += value;
    for (const QByteArray &child : children) {
        // Padding goes in front of a child, so none follows the last one.
        PadTo4(bytes);
        bytes += child;
    }
    Put<quint16>(bytes, 0, quint16(bytes.size()));
    Put<quint16>(bytes, 2, valueLength);
    Put<quint16>(bytes, 4, type);
    return bytes;
}

// A text value's length is counted in characters with the closing NUL, not in bytes.
QByteArray Text(QStringView name, QStringView value)
{
    return Block(name, 1, Utf16(value), quint16(value.size() + 1));
}

// The key is eight hexadecimal digits, language first and then code page, as in 040904B0. The
// table has no value of its own, only strings as children.
QByteArray StringTable(QStringView key, const QList<QByteArray> &strings)
{
    return Block(key, 1, {}, 0, strings);
}

QByteArray StringFileInfo(const QList<QByteArray> &tables)
{
    return Block(u"StringFileInfo", 1, {}, 0, tables);
}

// Translations as CFileVersion reports them: language in the high 16 bits.
QByteArray VarFileInfo(const QList<quint32> &translations)
{
    QByteArray value;
    for (const quint32 translation : translations) {
        // Makes room first, as Put only writes over bytes that are there.
        value.resize(value.size() + 4);
        // Swaps the halves, because the file stores the language word first: 0x040904B0 becomes
        // 0x04B00409, which is written as 09 04 B0 04.
        Put<quint32>(value, value.size() - 4, (translation >> 16) | (translation << 16));
    }
    // The translations are binary, type 0, so here the value length is in bytes.
    return Block(u"VarFileInfo", 1, {}, 0, {Block(u"Translation", 0, value, quint16(value.size()))});
}

QByteArray FixedPart()
{
    QByteArray fixed(52, '\0');
    Put<quint32>(fixed, 0, 0xFEEF04BD);
    Put<quint32>(fixed, 8, 0x00010002);
    Put<quint32>(fixed, 12, 0x00030004);
    return fixed;
}

// The header and the key take 6 + 32 = 38 bytes, padded to 40, so the fixed part starts at offset
// 40. An empty fixed part gives a value length of 0, which means that there is none.
QByteArray Root(const QList<QByteArray> &children, const QByteArray &fixed = FixedPart())
{
    return Block(u"VS_VERSION_INFO", 0, fixed, quint16(fixed.size()), children);
}

// The value of name in the table that a reader would show; "-" when absent.
QString ChosenValue(const VersionInfo &info, QStringView name)
{
    // A negative index means that the block has no table to choose from.
    const qsizetype index = ChooseStringTable(info);
    const QString value = index < 0 ? QString() : info.tables[index].Find(name);
    // Tests for null, not for empty: a value that is present but empty comes back as an empty
    // text.
    return value.isNull() ? u"-"_s : value;
}

// Where the parts of a sample lie in its file, read from its headers.
struct SampleLayout
{
    // These are offsets in the file, not addresses in the loaded image; -1 or 0 is not checked
    // for, so the layout suits only samples that have a version resource.
    qsizetype peHeader;
    qsizetype optionalHeader;
    qsizetype sectionTable;
    qsizetype resourceSectionHeader;
    qsizetype resourceSection; // windres writes the tree of a lone resource at fixed offsets in it
    qsizetype versionBlock;
};

// Works on intact samples only: the offsets read from the headers are used without a range check.
SampleLayout LayoutOf(const QByteArray &bytes)
{
    SampleLayout layout{};
    layout.peHeader = Get<quint32>(bytes, 0x3c);
    // 4 bytes of signature and 20 of file header lie before the optional header.
    layout.optionalHeader = layout.peHeader + 24;
    // The size of the optional header is taken from the file header, as it differs between PE32
    // and PE32+.
    layout.sectionTable = layout.optionalHeader + Get<quint16>(bytes, layout.peHeader + 20);
    const qsizetype sectionCount = Get<quint16>(bytes, layout.peHeader + 6);
    for (qsizetype index = 0; index < sectionCount; ++index) {
        const qsizetype header = layout.sectionTable + index * 40;
        if (bytes.mid(header, 8).startsWith(".rsrc")) {
            layout.resourceSectionHeader = header;
            // The position of the section's raw data in the file; its address in memory is another
            // field, at 12.
            layout.resourceSection = Get<quint32>(bytes, header + 20);
        }
    }
    // Steps back from the key over the three 16-bit fields in front of it to the start of the
    // block.
    layout.versionBlock = bytes.indexOf(Utf16(u"VS_VERSION_INFO")) - 6;
    return layout;
}

// What a closed object must answer: "-" from the getters made for cells, null from GetString, 0 as
// the translation and no fixed part. A failing check here leaves only this function, but the test
// is still marked as failed.
void VerifyClosed(const CFileVersion &version)
{
    QVERIFY(!version.IsOpen());
    QCOMPARE(version.GetCompanyName(), u"-"_s);
    QCOMPARE(version.GetProductName(), u"-"_s);
    QCOMPARE(version.GetProductVersion(), u"-"_s);
    QCOMPARE(version.GetOriginalFilename(), u"-"_s);
    QVERIFY(version.GetString(u"FileVersion"_s).isNull());
    QCOMPARE(version.GetTranslation(), 0u);
    QVERIFY(!version.GetFixedFileInfo());
}

} // namespace

class TestFileVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsSampleFiles_data();
    void readsSampleFiles();
    void readsEveryTranslationOfAFile();
    void unreadableFiles_data();
    void unreadableFiles();
    void reopening();
    void gettersGiveCells_data();
    void gettersGiveCells();
    void emptyValueIsPresent_data();
    void emptyValueIsPresent();
    void truncatedCopiesAreUnreadable_data();
    void truncatedCopiesAreUnreadable();
    void damagedImagesAreUnreadable_data();
    void damagedImagesAreUnreadable();
    void garbageIsUnreadable_data();
    void garbageIsUnreadable();
    void damagedVersionBlocks_data();
    void damagedVersionBlocks();
    void choosesStringTable_data();
    void choosesStringTable();
    void samplePcHoldsTheBuiltFiles_data();
    void samplePcHoldsTheBuiltFiles();

private:
    // Lives as long as the test object, because the path of the pipe in it is used by a later
    // test.
    QTemporaryDir m_folder;
};

void TestFileVersion::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Opening a pipe for plain reading waits until someone writes to it, and here nobody does. An
    // Open that did not guard against this would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(m_folder.filePath(u"pipe.exe"_s)).constData(), 0600), 0);
}

// Translations carry the language in the high half and the code page in the low one: 0x0412 is
// Korean, 0x0409 US English and 0x04B0 Unicode. The suffix u makes the numbers quint32, as Qt Test
// insists on the exact type of a column. File type 1 is a program and 2 a library.
void TestFileVersion::readsSampleFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<QString>("originalFilename");
    QTest::addColumn<quint32>("translation");
    QTest::addColumn<QString>("fixedFileVersion");
    QTest::addColumn<QString>("fixedProductVersion");
    QTest::addColumn<quint32>("fileType");

    QTest::newRow("PE32 executable, Korean strings")
        << u"garamword.exe"_s << u"가람소프트"_s << u"가람 워드"_s << u"3.2.1"_s << u"3.2.1.0"_s
        << u"garamword.exe"_s << 0x041204B0u << u"3.2.1.0"_s << u"3.2.1.0"_s << 1u;
    QTest::newRow("PE32+ executable")
        << u"nwpaint.exe"_s << u"Northwind Graphics"_s << u"Northwind Paint"_s << u"7.0"_s << u"7.0.0.12"_s
        << u"nwpaint.exe"_s << 0x040904B0u << u"7.0.0.12"_s << u"7.0.0.0"_s << 1u;
    QTest::newRow("two translations: the first one's table, though it comes second")
        << u"bfcad.exe"_s << u"Bluefin Systems"_s << u"Bluefin CAD"_s << u"2024"_s << u"24.1.0.0"_s
        << u"bfcad.exe"_s << 0x040904B0u << u"24.1.0.0"_s << u"24.1.0.0"_s << 1u;
    QTest::newRow("PE32+ library") << u"bfcore.dll"_s << u"Bluefin Systems"_s << u"Bluefin CAD Core"_s
                                   << u"2024"_s << u"24.1.0.0"_s << u"bfcore.dll"_s << 0x040904B0u
                                   << u"24.1.0.0"_s << u"24.1.0.0"_s << 2u;
    QTest::newRow("PE32 executable, Orchid")
        << u"orchid.exe"_s << u"Orchid Labs"_s << u"Orchid Office Suite"_s << u"5.0"_s << u"5.0.0.1"_s
        << u"orchid.exe"_s << 0x040904B0u << u"5.0.0.1"_s << u"5.0.0.0"_s << 1u;
    QTest::newRow("PE32 executable, Pebble")
        << u"pebblezip.exe"_s << u"Pebble Tools"_s << u"Pebble Zip"_s << u"1.5"_s << u"1.5.0.0"_s
        << u"pebblezip.exe"_s << 0x040904B0u << u"1.5.0.0"_s << u"1.5.0.0"_s << 1u;
}

void TestFileVersion::readsSampleFiles()
{
    QFETCH(QString, file);
    CFileVersion version;
    QVERIFY(version.Open(SamplePath(file)));
    QVERIFY(version.IsOpen());
    QTEST(version.GetCompanyName(), "company");
    QTEST(version.GetProductName(), "product");
    QTEST(version.GetProductVersion(), "productVersion");
    QTEST(version.GetString(u"FileVersion"_s), "fileVersion");
    QTEST(version.GetOriginalFilename(), "originalFilename");
    // Names of strings are found regardless of case.
    QTEST(version.GetString(u"originalfilename"_s), "originalFilename");
    // A string the file does not have is null, so that it can be told from an empty one.
    QVERIFY(version.GetString(u"PrivateBuild"_s).isNull());
    QTEST(version.GetTranslation(), "translation");
    const std::optional<FixedFileInfo> fixed = version.GetFixedFileInfo();
    QVERIFY(fixed);
    QTEST(fixed->FileVersionText(), "fixedFileVersion");
    QTEST(fixed->ProductVersionText(), "fixedProductVersion");
    QTEST(fixed->fileType, "fileType");
}

// Goes below CFileVersion, which shows only the chosen table, to see both tables and both
// translations.
void TestFileVersion::readsEveryTranslationOfAFile()
{
    QFile file(SamplePath(u"bfcad.exe"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The source reads through the open file, which must therefore outlive it.
    const std::optional<QByteArray> resource = ReadVersionResource(FileByteSource(file));
    QVERIFY(resource);
    const std::optional<VersionInfo> info = ParseVersionInfo(*resource);
    QVERIFY(info);
    // The translations name US English first, while the Korean table comes first in the file. The
    // choice follows the translations, hence index 1 below.
    QCOMPARE(info->translations, (QList<quint32>{0x040904B0, 0x041204B0}));
    QCOMPARE(info->tables.size(), 2);
    const VersionStringTable &korean = info->tables[0];
    QCOMPARE(korean.translation, 0x041204B0u);
    QCOMPARE(korean.Find(u"CompanyName"), u"블루핀 시스템즈"_s);
    QCOMPARE(korean.Find(u"ProductName"), u"블루핀 캐드"_s);
    QCOMPARE(korean.Find(u"ProductVersion"), u"2024"_s);
    QCOMPARE(ChooseStringTable(*info), 1);
}

void TestFileVersion::unreadableFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no version resource") << SamplePath(u"plainutil.exe"_s);
    QTest::newRow("missing file") << SamplePath(u"missing.exe"_s);
    QTest::newRow("a folder") << QStringLiteral(QMK_SOURCE_DIR "/sample/pe");
    QTest::newRow("a resource script") << QStringLiteral(QMK_SOURCE_DIR "/sample/pe/src/garamword.rc");
    // Made in initTestCase(), which Qt Test runs before the data functions.
    QTest::newRow("a named pipe: no wait for a writer") << m_folder.filePath(u"pipe.exe"_s);
    // This device never comes to an end, so reading it to the end would not return.
    QTest::newRow("a device") << u"/dev/zero"_s;
}

void TestFileVersion::unreadableFiles()
{
    QFETCH(QString, path);
    CFileVersion version;
    QVERIFY(!version.Open(path));
    VerifyClosed(version);
}

void TestFileVersion::reopening()
{
    CFileVersion version;
    QVERIFY(version.Open(SamplePath(u"garamword.exe"_s)));
    // Close must give up the strings as well, not just the open state.
    version.Close();
    VerifyClosed(version);

    QVERIFY(version.Open(SamplePath(u"nwpaint.exe"_s)));
    QCOMPARE(version.GetCompanyName(), u"Northwind Graphics"_s);
    QCOMPARE(version.GetTranslation(), 0x040904B0u);

    // Opened again without a Close between: the values of the second file must replace those of
    // the first.
    QVERIFY(version.Open(SamplePath(u"garamword.exe"_s)));
    QCOMPARE(version.GetCompanyName(), u"가람소프트"_s);
    QCOMPARE(version.GetTranslation(), 0x041204B0u);

    // A failed open leaves nothing of the file before.
    QVERIFY(!version.Open(SamplePath(u"plainutil.exe"_s)));
    VerifyClosed(version);
}

void TestFileVersion::gettersGiveCells_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("raw");
    // Each row overwrites pebblezip.exe's company "Pebble Tools" with a text of the same length.
    QTest::newRow("TAB") << u"Pebble\tTools"_s << u"Pebble Tools"_s << u"Pebble\tTools"_s;
    // CR and LF turn into one blank each, which gives two. With them the text has the 12
    // characters of the original, so nothing moves.
    QTest::newRow("CR LF") << u"Pebble\r\nTool"_s << u"Pebble  Tool"_s << u"Pebble\r\nTool"_s;
    // The length is given because fromUtf16 would otherwise stop at the leading NUL and return an
    // empty text, which would overwrite nothing.
    QTest::newRow("empty value") << QString::fromUtf16(u"\0ebble Tools", 12) << u"-"_s << u""_s;
    // Blanks are not trimmed, so this value does not count as empty.
    QTest::newRow("blanks only stay") << u"            "_s << u"            "_s << u"            "_s;
}

void TestFileVersion::gettersGiveCells()
{
    QFETCH(QString, stored);
    QByteArray bytes = ReadSample(u"pebblezip.exe"_s);
    const qsizetype at = bytes.indexOf(Utf16(u"Pebble Tools"));
    QVERIFY(at > 0);
    // Replaces 24 bytes by 24 and leaves the closing NUL alone, so the lengths and offsets in the
    // image stay right.
    bytes.replace(at, stored.size() * 2, Utf16(stored, false));

    CFileVersion version;
    // The source is a temporary that is gone after this line, so Open has to take what the getters
    // need later.
    QVERIFY(version.Open(MemoryByteSource(bytes)));
    // The cell getter turns control characters into blanks, as a TAB or a line break would split a
    // row of a list file; GetString gives the text as stored.
    QTEST(version.GetCompanyName(), "company");
    QTEST(version.GetString(u"CompanyName"_s), "raw");
    QCOMPARE(version.GetProductName(), u"Pebble Zip"_s);
}

void TestFileVersion::emptyValueIsPresent_data()
{
    QTest::addColumn<QByteArray>("company");
    QTest::newRow("only the closing NUL") << Text(u"CompanyName", u"");
    QTest::newRow("no value bytes at all") << Block(u"CompanyName", 1, {}, 0);
}

// An empty value reads as an empty text, a missing one as a null text.
void TestFileVersion::emptyValueIsPresent()
{
    QFETCH(QByteArray, company);
    const QByteArray block = Root({StringFileInfo({StringTable(u"040904B0", {company})})});
    const std::optional<VersionInfo> info = ParseVersionInfo(block);
    QVERIFY(info);
    // value(0) gives an empty table when there is none, so a parser that finds no table fails the
    // check below instead of reading out of range.
    const QString value = info->tables.value(0).Find(u"CompanyName");
    // Checked on its own, since QString treats null and empty as equal and the next line would
    // pass for both.
    QVERIFY(!value.isNull());
    QCOMPARE(value, u""_s);
    QVERIFY(info->tables.value(0).Find(u"ProductName").isNull());

    QByteArray bytes = ReadSample(u"pebblezip.exe"_s);
    const qsizetype at = bytes.indexOf(Utf16(u"Pebble Tools"));
    QVERIFY(at > 0);
    // Clears the first character, both of its bytes, so the value ends before it begins while its
    // stored length stays as it was.
    bytes[at] = bytes[at + 1] = '\0';
    CFileVersion version;
    QVERIFY(version.Open(MemoryByteSource(bytes)));
    QVERIFY(!version.GetString(u"CompanyName"_s).isNull());
    QVERIFY(version.GetString(u"Comments"_s).isNull());
    // The cell getter shows "-" for an empty value as for a missing one; only GetString keeps them
    // apart.
    QCOMPARE(version.GetCompanyName(), u"-"_s);
}

// The cuts run from the start of the file to its end, so that each stage of reading meets a file
// that stops in the middle of it. The later ones leave the version tree partly or wholly intact
// and must still fail, because the resource section claims more bytes than the file has.
void TestFileVersion::truncatedCopiesAreUnreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &file : {u"garamword.exe"_s, u"nwpaint.exe"_s, u"bfcad.exe"_s}) {
        const QByteArray bytes = ReadSample(file);
        const SampleLayout at = LayoutOf(bytes);
        // The block's own length field, the first two bytes.
        const qsizetype versionLength = Get<quint16>(bytes, at.versionBlock);
        const qsizetype lastString = bytes.lastIndexOf(Utf16(u"ProductVersion"));
        const QList<std::pair<const char *, qsizetype>> cuts = {
            {"empty", 0},
            {"inside the DOS header", 30},
            {"at the PE header", at.peHeader},
            {"inside the file header", at.peHeader + 10},
            {"inside the optional header", at.optionalHeader + 60},
            {"inside the section table", at.sectionTable + 50},
            {"at the resource section", at.resourceSection},
            {"inside the resource root", at.resourceSection + 8},
            {"inside the type entry", at.resourceSection + 20},
            {"inside the language directory", at.resourceSection + 0x34},
            {"inside the data entry", at.resourceSection + 0x4c},
            {"inside the fixed part", at.versionBlock + 60},
            {"inside a string table", bytes.indexOf(Utf16(u"StringFileInfo")) + 40},
            {"inside the last string", lastString + 10},
            {"section cut after the version block", at.versionBlock + versionLength + 2},
            {"one byte short", bytes.size() - 1},
        };
        for (const auto &[name, length] : cuts) {
            // left() returns everything when the length is too large; such a row would hold a
            // whole sample, which is readable.
            QVERIFY(length < bytes.size());
            QTest::addRow("%s: %s (%lld bytes)", qPrintable(file), name, qlonglong(length))
                << bytes.left(length);
        }
    }
}

// Uses a real file rather than bytes in memory, so the size is the one the file system reports.
void TestFileVersion::truncatedCopiesAreUnreadable()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cut.exe"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing writes out what is still buffered; without it Open could see a shorter file than the
    // row describes.
    file.close();

    CFileVersion version;
    QVERIFY(!version.Open(path));
    VerifyClosed(version);
}

// Each row changes one field of an otherwise intact image, in a PE32 and in a PE32+ sample, whose
// optional headers differ in layout.
void TestFileVersion::damagedImagesAreUnreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &file : {u"garamword.exe"_s, u"nwpaint.exe"_s}) {
        const QByteArray original = ReadSample(file);
        const SampleLayout at = LayoutOf(original);
        const bool pe32 = Get<quint16>(original, at.optionalHeader) == 0x10b;
        // The number of directory entries lies just before the entries, 16 bytes further on in
        // PE32+ because of its wider fields.
        const qsizetype directoryCount = at.optionalHeader + (pe32 ? 92 : 108);
        // Entries take 8 bytes and the resource entry is the third, hence 16.
        const qsizetype resourceEntry = at.optionalHeader + (pe32 ? 96 : 112) + 16;
        // Offsets from here: root directory at 0 with its entry at 0x10, name directory at 0x18
        // with its entry at 0x28, language directory at 0x30 with its entry at 0x40, data entry at
        // 0x48.
        const qsizetype root = at.resourceSection;
        // The data entry of windres' lone resource lies at 0x48 and points at the version block.
        QCOMPARE(Get<quint32>(original, root + 0x48) - Get<quint32>(original, at.resourceSectionHeader + 12),
                 quint32(at.versionBlock - root));
        // The unchanged image has to open, or the failures of the rows would prove nothing about
        // their damage.
        QVERIFY(CFileVersion().Open(MemoryByteSource(original)));
        // The address in memory where the section ends: its start at 12 plus its virtual size at
        // 8.
        const quint32 resourceEnd = Get<quint32>(original, at.resourceSectionHeader + 12)
                                    + Get<quint32>(original, at.resourceSectionHeader + 8);
        // value keeps the type it is given, so a quint16 changes two bytes and a quint32 four;
        // passing a plain number would overwrite the wrong amount.
        const auto add = [&](const char *name, qsizetype offset, auto value) {
            QByteArray bytes = original;
            Put(bytes, offset, value);
            QTest::addRow("%s: %s", qPrintable(file), name) << bytes;
        };
        // Low byte first, this number is written as "ZM", the two letters in the wrong order.
        add("not MZ", 0, quint16(0x4d5a));
        add("PE offset past the end", 0x3c, quint32(0x7fffffff));
        add("PE signature wrong", at.peHeader, quint32(0x01004550));
        add("unknown optional header magic", at.optionalHeader, quint16(0x107));
        // 0x60 is 96 bytes, exactly where the entries of PE32 begin; in PE32+ they begin later
        // still.
        add("optional header too short for the resource entry", at.peHeader + 20, quint16(0x60));
        // A count of 2 covers entries 0 and 1 only, while the resource entry has index 2 even
        // though its bytes are still filled in.
        add("resource entry beyond the directory count", directoryCount, quint32(2));
        add("no resource directory", resourceEntry, quint32(0));
        add("resource directory outside every section", resourceEntry, quint32(0x9000));
        // Leaves 8 bytes in the section, half of the 16 that a directory header needs.
        add("resource directory across the end of its section", resourceEntry, resourceEnd - 8);
        add("no sections", at.peHeader + 6, quint16(0));
        // The Windows loader takes at most 96 sections.
        add("more sections than the loader takes", at.peHeader + 6, quint16(97));
        add("resource section's raw data past the end", at.resourceSectionHeader + 20,
            quint32(original.size()));
        add("resource section's raw size past the end", at.resourceSectionHeader + 16, quint32(0x10000));
        // 32 bytes hold the root directory and its entry, but the next directory runs from 24 to
        // 40.
        add("resource section's virtual size cut before the tree", at.resourceSectionHeader + 8,
            quint32(0x20));
        // At 14 a directory counts its entries with numeric ids; 65535 of them at 8 bytes each run
        // far past the section.
        add("root claims 65535 ID entries", root + 14, quint16(0xFFFF));
        // The id of the root's only entry becomes 3, icons, where 16 marks version resources.
        add("no version type", root + 16, quint32(3));
        // The high bit of an entry's offset says that it leads to a directory. Without it the type
        // entry claims to lead to data, one level too early.
        add("type entry points at data", root + 20, quint32(0x18));
        add("type directory far outside", root + 20, quint32(0xFFFFFFFF));
        add("name directory empty", root + 0x18 + 14, quint16(0));
        // The high bit with offset 0 makes the language entry a directory that is the root itself;
        // a reader that followed directories without a limit on depth would not finish.
        add("language entry loops back to the root", root + 0x44, quint32(0x80000000));
        add("data entry size past the section", root + 0x4c, quint32(0x10000));
        add("data entry size zero", root + 0x4c, quint32(0));
        // The address lies in front of the first section, so no section can turn it into a file
        // position.
        add("data entry address in the headers", root + 0x48, quint32(0x100));
        add("root block longer than the resource", at.versionBlock, quint16(0xFFFF));
        // The three fields in front of the key alone take 6 bytes.
        add("root block shorter than its header", at.versionBlock, quint16(4));
        // Only the first letter changes, from V to v: the root key is compared with case, unlike
        // the names of strings.
        add("root key misspelt", at.versionBlock + 6, quint16('v'));
        add("fixed part without its signature", at.versionBlock + 40, quint32(0xFEEF04BC));
        // This is the value length field: 40 is less than the 52 bytes of a fixed part but not 0,
        // so it cannot pass as "no fixed part".
        add("fixed part shorter than its structure", at.versionBlock + 2, quint16(40));
    }
}

void TestFileVersion::damagedImagesAreUnreadable()
{
    QFETCH(QByteArray, bytes);
    CFileVersion version;
    QVERIFY(!version.Open(MemoryByteSource(bytes)));
    VerifyClosed(version);
}

void TestFileVersion::garbageIsUnreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A fixed seed repeats the same bytes in every run, so a failure can be reproduced. The rows
    // draw from one generator in turn, so a row added in between changes the bytes of those after
    // it.
    QRandomGenerator random(20240101);
    const auto randomBytes = [&random](qsizetype size) {
        QByteArray bytes(size, '\0');
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        return bytes;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("MZ alone") << QByteArray("MZ");
    QTest::newRow("zeros") << QByteArray(4096, '\0');
    QTest::newRow("0xFF bytes") << QByteArray(4096, '\xff');
    QTest::newRow("random") << randomBytes(4096);
    QTest::newRow("MZ and random") << QByteArray("MZ") + randomBytes(4094);
    QByteArray pointedAtRandom = QByteArray("MZ") + randomBytes(4094);
    // Sends the reader to 0x80, where the next line puts a valid signature, so that it gets past
    // the first checks and takes random bytes for headers. Four bytes replace four, which keeps
    // the size at 4096.
    Put<quint32>(pointedAtRandom, 0x3c, 0x80);
    pointedAtRandom.replace(0x80, 4, QByteArray("PE\0\0", 4));
    QTest::newRow("PE signature and random") << pointedAtRandom;
}

void TestFileVersion::garbageIsUnreadable()
{
    QFETCH(QByteArray, bytes);
    CFileVersion version;
    QVERIFY(!version.Open(MemoryByteSource(bytes)));
    VerifyClosed(version);
    // The same bytes go straight to the block parser too, which CFileVersion would not reach with
    // most of them.
    QVERIFY(!ParseVersionInfo(bytes));
}

// Separates two kinds of damage: a bad root or fixed part makes the whole block unreadable, while
// a bad table or string costs only itself and what follows it in its table.
void TestFileVersion::damagedVersionBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("product");

    const QByteArray company = Text(u"CompanyName", u"Garam");
    const QByteArray product = Text(u"ProductName", u"Word");
    const auto root = [](const QList<QByteArray> &strings, const QByteArray &fixed = FixedPart()) {
        return Root({StringFileInfo({StringTable(u"041204B0", strings)}), VarFileInfo({0x041204B0})}, fixed);
    };
    const QByteArray wellFormed = root({company, product});

    QByteArray overrun = product;
    // Claims 8 bytes more than the string has. As the last block of its table it then reaches past
    // the table's end.
    Put<quint16>(overrun, 0, quint16(overrun.size() + 8));
    // A length of 0 would never move a reader on to the next block, so the table has to end here,
    // and the good product after it is lost.
    QByteArray zeroLength(8, '\0');
    // Value length 5 for five characters, with no closing NUL in the block.
    QByteArray withoutNul = Block(u"CompanyName", 1, Utf16(u"Garam", false), 5);
    // The text has 6 characters with its NUL, yet the length says 12, its size in bytes. The value
    // must be held to its block and end at the NUL, or it would run into the next string.
    QByteArray lengthInBytes = Block(u"CompanyName", 1, Utf16(u"Garam"), 12);
    QByteArray keyWithoutEnd = QByteArray(6, '\0') + Utf16(u"ProductName", false);
    // 6 + 22 = 28 bytes, so the block ends right after the key's last letter and no NUL is found
    // inside it.
    Put<quint16>(keyWithoutEnd, 0, quint16(keyWithoutEnd.size()));
    QByteArray shortFixed = FixedPart().left(40);
    QByteArray badSignature = FixedPart();
    Put<quint32>(badSignature, 0, 0x12345678);

    QTest::newRow("well formed") << wellFormed << true << u"Garam"_s << u"Word"_s;
    QTest::newRow("string overruns its table: the values before it stay")
        << root({company, overrun}) << true << u"Garam"_s << u"-"_s;
    QTest::newRow("zero-length block ends its table")
        << root({company, zeroLength, product}) << true << u"Garam"_s << u"-"_s;
    QTest::newRow("key without its end ends its table")
        << root({company, keyWithoutEnd}) << true << u"Garam"_s << u"-"_s;
    QTest::newRow("value without its NUL ends with its block")
        << root({withoutNul, product}) << true << u"Garam"_s << u"Word"_s;
    QTest::newRow("value length counted in bytes")
        << root({lengthInBytes, product}) << true << u"Garam"_s << u"Word"_s;
    // The fifth character from the front is the letter O, not a zero. The block as a whole stays
    // readable, only without a table to show.
    QTest::newRow("table key not hexadecimal: table skipped")
        << Root({StringFileInfo({StringTable(u"0412O4B0", {company})})}) << true << u"-"_s << u"-"_s;
    QTest::newRow("table key of seven digits: table skipped")
        << Root({StringFileInfo({StringTable(u"41204B0", {company})})}) << true << u"-"_s << u"-"_s;
    // A value length of 0 is allowed and the strings are still read; only a fixed part that is
    // there but too short or unsigned is refused.
    QTest::newRow("no fixed part") << root({company, product}, QByteArray()) << true << u"Garam"_s
                                   << u"Word"_s;
    QTest::newRow("nothing but the fixed part") << Root({}) << true << u"-"_s << u"-"_s;
    QTest::newRow("fixed part shorter than its structure")
        << root({company}, shortFixed) << false << u"-"_s << u"-"_s;
    QTest::newRow("fixed part without its signature")
        << root({company}, badSignature) << false << u"-"_s << u"-"_s;
    // Two bytes are gone while the root still states the full length.
    QTest::newRow("root longer than the block")
        << wellFormed.left(wellFormed.size() - 2) << false << u"-"_s << u"-"_s;
    // The key lacks the second underscore; the rest of the block is in order.
    QTest::newRow("root key is another")
        << Block(u"VS_VERSIONINFO", 0, FixedPart(), 52) << false << u"-"_s << u"-"_s;
    QTest::newRow("root header alone") << wellFormed.left(6) << false << u"-"_s << u"-"_s;
    QTest::newRow("empty") << QByteArray() << false << u"-"_s << u"-"_s;
}

void TestFileVersion::damagedVersionBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, readable);
    const std::optional<VersionInfo> info = ParseVersionInfo(block);
    QCOMPARE(info.has_value(), readable);
    // An unreadable block has no values to compare, so the "-" in the last two columns of those
    // rows is not looked at.
    if (!info)
        return;
    QTEST(ChosenValue(*info, u"CompanyName"), "company");
    QTEST(ChosenValue(*info, u"ProductName"), "product");
}

// The order of choice: the table of the first stored translation, then US English with code page
// 04B0, 04E4 and 0000 in turn, then the first table in the file. The rows place the expected table
// where a choice by position alone would go wrong, wherever there is more than one way to choose.
void TestFileVersion::choosesStringTable_data()
{
    QTest::addColumn<QList<quint32>>("translations");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("stored translation over file order")
        << QList<quint32>{0x041204B0, 0x040904B0} << QStringList{u"040904B0"_s, u"041204B0"_s}
        << u"041204B0"_s;
    // Keys are compared as numbers, so b0 and B0 are the same code page.
    QTest::newRow("key in lower case")
        << QList<quint32>{0x041204B0} << QStringList{u"040904b0"_s, u"041204b0"_s} << u"041204b0"_s;
    QTest::newRow("no table for it: US English, Unicode")
        << QList<quint32>{0x041203B5} << QStringList{u"041204E4"_s, u"040904E4"_s, u"040904B0"_s}
        << u"040904B0"_s;
    QTest::newRow("then US English, Western")
        << QList<quint32>{0x041203B5} << QStringList{u"04090000"_s, u"040904E4"_s} << u"040904E4"_s;
    QTest::newRow("then US English, no code page")
        << QList<quint32>{0x041203B5} << QStringList{u"041204E4"_s, u"04090000"_s} << u"04090000"_s;
    QTest::newRow("then the first table")
        << QList<quint32>{0x040904B0} << QStringList{u"041204E4"_s, u"041104B0"_s} << u"041204E4"_s;
    // The second translation, 0x041204B0, has a table, and it even comes first; the US English one
    // is still taken.
    QTest::newRow("second translation is no fallback")
        << QList<quint32>{0x041104B0, 0x041204B0} << QStringList{u"041204B0"_s, u"040904E4"_s}
        << u"040904E4"_s;
    QTest::newRow("no translation: US English")
        << QList<quint32>{} << QStringList{u"041204B0"_s, u"040904B0"_s} << u"040904B0"_s;
    QTest::newRow("no translation: the first table")
        << QList<quint32>{} << QStringList{u"041204B0"_s} << u"041204B0"_s;
    QTest::newRow("no table at all") << QList<quint32>{0x040904B0} << QStringList{} << QString();
}

void TestFileVersion::choosesStringTable()
{
    QFETCH(QList<quint32>, translations);
    QFETCH(QStringList, tables);
    QList<QByteArray> tableBlocks;
    // Each table holds its own key as the company name, so the value found tells which table was
    // chosen.
    for (const QString &key : tables)
        tableBlocks.append(StringTable(key, {Text(u"CompanyName", key)}));
    QList<QByteArray> children{StringFileInfo(tableBlocks)};
    // Without translations the whole VarFileInfo block is left out, rather than written with an
    // empty list.
    if (!translations.isEmpty())
        children.append(VarFileInfo(translations));

    const std::optional<VersionInfo> info = ParseVersionInfo(Root(children));
    QVERIFY(info);
    QCOMPARE(info->translations, translations);
    const qsizetype index = ChooseStringTable(*info);
    // With no table the index is negative, and the empty text matches the row that expects none.
    QTEST(index < 0 ? QString() : info->tables[index].Find(u"CompanyName"), "chosen");
}

void TestFileVersion::samplePcHoldsTheBuiltFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("built");
    QTest::newRow("garamword") << u"Program Files (x86)/Garam Soft/Garam Word/garamword.exe"_s
                               << u"garamword.exe"_s;
    QTest::newRow("nwpaint") << u"Program Files/Northwind/Paint/nwpaint.exe"_s << u"nwpaint.exe"_s;
    // The same bytes as nwpaint.exe under another name, which gives the sample PC a file whose
    // name differs from the original file name stored in it.
    QTest::newRow("paint_old") << u"Program Files/Northwind/Paint/old/paint_old.exe"_s << u"nwpaint.exe"_s;
    QTest::newRow("bfcad") << u"Program Files/Bluefin/CAD/bfcad.exe"_s << u"bfcad.exe"_s;
    QTest::newRow("bfcore") << u"Program Files/Bluefin/CAD/bfcore.dll"_s << u"bfcore.dll"_s;
    QTest::newRow("orchid") << u"Program Files (x86)/Orchid/Orchid Office Suite/orchid.exe"_s
                            << u"orchid.exe"_s;
    QTest::newRow("pebblezip") << u"Program Files (x86)/Pebble/pebblezip.exe"_s << u"pebblezip.exe"_s;
    QTest::newRow("plainutil") << u"Tools/plainutil.exe"_s << u"plainutil.exe"_s;
}

// The sample PC keeps copies, not links to the built files, as far as this check can tell: when a
// sample is built anew with other bytes, its copy has to be replaced too.
void TestFileVersion::samplePcHoldsTheBuiltFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, built);
    QFile placed(QStringLiteral(QMK_SOURCE_DIR "/sample/pc/drive_c/") + path);
    QVERIFY2(placed.open(QIODevice::ReadOnly), qPrintable(placed.fileName()));
    QVERIFY(placed.readAll() == ReadSample(built));
}

QTEST_GUILESS_MAIN(TestFileVersion)
#include "test_file_version.moc"
