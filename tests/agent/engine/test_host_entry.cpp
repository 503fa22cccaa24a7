/*
 * Checks how a host file or folder becomes a FolderEntry with Windows attributes, size and times.
 * ParseDosAttributes is tested alone on byte values, some built by sambaValue in the layout Samba
 * stores. The other tests create real files, store such a value with setDosAttributes where one is
 * needed, and read the result back through ReadHostEntry. The test that depends on the stored
 * value is skipped where the file system refuses user extended attributes.
 */
#include "agent/engine/system/dos_attributes.h"
#include "agent/engine/system/host_entry.h"
#include "tests/support/fixture_tree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace Qt::StringLiterals;

namespace {

// Samba's binary form: the text with its zero, the version, the version again, then the record.
QByteArray sambaValue(const QByteArray &text, quint16 version, quint32 first, quint32 second)
{
    // Padding is counted from the start of the value. "0x20" and its zero take 5 bytes, so the
    // versions land at 6 and 8, the three numbers at 12, 16 and 20, and the value ends at 24
    // bytes.
    QByteArray value = text + '\0';
    const auto pad = [&value](int alignment) {
        while (value.size() % alignment)
            value.append('\0');
    };
    // The bytes are copied as the machine holds them, low byte first on x86.
    const auto word = [&value](quint16 number) { value.append(reinterpret_cast<const char *>(&number), 2); };
    const auto dword = [&value](quint32 number) { value.append(reinterpret_cast<const char *>(&number), 4); };
    pad(2);
    word(version);
    pad(4);
    word(version);
    pad(4);
    dword(first);
    dword(second);
    dword(0);
    return value;
}

// Flags of 0 create the attribute or replace it, so one path can be given a new value later in a
// test. False means the file system did not store it.
bool setDosAttributes(const QString &path, const QByteArray &value)
{
    return setxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", value.constData(),
                    static_cast<size_t>(value.size()), 0)
           == 0;
}

} // namespace

class TestHostEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesDosAttributes_data();
    void parsesDosAttributes();
    void attributesOfAFileWithDosAttributes();
    void attributesWithoutDosAttributes();
    void sizeAndTimes();
    void devicesAndMissingFilesGiveNothing();
};

void TestHostEntry::parsesDosAttributes_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("attributes"); // -1: none

    QTest::newRow("Wine's text") << QByteArray("0x22") << 0x22;
    // The explicit length keeps the final zero, which a plain literal would lose.
    QTest::newRow("text with its zero") << QByteArray("0x6\0", 4) << 0x6;
    QTest::newRow("upper-case hex") << QByteArray("0X1A") << 0x1a;
    // In the record rows the number that must not be chosen differs from the expected one, so
    // picking the wrong field fails: here 0x99 would show up instead of 0x4.
    QTest::newRow("Samba record 1: first word") << sambaValue("0x20", 1, 0x4, 0x99) << 0x4;
    QTest::newRow("Samba record 2: second word") << sambaValue("0x20", 2, 0x99, 0x2) << 0x2;
    // In this version the first number tells whether the second holds: 0x1 lets 0x100 through,
    // while 0x0 in the next row falls back to the text.
    QTest::newRow("Samba record 4 marked valid") << sambaValue("0x20", 4, 0x1, 0x100) << 0x100;
    QTest::newRow("Samba record 4 not valid: the text") << sambaValue("0x20", 4, 0x0, 0x100) << 0x20;
    QTest::newRow("Samba record with empty text") << sambaValue("", 5, 0x1, 0x800) << 0x800;
    QTest::newRow("unknown record version: the text") << sambaValue("0x21", 9, 0x1, 0x4) << 0x21;
    // 10 bytes keep the text and both versions but end before the first number at 12, so only the
    // text can be used.
    QTest::newRow("record cut short: the text") << sambaValue("0x20", 4, 0x1, 0x4).left(10) << 0x20;
    QTest::newRow("not hex") << QByteArray("hidden") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestHostEntry::parsesDosAttributes()
{
    QFETCH(QByteArray, value);
    QFETCH(int, attributes);
    const std::optional<quint32> parsed = ParseDosAttributes(value);
    // Checked before the value is read: -1 expects no result at all, which differs from a parsed
    // 0.
    QCOMPARE(parsed.has_value(), attributes >= 0);
    if (parsed)
        QCOMPARE(*parsed, quint32(attributes));
}

// 0x926 is 0x800 + 0x100 + 0x20 + 0x4 + 0x2. The stored value supplies the attributes, but the
// folder bit comes from the file system alone, which the second half tests in both directions.
void TestHostEntry::attributesOfAFileWithDosAttributes()
{
    QTemporaryDir dir;
    const QString path = WriteFixtureFile(dir.filePath(u"pagefile.sys"_s), "x");
    if (!setDosAttributes(path, "0x926")) // system, hidden, archive, temporary, compressed
        QSKIP("this file system keeps no user extended attributes");

    const std::optional<FolderEntry> entry = ReadHostEntry(path);
    QVERIFY(entry);
    for (const quint32 attribute :
         {kFileAttributeSystem, kFileAttributeHidden, kFileAttributeTemporary, kFileAttributeCompressed})
        QVERIFY(entry->HasAttribute(attribute));
    QVERIFY(!entry->IsFolder());

    // The file system decides what is a folder, whatever the attribute says.
    QVERIFY(setDosAttributes(dir.path(), "0x4"));
    const std::optional<FolderEntry> folder = ReadHostEntry(dir.path());
    QVERIFY(folder);
    // The stored 0x4 gains the folder bit 0x10, and the exact comparison rules out an added
    // archive bit.
    QCOMPARE(folder->attributes, kFileAttributeSystem | kFileAttributeDirectory);
    // The reverse case: 0x10 claims a folder, but the path is a regular file and stays one.
    QVERIFY(setDosAttributes(path, "0x10"));
    QVERIFY(!ReadHostEntry(path)->IsFolder());
}

// With no stored value the attributes are derived: archive for a regular file, hidden from a
// leading dot, read-only from missing write permission, reparse point from a link.
void TestHostEntry::attributesWithoutDosAttributes()
{
    QTemporaryDir dir;
    const std::optional<FolderEntry> plain =
        ReadHostEntry(WriteFixtureFile(dir.filePath(u"plain.exe"_s), "x"));
    QVERIFY(plain);
    QCOMPARE(plain->attributes, kFileAttributeArchive);

    const std::optional<FolderEntry> dotted =
        ReadHostEntry(WriteFixtureFile(dir.filePath(u".profile"_s), "x"));
    QVERIFY(dotted && dotted->HasAttribute(kFileAttributeHidden));

    const QString readOnlyPath = WriteFixtureFile(dir.filePath(u"readonly.txt"_s), "x");
    QVERIFY(QFile::setPermissions(readOnlyPath, QFile::ReadOwner));
    QVERIFY(ReadHostEntry(readOnlyPath)->HasAttribute(kFileAttributeReadOnly));

    // The relative target is looked up from the link's own folder. The entry has the target's
    // archive bit plus the mark of a link.
    QVERIFY(QFile::link(u"plain.exe"_s, dir.filePath(u"link.exe"_s)));
    const std::optional<FolderEntry> link = ReadHostEntry(dir.filePath(u"link.exe"_s));
    QVERIFY(link);
    QCOMPARE(link->attributes, kFileAttributeArchive | kFileAttributeReparsePoint);
}

void TestHostEntry::sizeAndTimes()
{
    QTemporaryDir dir;
    const QString path = WriteFixtureFile(dir.filePath(u"data.bin"_s), QByteArray(1234, 'x'));
    const std::time_t accessed = 1'600'000'000;
    const std::time_t written = 1'650'000'000;
    // utimensat takes the access time first and the write time second; swapping them would swap
    // the two results below.
    const timespec times[2] = {{accessed, 0}, {written, 0}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);

    const std::optional<FolderEntry> entry = ReadHostEntry(path);
    QVERIFY(entry);
    QCOMPARE(entry->size, 1234);
    QCOMPARE(entry->lastAccessTime, accessed);
    QCOMPARE(entry->lastWriteTime, written);
    // Without a birth time the creation time is the last write time.
    QCOMPARE(entry->CreationTime(), entry->birthTime.value_or(written));
    // utimensat cannot set the birth time, so it stays at the moment the test made the file, which
    // is later than the written time of 1'650'000'000.
    if (entry->birthTime)
        QVERIFY(*entry->birthTime > written);
    // A folder reports size 0, whatever size the host keeps for the directory itself.
    QCOMPARE(ReadHostEntry(dir.path())->size, 0);
}

// Three ways to get no entry: a device that exists, a name that does not, and a link whose target
// is missing, since a link is followed to what it points at.
void TestHostEntry::devicesAndMissingFilesGiveNothing()
{
    QCOMPARE(ReadHostEntry(u"/dev/null"_s).has_value(), false);
    QTemporaryDir dir;
    QCOMPARE(ReadHostEntry(dir.filePath(u"missing"_s)).has_value(), false);
    QVERIFY(QFile::link(u"missing"_s, dir.filePath(u"dangling"_s)));
    QCOMPARE(ReadHostEntry(dir.filePath(u"dangling"_s)).has_value(), false);
}

QTEST_GUILESS_MAIN(TestHostEntry)
#include "test_host_entry.moc"
