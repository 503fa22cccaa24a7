/*
 * Builds small compound files in memory, opens them through the StructuredStorage reader and
 * compares what comes back with the bytes that went in. BuildCompoundFile makes an intact file,
 * and Patch overwrites single fields of it to produce the damaged ones. Damage to the file's own
 * tables must refuse the whole file, while damage to one stream must refuse that stream alone and
 * leave its neighbours readable. The data functions pair the bytes with the exact error text, so a
 * file refused for a different reason also fails the test.
 */
#include "agent/engine/compound/structured_storage.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/fixture_tree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <stdexcept>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace StructuredStorage;

namespace {

// The FAT value that ends a chain. Written over a link in mid-chain, it cuts off the rest of the
// stream.
constexpr quint32 kEndOfChain = 0xFFFFFFFEu;

// Bytes that differ at nearly every position, so that a misplaced sector shows.
QByteArray patternBytes(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes and would make all 512-byte sectors equal. The i / 251
    // term shifts them: byte 0 is seed, and byte 512 is 3584 + 2 + seed, which is seed + 2 in the
    // low eight bits.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251 + seed) & 0xFF);
    return bytes;
}

// "FileHeader" (mini stream) and "BodyText" with "Section0" (sectionSize bytes) and "Section1".
QByteArray documentLike(qsizetype sectionSize, unsigned sectorSize = 512)
{
    // The slash in a path makes a storage with the stream inside. Section0 lies in the mini stream
    // below 4096 bytes and in regular sectors from there on; the other two are small enough to
    // stay in the mini stream at any sectorSize.
    return BuildCompoundFile({{u"FileHeader"_s, patternBytes(100, 1)},
                              {u"BodyText/Section0"_s, patternBytes(sectionSize, 2)},
                              {u"BodyText/Section1"_s, patternBytes(300, 3)}},
                             sectorSize);
}

// Hand damage: the fields of a file as the format lays them out, patched in place.
class Patch
{
public:
    explicit Patch(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // The header stores the size as a power of two: 9 gives 512 bytes, 12 gives 4096.
    quint32 SectorSize() const { return 1u << Get16(30); }
    // The header takes up the room of one sector, so sector 0 starts one sector into the file;
    // with 512-byte sectors, sector 3 starts at 4 * 512 = 2048.
    qsizetype SectorOffset(quint32 sector) const { return qsizetype(sector + 1) * SectorSize(); }
    qsizetype FatEntryOffset(quint32 sector) const
    {
        // Only the FAT sectors that the header lists: enough for the small fixtures.
        const quint32 perSector = SectorSize() / 4;
        // The header lists FAT sectors from byte 76, four bytes each. With 512-byte sectors a FAT
        // sector holds 128 entries, so sector 130 is found through the second listed one (byte
        // 80), at its entry 2, 8 bytes in. The list ends after 109 FAT sectors, so sector must be
        // below 109 * 128 = 13952.
        return SectorOffset(Get32(76 + 4 * qsizetype(sector / perSector)))
               + 4 * qsizetype(sector % perSector);
    }
    // The directory entry called name, found by its stored UTF-16 name and aligned to an entry.
    qsizetype EntryOffset(const QString &name) const
    {
        // utf16() gives code units in the byte order of the host, which matches the file on a
        // little-endian machine. The two zero bytes appended are the terminator, which the stored
        // length counts too: "Section0" is 8 * 2 + 2 = 18.
        QByteArray stored(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
        stored.append(2, '\0');
        // The same bytes may turn up inside other data. A hit counts when it starts on a 128-byte
        // entry boundary and the length field at byte 64 of that entry agrees; otherwise the
        // search goes on one byte further.
        for (qsizetype at = m_bytes.indexOf(stored); at >= 0; at = m_bytes.indexOf(stored, at + 1))
            if (at % 128 == 0 && Get16(at + 64) == stored.size())
                return at;
        // A name that is not there is a mistake in the test itself, so the process ends instead of
        // patching a wrong place.
        qFatal("no directory entry %s", qPrintable(name));
    }
    qsizetype StartSectorOffset(const QString &name) const { return EntryOffset(name) + 116; }
    // The low half of a 64-bit size; the high half follows four bytes later. In the root entry it
    // is the length of the mini stream.
    qsizetype SizeOffset(const QString &name) const { return EntryOffset(name) + 120; }
    qsizetype ChildOffset(const QString &name) const { return EntryOffset(name) + 76; }

    quint16 Get16(qsizetype at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }
    quint32 Get32(qsizetype at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }
    // The setters return the object, so that one row can copy, patch and take the bytes in a
    // single expression. The offset is not checked against the length of the file.
    Patch &Set16(qsizetype at, quint16 value)
    {
        qToLittleEndian(value, m_bytes.data() + at);
        return *this;
    }
    Patch &Set32(qsizetype at, quint32 value)
    {
        qToLittleEndian(value, m_bytes.data() + at);
        return *this;
    }
    QByteArray Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

std::unique_ptr<Stream> openSection(const Storage &root, const QString &name, QString *error = nullptr)
{
    // body is destroyed on return, so the stream must work without the storage it came from. error
    // is filled for the stream alone: when BodyText itself does not open, the result is null and
    // error stays as it was.
    const std::unique_ptr<Storage> body = root.OpenStorage(u"BodyText"_s);
    return body ? body->OpenStream(name, error) : nullptr;
}

// A file whose FAT needs two DIFAT sectors besides the header's 109 entries (512-byte sectors).
QByteArray twoDifatSectors()
{
    // 16 MiB are 32768 sectors of 512 bytes and need at least 256 FAT sectors. Past the 109 in the
    // header at least 147 remain, more than the 127 that one DIFAT sector lists. The bytes are
    // built once and shared by the rows that use them.
    static const QByteArray bytes = BuildCompoundFile({{u"Big"_s, patternBytes(16 << 20, 4)}});
    return bytes;
}

} // namespace

class TestCompoundFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsStreamsOfEverySize_data();
    void readsStreamsOfEverySize();
    void readsInPiecesAcrossSectors();
    void findsChildrenByNameWithoutRegardToCase();
    void refusesLongNames();
    void closedStorageKeepsItsStreams();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesDamagedStreams_data();
    void refusesDamagedStreams();
    void versionDecidesTheWidthOfSizes();
    void opensRegularFilesOnly();
    void fileShrinkingAfterOpenFailsTheRead();
};

void TestCompoundFile::readsStreamsOfEverySize_data()
{
    QTest::addColumn<unsigned>("sectorSize");
    QTest::addColumn<qsizetype>("size");

    // For the largest size, 7 MiB in 512-byte sectors are 14336 sectors, hence at least 112 FAT
    // sectors. With 4096-byte sectors the same stream has 1792 sectors, and two FAT sectors are
    // enough for it.
    for (const unsigned sectorSize : {512u, 4096u}) {
        // Empty, inside the mini stream, at the cutoff, across sectors, past the 109 FAT sectors
        // that the header lists on its own (512-byte sectors: a DIFAT sector is needed).
        for (const qsizetype size : {0, 1, 63, 64, 4095, 4096, 4097, 70000, 7 << 20})
            QTest::addRow("%u-byte sectors, %lld bytes", sectorSize, static_cast<long long>(size))
                << sectorSize << size;
    }
}

void TestCompoundFile::readsStreamsOfEverySize()
{
    QFETCH(unsigned, sectorSize);
    QFETCH(qsizetype, size);

    QTemporaryDir dir;
    // Goes through a real file, unlike most tests here, which open the bytes directly.
    const QString path = WriteFixtureFile(dir.filePath(u"doc.hwp"_s), documentLike(size, sectorSize));
    QString error;
    const std::unique_ptr<Storage> root = OpenCompoundFile(path, &error);
    QVERIFY2(root, qPrintable(error));
    const std::unique_ptr<Stream> header = root->OpenStream(u"FileHeader"_s);
    QVERIFY(header);
    QCOMPARE(header->ReadAll(), patternBytes(100, 1));
    const std::unique_ptr<Stream> section = openSection(*root, u"Section0"_s);
    QVERIFY(section);
    QCOMPARE(section->Size(), quint32(size));
    QCOMPARE(section->Size64(), quint64(size));
    QCOMPARE(section->ReadAll(), patternBytes(size, 2));
    // The stream stored after the one of varying size must be found and read correctly for each
    // size.
    const std::unique_ptr<Stream> next = openSection(*root, u"Section1"_s);
    QVERIFY(next);
    QCOMPARE(next->ReadAll(), patternBytes(300, 3));
}

void TestCompoundFile::readsInPiecesAcrossSectors()
{
    // One stream in the mini stream, one in regular sectors; pieces that end inside sectors.
    for (const qsizetype size : {3000, 70000}) {
        const std::unique_ptr<Storage> root = OpenCompoundFileBytes(documentLike(size));
        QVERIFY(root);
        const std::unique_ptr<Stream> section = openSection(*root, u"Section0"_s);
        QVERIFY(section);
        QByteArray whole;
        char piece[1000];
        quint32 read = 0;
        do {
            // Reaching the end is no error: Read returns kOk and reports fewer bytes than asked
            // for. Both sizes are multiples of 1000, so the loop ends on a read of 0 bytes: after
            // 3 full pieces for 3000 and 70 for 70000.
            QCOMPARE(section->Read(piece, sizeof piece, &read), kOk);
            whole.append(piece, read);
        } while (read == sizeof piece);
        QCOMPARE(whole, patternBytes(size, 2));
        // Reading again at the end gives the same answer, not an error.
        QCOMPARE(section->Read(piece, sizeof piece, &read), kOk);
        QCOMPARE(read, 0u);
    }
}

void TestCompoundFile::findsChildrenByNameWithoutRegardToCase()
{
    // Enough children for a tree of several levels, all reachable by name.
    std::vector<CompoundFileEntry> entries;
    entries.reserve(41);
    for (int i = 0; i < 40; ++i)
        entries.push_back({u"Folder/Stream%1"_s.arg(i), patternBytes(10 + i, i)});
    // The third field makes this entry a storage without children instead of a stream.
    entries.push_back({u"Folder/Empty"_s, {}, true});
    const std::unique_ptr<Storage> root = OpenCompoundFileBytes(BuildCompoundFile(entries));
    QVERIFY(root);

    const std::unique_ptr<Storage> folder = root->OpenStorage(u"fOLDER"_s);
    QVERIFY(folder);
    for (int i = 0; i < 40; ++i) {
        const std::unique_ptr<Stream> stream = folder->OpenStream(u"STREAM%1"_s.arg(i));
        QVERIFY(stream);
        QCOMPARE(stream->ReadAll(), patternBytes(10 + i, i));
    }
    // The 40 streams and the one empty storage.
    QCOMPARE(folder->ChildNames().size(), 41u);
    QVERIFY(folder->OpenStorage(u"empty"_s));
    // The other kind, or no such child: none.
    QVERIFY(!folder->OpenStream(u"Empty"_s));
    // The kind must match as well as the name, and the lookup covers direct children alone:
    // Stream0 exists, but below Folder and not below the root.
    QVERIFY(!root->OpenStream(u"Folder"_s));
    QVERIFY(!folder->OpenStream(u"Stream40"_s));
    QVERIFY(!root->OpenStream(u"Stream0"_s));
}

void TestCompoundFile::refusesLongNames()
{
    const std::unique_ptr<Storage> root = OpenCompoundFileBytes(documentLike(10));
    QVERIFY(root);
    // 31 characters are the longest name allowed. Such a name is looked up and simply not found,
    // while one character more is an error of the caller and throws.
    QVERIFY(!root->OpenStream(QString(31, u'x')));
    try {
        root->OpenStorage(QString(32, u'x'));
        QFAIL("a 32-character name was accepted");
    } catch (const std::length_error &error) {
        QCOMPARE(error.what(), "structured directory and file names must be less than 32 characters");
    }
}

void TestCompoundFile::closedStorageKeepsItsStreams()
{
    std::unique_ptr<Storage> root = OpenCompoundFileBytes(documentLike(5000));
    QVERIFY(root);
    std::unique_ptr<Stream> header = root->OpenStream(u"FileHeader"_s);
    std::unique_ptr<Storage> body = root->OpenStorage(u"BodyText"_s);
    // Close() stops the root from opening anything more, but what was opened before goes on
    // working, even after the root is destroyed. body can still open a stream that nobody had
    // opened until then, so the children must keep the file's data alive themselves.
    root->Close();
    QVERIFY(!root->OpenStream(u"FileHeader"_s));
    root.reset();
    QCOMPARE(header->ReadAll(), patternBytes(100, 1));
    const std::unique_ptr<Stream> section = body->OpenStream(u"Section0"_s);
    QVERIFY(section);
    QCOMPARE(section->ReadAll(), patternBytes(5000, 2));
}

void TestCompoundFile::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray good = documentLike(70000);
    // This copy stays undamaged and serves to find offsets. Each row patches a fresh copy of good,
    // so that damage does not add up from row to row.
    const Patch file(good);
    const quint32 directory = file.Get32(48);

    QTest::newRow("truncated header") << good.left(300) << u"truncated header"_s;
    // Long enough for a whole header, so the refusal comes from the content and not from the
    // length.
    QTest::newRow("not a compound file") << QByteArray(1024, 'x') << u"not a compound file"_s;
    QTest::newRow("version 4 with 512-byte sectors")
        << Patch(good).Set16(26, 4).Bytes() << u"unsupported version or sector size"_s;
    QTest::newRow("more FAT sectors than the file has")
        << Patch(good).Set32(44, 0xFFFFFFFFu).Bytes() << u"sector count beyond the file"_s;
    QTest::newRow("FAT sector beyond the file")
        << Patch(good).Set32(76, 0x00FFFFFFu).Bytes() << u"FAT sector beyond the file"_s;
    QTest::newRow("directory sector beyond the file")
        << Patch(good).Set32(48, 0x00FFFFFFu).Bytes() << u"sector index beyond the file"_s;
    // The FAT entry of the first directory sector names that same sector as its successor.
    QTest::newRow("directory chain loops")
        << Patch(good).Set32(file.FatEntryOffset(directory), directory).Bytes() << u"sector chain loops"_s;
    // Entry 0 is the root, so descending into BodyText would lead back to the top of the tree.
    QTest::newRow("storage's child is the root")
        << Patch(good).Set32(file.ChildOffset(u"BodyText"_s), 0).Bytes() << u"directory tree loops"_s;
    QTest::newRow("child beyond the directory")
        << Patch(good).Set32(file.ChildOffset(u"BodyText"_s), 1000).Bytes()
        << u"directory entry beyond the directory"_s;
    // The mini stream holds just 100 and 300 bytes of content, and the chain of sectors behind it
    // is far shorter than the 1 MiB now claimed.
    QTest::newRow("mini stream beyond its container")
        << Patch(good).Set32(file.SizeOffset(u"Root Entry"_s), 1 << 20).Bytes()
        << u"mini stream beyond its container"_s;

    // The first DIFAT sector links itself.
    Patch difat(twoDifatSectors());
    // The two rows below rest on there being exactly two DIFAT sectors.
    QCOMPARE(difat.Get32(72), 2u);
    const quint32 first = difat.Get32(68);
    // The last four bytes of a DIFAT sector link to the next one. With 512-byte sectors that is
    // byte 508, after 127 entries.
    QTest::newRow("DIFAT chain loops")
        << difat.Set32(difat.SectorOffset(first) + difat.SectorSize() - 4, first).Bytes()
        << u"DIFAT chain loops"_s;
    // The header now admits one DIFAT sector, though the FAT sector count still needs the entries
    // of the second.
    QTest::newRow("DIFAT shorter than the FAT")
        << Patch(twoDifatSectors()).Set32(72, 1).Bytes() << u"DIFAT shorter than the FAT"_s;
}

void TestCompoundFile::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QString reason;
    // The refusal comes when the file is opened, before a stream is asked for.
    QVERIFY(!OpenCompoundFileBytes(bytes, &reason));
    QCOMPARE(reason, error);
}

void TestCompoundFile::refusesDamagedStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QString>("error");

    // Section0 lies in regular sectors, Section1 in the mini stream; the damage is to one of them
    // alone, and the rest of the file stays readable.
    const QByteArray good = documentLike(70000);
    const Patch file(good);
    const quint32 start = file.Get32(file.StartSectorOffset(u"Section0"_s));
    const QString regular = u"Section0"_s;
    const QString mini = u"Section1"_s;

    // Counts on the builder laying Section0 in consecutive sectors: start + 3 is then the fourth
    // of the 137 sectors that 70000 bytes need. The chain runs back to its start from there, or in
    // the next row ends after 4 * 512 = 2048 bytes.
    QTest::newRow("sector chain loops") << Patch(good).Set32(file.FatEntryOffset(start + 3), start).Bytes()
                                        << regular << u"sector chain loops"_s;
    QTest::newRow("chain ends early")
        << Patch(good).Set32(file.FatEntryOffset(start + 3), kEndOfChain).Bytes() << regular
        << u"stream size beyond its sector chain"_s;
    QTest::newRow("start sector beyond the file")
        << Patch(good).Set32(file.StartSectorOffset(regular), 0x00FFFFF0u).Bytes() << regular
        << u"sector index beyond the file"_s;
    QTest::newRow("size beyond the file") << Patch(good).Set32(file.SizeOffset(regular), 0x7FFFFFF0u).Bytes()
                                          << regular << u"stream size beyond its sector chain"_s;
    // A sector of a few bytes appended to the file and put at the start of the chain.
    Patch partial(good + QByteArray(200, 'z'));
    // The appended bytes begin where good ends, and the header's room is taken off the index. If
    // good had 10240 bytes, this would be 20 - 1 = 19, and SectorOffset(19) is 10240 again.
    const auto appended = static_cast<quint32>(good.size() / partial.SectorSize() - 1);
    // The new sector leads into the old chain, which makes the chain one sector longer than the
    // size needs. The length check therefore passes, and what refuses the stream is the first
    // sector, with 200 bytes in the file instead of 512.
    partial.Set32(partial.FatEntryOffset(appended), start)
        .Set32(partial.StartSectorOffset(regular), appended);
    QTest::newRow("sector partly beyond the end of the file")
        << partial.Bytes() << regular << u"stream beyond the end of the file"_s;
    // Mini sectors are 64 bytes, so index 5000 would lie 320000 bytes into a mini stream of a few
    // hundred.
    QTest::newRow("mini sector beyond the mini stream")
        << Patch(good).Set32(file.StartSectorOffset(mini), 5000).Bytes() << mini
        << u"mini sector index beyond the mini stream"_s;
    // 4000 stays below the cutoff of 4096, so the stream is still looked for in the mini stream.
    // It would need 63 mini sectors, but 300 bytes were given 5.
    QTest::newRow("mini stream size beyond its chain")
        << Patch(good).Set32(file.SizeOffset(mini), 4000).Bytes() << mini
        << u"stream size beyond its sector chain"_s;
}

void TestCompoundFile::refusesDamagedStreams()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, stream);
    QFETCH(QString, error);

    QString reason;
    const std::unique_ptr<Storage> root = OpenCompoundFileBytes(bytes, &reason);
    QVERIFY2(root, qPrintable(reason));
    // The file opens, and the damage shows when the stream is opened, not at its first read.
    QVERIFY(!openSection(*root, stream, &reason));
    QCOMPARE(reason, error);
    const std::unique_ptr<Stream> header = root->OpenStream(u"FileHeader"_s);
    QVERIFY(header);
    QCOMPARE(header->ReadAll(), patternBytes(100, 1));
}

void TestCompoundFile::versionDecidesTheWidthOfSizes()
{
    // Before version 4 the high half of a size is left over from elsewhere and ignored; from
    // version 4 on it counts, and a size beyond the file refuses the stream.
    for (const unsigned sectorSize : {512u, 4096u}) {
        Patch file(documentLike(70000, sectorSize));
        // Sets the high half, so that the full size reads as 4 GiB + 70000. The builder's 512-byte
        // files count as before version 4, its 4096-byte files as version 4.
        file.Set32(file.SizeOffset(u"Section0"_s) + 4, 1);
        const std::unique_ptr<Storage> root = OpenCompoundFileBytes(file.Bytes());
        QVERIFY(root);
        const std::unique_ptr<Stream> section = openSection(*root, u"Section0"_s);
        if (sectorSize == 512) {
            QVERIFY(section);
            QCOMPARE(section->ReadAll(), patternBytes(70000, 2));
        } else {
            QVERIFY(!section);
        }
    }
}

void TestCompoundFile::opensRegularFilesOnly()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe.hwp"_s);
    // A pipe without a writer would block a plain open for reading, so the kind of file has to be
    // found out without waiting on it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &path : {dir.path(), pipe, dir.filePath(u"missing.hwp"_s)}) {
        QString error;
        QVERIFY(!OpenCompoundFile(path, &error));
        QCOMPARE(error, u"not a readable regular file"_s);
    }
}

void TestCompoundFile::fileShrinkingAfterOpenFailsTheRead()
{
    QTemporaryDir dir;
    const QByteArray bytes = documentLike(70000);
    const QString path = WriteFixtureFile(dir.filePath(u"doc.hwp"_s), bytes);
    const std::unique_ptr<Storage> root = OpenCompoundFile(path);
    QVERIFY(root);
    const std::unique_ptr<Stream> section = openSection(*root, u"Section0"_s);
    QVERIFY(section);
    // Shrunk after both opens, so their checks have passed against the full length. What is left
    // is the header and one sector, and ReadAll() must report the lack by throwing, not by
    // returning short or stale bytes.
    QVERIFY(QFile::resize(path, 1024));
    try {
        section->ReadAll();
        QFAIL("a read beyond the end of the shrunken file succeeded");
    } catch (const ComException &error) {
        QCOMPARE(error.Result(), kReadFault);
    }
}

QTEST_GUILESS_MAIN(TestCompoundFile)
#include "test_compound_file.moc"
