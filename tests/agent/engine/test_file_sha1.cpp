/*
 * Compares GetFileSha1 with published digests, with Qt's own SHA-1 and with the empty text it
 * gives for what it cannot read. One form takes a host path; the other takes an inspected system
 * and a Windows path, which is resolved inside a prefix folder made for the test.
 */
#include "agent/engine/system/wine_prefix_system.h"
#include "agent/engine/util/file_sha1.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/memory_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(2024);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

} // namespace

class TestFileSha1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownDigests_data();
    void knownDigests();
    void failuresGiveEmptyText();
    void hashesFilesOfTheInspectedSystem();
};

void TestFileSha1::knownDigests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("digest");

    QTest::newRow("empty file") << QByteArray() << u"da39a3ee5e6b4b0d3255bfef95601890afd80709"_s;
    QTest::newRow("abc") << QByteArray("abc") << u"a9993e364706816aba3e25717850c26c9cd0d89d"_s;
    // Sizes around the reading block: the digest must not depend on where blocks end.
    for (const qsizetype size : {(1 << 20) - 1, 1 << 20, (3 << 20) + 17}) {
        const QByteArray bytes = randomBytes(size);
        QTest::addRow("%lld random bytes", static_cast<long long>(size))
            << bytes
            << QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
}

void TestFileSha1::knownDigests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, digest);
    QTemporaryDir dir;
    QCOMPARE(GetFileSha1(WriteFixtureFile(dir.filePath(u"file.bin"_s), bytes)), digest);
}

void TestFileSha1::failuresGiveEmptyText()
{
    QTemporaryDir dir;
    QCOMPARE(GetFileSha1(dir.filePath(u"missing.exe"_s)), QString());
    // A directory exists but has no content to hash.
    QCOMPARE(GetFileSha1(dir.path()), QString());
    // A named pipe without a writer: opening it to read would wait for ever.
    const QString pipe = dir.filePath(u"pipe.exe"_s);
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(GetFileSha1(pipe), QString());
    const QString unreadable = WriteFixtureFile(dir.filePath(u"locked.exe"_s), "x");
    // Taking all permissions away does not stop a privileged user, so the open below finds out
    // whether the last check can mean anything here. It stands last, so that skipping loses none
    // of the others.
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
    if (QFile(unreadable).open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    QCOMPARE(GetFileSha1(unreadable), QString());
}

void TestFileSha1::hashesFilesOfTheInspectedSystem()
{
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(u"drive_c/Tools"_s)));
    // drive_c is the prefix's drive C. The file is asked for in another case than it is stored in,
    // and the digest is that of "abc" from the table above.
    WriteFixtureFile(prefix.filePath(u"drive_c/Tools/abc.exe"_s), "abc");
    const std::unique_ptr<WinePrefixSystem> system =
        WinePrefixSystem::Open(prefix.path(), std::make_unique<MemoryRegistry>());
    QVERIFY(system);
    QCOMPARE(GetFileSha1(*system, u"c:\\TOOLS\\ABC.EXE"_s), u"a9993e364706816aba3e25717850c26c9cd0d89d"_s);
    QCOMPARE(GetFileSha1(*system, u"C:\\Tools\\missing.exe"_s), QString());
}

QTEST_GUILESS_MAIN(TestFileSha1)
#include "test_file_sha1.moc"
