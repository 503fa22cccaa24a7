/*
 * Checks that ReadWholeFile returns the exact bytes of a regular file, and no value for a pipe, a
 * folder, a missing path or a file over kReadWholeFileLimit. The write helper creates the regular
 * files in a temporary folder that the tests share.
 */
#include "agent/engine/hwp/read_whole_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestHwpReadWholeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRegularFiles_data();
    void readsRegularFiles();
    void refusesWhatIsNotReadWhole();

private:
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

QString TestHwpReadWholeFile::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void TestHwpReadWholeFile::readsRegularFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty file") << QByteArray();
    // The explicit 16 keeps the bytes after the embedded zero, where a C string would end.
    QTest::newRow("small file") << QByteArray("%PDF-1.4\n\0binary", 16);
    QTest::newRow("several megabytes") << QByteArray("0123456789abcdef").repeated(300000);
}

void TestHwpReadWholeFile::readsRegularFiles()
{
    QFETCH(QByteArray, bytes);

    const std::optional<QByteArray> read = ReadWholeFile(write(u"document 문서.pdf"_s, bytes));
    // An empty file must give an empty array, not an empty optional.
    QVERIFY(read);
    QCOMPARE(*read, bytes);
}

void TestHwpReadWholeFile::refusesWhatIsNotReadWhole()
{
    const QString pipe = m_dir.filePath(u"pipe.pdf"_s);
    // With no writer, a blocking open of this pipe for reading would never return.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A sparse file one byte over the limit: refused by its size, never read.
    const QString large = write(u"large.pdf"_s, {});
    QVERIFY(QFile::resize(large, kReadWholeFileLimit + 1));

    for (const QString &path : {pipe, large, m_dir.path(), m_dir.filePath(u"missing.pdf"_s)})
        QVERIFY2(!ReadWholeFile(path), qPrintable(path));
}

QTEST_GUILESS_MAIN(TestHwpReadWholeFile)
#include "test_hwp_read_whole_file.moc"
