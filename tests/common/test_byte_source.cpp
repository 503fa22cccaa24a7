/*
 * Checks byte sources that serve ranges of a file or of memory: a range is returned whole or not
 * at all, never shortened. A small file of numbered bytes is written afresh before each test, then
 * read through a source opened on either of two file classes. Some tests cut the file short behind
 * an open source. The windowed source, which reads ahead to save reads, is checked by counting the
 * reads that reach the source beneath it.
 */
#include "common/platform/regular_file.h"
#include "common/version/byte_source.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Below 256, so no byte value repeats in the file and a read from a wrong offset gives different
// bytes.
constexpr int kFileSize = 64;

// Byte i has the value i modulo 256, so in longer arrays the pattern repeats: bytes 0 and 256 are
// equal.
QByteArray Numbered(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

// The file at path opened as the reader of a version resource (RegularFile) or of a compound file
// (QFile) opens it, and a byte source on it; both stay open as long as the object.
class OpenSource
{
public:
    // When the file cannot be opened, no source is made and Source() returns null, so tests check
    // it first.
    OpenSource(const QString &path, bool throughQFile)
    {
        if (throughQFile) {
            m_file = std::make_unique<QFile>(path);
            if (m_file->open(QIODevice::ReadOnly))
                m_source = std::make_unique<FileByteSource>(*m_file);
        } else {
            m_regular = std::make_unique<RegularFile>(path);
            if (m_regular->IsOpen())
                m_source = std::make_unique<FileByteSource>(*m_regular);
        }
    }

    const FileByteSource *Source() const { return m_source.get(); }
    QFile *File() const { return m_file.get(); }

private:
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<RegularFile> m_regular;
    // Made on one of the two files above and declared after them, so it is destroyed before the
    // file it reads.
    std::unique_ptr<FileByteSource> m_source;
};

// Bytes in memory, counting the reads made of them.
class CountingSource final : public ByteSource
{
public:
    // The view does not own its bytes; the array behind it must outlive this object.
    explicit CountingSource(QByteArrayView bytes) : m_source(bytes) {}
    quint64 Size() const override { return m_source.Size(); }
    std::optional<QByteArray> Read(quint64 offset, quint32 length) const override
    {
        ++m_reads;
        return m_source.Read(offset, length);
    }
    int Reads() const { return m_reads; }

private:
    MemoryByteSource m_source;
    // Mutable because Read() is const in the interface but still has to count.
    mutable int m_reads = 0;
};

} // namespace

class TestByteSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsExactlyTheRangesInside_data();
    void readsExactlyTheRangesInside();
    void fileCutShortGivesFailedReadsNotShortOnes_data();
    void fileCutShortGivesFailedReadsNotShortOnes();
    void readsLeaveTheFileOffsetAlone();
    void windowServesNearbyReadsFromOneRead();
    void windowFallsBackToTheExactRangeOfAFileCutShort();

private:
    QString m_path;
    QTemporaryDir m_folder;
};

// Qt Test calls this before each test function and each of its data rows, so a file cut to half by
// one row is back to 64 bytes for the next.
void TestByteSource::init()
{
    QVERIFY(m_folder.isValid());
    m_path = m_folder.filePath(u"image.bin"_s);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(Numbered(kFileSize)), kFileSize);
}

void TestByteSource::readsExactlyTheRangesInside_data()
{
    QTest::addColumn<bool>("throughQFile");
    QTest::addColumn<quint64>("offset");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<bool>("inside");

    const quint64 end = kFileSize;
    // An empty range is inside at offset 64 but not at 65. The largest offset plus length 1 wraps
    // to 0 in 64 bits, so a check that simply adds the two and compares with the size would accept
    // it.
    const struct
    {
        const char *name;
        quint64 offset;
        quint32 length;
        bool inside;
    } ranges[] = {
        {"the whole file", 0, kFileSize, true},
        {"the last byte", end - 1, 1, true},
        {"nothing at the end", end, 0, true},
        {"one byte past the end", end - 1, 2, false},
        {"offset past the end", end + 1, 0, false},
        {"the largest length", 0, std::numeric_limits<quint32>::max(), false},
        {"the largest offset", std::numeric_limits<quint64>::max(), 1, false},
    };
    for (const bool throughQFile : {false, true}) {
        for (const auto &range : ranges) {
            QTest::addRow("%s, %s", throughQFile ? "QFile" : "RegularFile", range.name)
                << throughQFile << range.offset << range.length << range.inside;
        }
    }
}

void TestByteSource::readsExactlyTheRangesInside()
{
    QFETCH(bool, throughQFile);
    QFETCH(quint64, offset);
    QFETCH(quint32, length);
    QFETCH(bool, inside);

    const OpenSource open(m_path, throughQFile);
    QVERIFY(open.Source());
    QCOMPARE(open.Source()->Size(), quint64(kFileSize));
    const std::optional<QByteArray> bytes = open.Source()->Read(offset, length);
    QCOMPARE(bytes.has_value(), inside);
    if (inside)
        QCOMPARE(*bytes, Numbered(kFileSize).mid(qsizetype(offset), qsizetype(length)));
}

void TestByteSource::fileCutShortGivesFailedReadsNotShortOnes_data()
{
    QTest::addColumn<bool>("throughQFile");
    QTest::newRow("RegularFile") << false;
    QTest::newRow("QFile") << true;
}

// The size is the one the file had when the source was made; a range the file has lost since fails.
void TestByteSource::fileCutShortGivesFailedReadsNotShortOnes()
{
    QFETCH(bool, throughQFile);

    const OpenSource open(m_path, throughQFile);
    QVERIFY(open.Source());
    QVERIFY(QFile::resize(m_path, kFileSize / 2));
    QCOMPARE(open.Source()->Size(), quint64(kFileSize));
    QCOMPARE(open.Source()->Read(0, kFileSize / 2), std::optional(Numbered(kFileSize / 2)));
    // Bytes 28 to 35 are asked for and the file now ends at 32. The four that remain are not
    // returned, because a caller could not tell them from a full result.
    QCOMPARE(open.Source()->Read(kFileSize / 2 - 4, 8), std::nullopt);
    QCOMPARE(open.Source()->Read(kFileSize - 8, 8), std::nullopt);
}

void TestByteSource::readsLeaveTheFileOffsetAlone()
{
    const OpenSource open(m_path, true);
    QVERIFY(open.Source());
    // The source shares the QFile with other code that reads by position: after the source has
    // read at 40, the next plain read must still give bytes 10 and 11.
    QVERIFY(open.File()->seek(10));
    QCOMPARE(open.Source()->Read(40, 4), std::optional(Numbered(44).mid(40)));
    QCOMPARE(open.File()->read(2), Numbered(12).mid(10));
}

// Reads in the order a PE parser makes them: the headers, then a resource tree further on.
void TestByteSource::windowServesNearbyReadsFromOneRead()
{
    constexpr int size = 20000;
    const QByteArray bytes = Numbered(size);
    const CountingSource counted(bytes);
    const WindowedByteSource windowed(counted);
    // The first read fetches ahead: ranges up to 4096 need no other, but 4094 with length 4 ends
    // at 4098 and does. Going back to 100 costs a third read, so the earlier window is not kept.
    // The range past the end and the empty one at the end leave the count unchanged.
    const struct
    {
        quint64 offset;
        quint32 length;
        int readsAfter; // of the counted source, all reads so far
    } reads[] = {
        {0, 64, 1},   {128, 24, 1},   {200, 2000, 1}, {4094, 2, 1}, {4094, 4, 2}, {4104, 16, 2},
        {100, 10, 3}, {19990, 10, 4}, {19990, 11, 4}, {0, size, 5}, {size, 0, 5},
    };
    for (const auto &read : reads) {
        const bool inside = read.offset + read.length <= size;
        const std::optional<QByteArray> got = windowed.Read(read.offset, read.length);
        QCOMPARE(got.has_value(), inside);
        if (inside)
            QCOMPARE(*got, bytes.mid(qsizetype(read.offset), qsizetype(read.length)));
        QCOMPARE(counted.Reads(), read.readsAfter);
    }
}

void TestByteSource::windowFallsBackToTheExactRangeOfAFileCutShort()
{
    const OpenSource open(m_path, false);
    QVERIFY(open.Source());
    const WindowedByteSource windowed(*open.Source());
    // The source still reports 64 bytes, so a read ahead to that end fails. Bytes 4 to 11 remain
    // in the file and must come from a second try with the exact range, while 28 to 35 fail either
    // way.
    QVERIFY(QFile::resize(m_path, kFileSize / 2));
    QCOMPARE(windowed.Read(4, 8), std::optional(Numbered(12).mid(4)));
    QCOMPARE(windowed.Read(kFileSize / 2 - 4, 8), std::nullopt);
}

QTEST_GUILESS_MAIN(TestByteSource)
#include "test_byte_source.moc"
