#include "agent/engine/compound/structured_storage.h"
#include "tests/support/compound_file_writer.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace StructuredStorage;

namespace {

// Bytes that differ at every position, so that a misplaced sector shows.
QByteArray patternBytes(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251 + seed) & 0xFF);
    return bytes;
}

QByteArray readWhole(Stream &stream)
{
    return stream.ReadAll();
}

} // namespace

class TestCompoundFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsStreamsOfEverySize_data();
    void readsStreamsOfEverySize();
};

void TestCompoundFile::readsStreamsOfEverySize_data()
{
    QTest::addColumn<unsigned>("sectorSize");
    QTest::addColumn<qsizetype>("size");

    for (const unsigned sectorSize : {512u, 4096u}) {
        // Empty, inside the mini stream, at the cutoff, across sectors, past the 109 FAT sectors
        // that the header lists on its own (512-byte sectors: a DIFAT sector is needed).
        for (const qsizetype size : {0, 1, 63, 64, 4095, 4096, 4097, 70000, 7 << 20})
            QTest::addRow("%u-byte sectors, %lld bytes", sectorSize, static_cast<long long>(size)) << sectorSize << size;
    }
}

void TestCompoundFile::readsStreamsOfEverySize()
{
    QFETCH(unsigned, sectorSize);
    QFETCH(qsizetype, size);

    const QByteArray small = patternBytes(100, 1);
    const QByteArray bytes = patternBytes(size, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"doc.hwp"_s);
    QVERIFY(WriteCompoundFile(path,
                              {{u"FileHeader"_s, small}, {u"BodyText/Section0"_s, bytes}, {u"BodyText/Section1"_s, small}},
                              sectorSize));

    QString error;
    const std::unique_ptr<Storage> root = OpenCompoundFile(path, &error);
    QVERIFY2(root, qPrintable(error));
    const std::unique_ptr<Stream> header = root->OpenStream(u"FileHeader"_s);
    QVERIFY(header);
    QCOMPARE(readWhole(*header), small);
    const std::unique_ptr<Storage> body = root->OpenStorage(u"BodyText"_s);
    QVERIFY(body);
    const std::unique_ptr<Stream> section = body->OpenStream(u"Section0"_s);
    QVERIFY(section);
    QCOMPARE(section->Size64(), quint64(size));
    QCOMPARE(readWhole(*section), bytes);
}

QTEST_GUILESS_MAIN(TestCompoundFile)
#include "test_compound_file.moc"
