/*
 * Checks that the quick ways of listing a folder give the same entries as reading each path on its
 * own. One prefix is built once and shared by the tests: a real folder, a link to it, a link that
 * leaves the prefix and a link to a file. ReadHostEntryAt is compared with ReadHostEntry, and
 * ListWalkFolder with ListFolder, which is itself checked against fixed names. Since these names
 * are exact, a test that adds a file to the shared folder has to remove it again.
 */
#include "agent/engine/system/host_entry.h"
#include "agent/engine/system/path_mapper.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// No listing and an empty folder both give an empty list, so callers test has_value as well where
// the difference matters.
QStringList namesOf(const std::optional<QList<FolderEntry>> &entries)
{
    QStringList names;
    for (const FolderEntry &entry : entries.value_or(QList<FolderEntry>()))
        names.append(entry.name);
    return names;
}

QStringList namesOf(const WalkEntries &entries)
{
    QStringList names;
    FolderEntry scratch;
    // The returned reference may point to scratch, which the next call can overwrite, so the name
    // is copied at once.
    for (qsizetype index = 0; index < entries.size(); ++index)
        names.append(entries.At(index, scratch).name);
    return names;
}

} // namespace

// Listings read each entry relative to the open folder and open a folder whose Windows path
// matches the host's exactly in one call; both must give what the path-by-path reads give.
class TestHostListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void entryInFolderMatchesEntryByPath_data();
    void entryInFolderMatchesEntryByPath();
    void entryInFolderIsNeverALinkNorADevice();
    void listingsThroughLinks_data();
    void listingsThroughLinks();
    void unreadableFolderIsNotListed();
    void walkListingReadsFactsOfExaminedFilesOnly();
    void walkListingOpensFoldersRelativeToTheirParent();

private:
    QString host(const QString &relative) const { return m_root.filePath(u"prefix/"_s + relative); }

    // Holds the prefix and, beside it, the folder "outside" that links in the prefix must not
    // reach.
    QTemporaryDir m_root;
    // Optional because it can only be made once initTestCase has built the prefix.
    std::optional<PathMapper> m_mapper;
};

void TestHostListing::initTestCase()
{
    QVERIFY(m_root.isValid());
    WriteFixtureFile(host(u"drive_c/real/file.txt"_s), "abc");
    WriteFixtureFile(host(u"drive_c/real/sub/deep.txt"_s), "abc");
    WriteFixtureFile(host(u"drive_c/real/.hidden"_s), "abc");
    WriteFixtureFile(m_root.filePath(u"outside/inner/secret.txt"_s), "abc");
    MakeFixtureLink(u"real"_s, host(u"drive_c/Data"_s));
    // Counted from drive_c, the first ".." is the prefix and the second the root folder, so the
    // link ends at "outside" next to the prefix.
    MakeFixtureLink(u"../../outside"_s, host(u"drive_c/out"_s));
    MakeFixtureLink(u"file.txt"_s, host(u"drive_c/real/file link"_s));
    // Gives one file a read-only attribute to compare; without it the listings would agree on that
    // bit trivially.
    QVERIFY(QFile::setPermissions(host(u"drive_c/real/file.txt"_s), QFile::ReadOwner));
    m_mapper.emplace(m_root.filePath(u"prefix"_s));
}

void TestHostListing::entryInFolderMatchesEntryByPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("dosAttributes"); // empty: none set

    QTest::newRow("read-only file") << u"file.txt"_s << QByteArray();
    QTest::newRow("hidden by its name") << u".hidden"_s << QByteArray();
    QTest::newRow("folder") << u"sub"_s << QByteArray();
    // Comes after the plain "folder" row because the attribute stays on "sub" once it is set.
    QTest::newRow("folder with DOS attributes") << u"sub"_s << QByteArray("0x16");
}

void TestHostListing::entryInFolderMatchesEntryByPath()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, dosAttributes);
    const QString path = host(u"drive_c/real/"_s + name);
    if (!dosAttributes.isEmpty()
        && setxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", dosAttributes.constData(),
                    static_cast<size_t>(dosAttributes.size()), 0)
               != 0)
        QSKIP("this file system keeps no user extended attributes");

    // O_DIRECTORY makes the open fail on anything but a folder.
    const int folderFd = open(QFile::encodeName(host(u"drive_c/real"_s)).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folderFd >= 0);
    // The name is what is looked up in the open folder; the path is passed along for the entry to
    // report as hostPath.
    const std::optional<FolderEntry> inFolder = ReadHostEntryAt(folderFd, QFile::encodeName(name), path);
    // Closed before the checks, as a failing QVERIFY returns at once and would leave the
    // descriptor open.
    close(folderFd);
    const std::optional<FolderEntry> byPath = ReadHostEntry(path);
    QVERIFY(inFolder && byPath);
    QCOMPARE(inFolder->hostPath, byPath->hostPath);
    QCOMPARE(inFolder->attributes, byPath->attributes);
    QCOMPARE(inFolder->size, byPath->size);
    QCOMPARE(inFolder->lastWriteTime, byPath->lastWriteTime);
    QCOMPARE(inFolder->birthTime, byPath->birthTime);
}

// Unlike a read by path, a read within the open folder does not follow links. Even "file link",
// whose target is a readable regular file, gives nothing, so a link has to be read by its path.
void TestHostListing::entryInFolderIsNeverALinkNorADevice()
{
    QTemporaryDir dir;
    QVERIFY(QFile::link(u"missing"_s, dir.filePath(u"dangling"_s)));
    QVERIFY(QFile::link(u"/dev/null"_s, dir.filePath(u"null link"_s)));
    // A plain open of a pipe for reading waits for a writer, so a read that opened it that way
    // would hang here.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(u"pipe"_s)).constData(), 0600), 0);
    MakeFixtureLink(host(u"drive_c/real/file.txt"_s), dir.filePath(u"file link"_s));

    const int folderFd = open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folderFd >= 0);
    for (const QString &name : {u"dangling"_s, u"null link"_s, u"pipe"_s, u"file link"_s, u"missing"_s})
        QVERIFY2(!ReadHostEntryAt(folderFd, QFile::encodeName(name), dir.filePath(name)), qPrintable(name));
    close(folderFd);
}

void TestHostListing::listingsThroughLinks_data()
{
    QTest::addColumn<QString>("windowsFolder");
    QTest::addColumn<QStringList>("names"); // empty: no listing

    // The names come in sorted order: "file link" precedes "file.txt" because a space sorts before
    // a dot.
    QTest::newRow("link inside, as stored")
        << u"C:\\Data"_s << QStringList{u".hidden"_s, u"file link"_s, u"file.txt"_s, u"sub"_s};
    QTest::newRow("below a link inside, as stored") << u"C:\\Data\\sub"_s << QStringList{u"deep.txt"_s};
    // No host folder is spelled this way, so the mapper has to find "real" and "sub" without
    // regard to case.
    QTest::newRow("another case") << u"C:\\REAL\\Sub"_s << QStringList{u"deep.txt"_s};
    // The target exists and can be read, but it lies outside the prefix, so neither it nor a
    // folder below it is listed.
    QTest::newRow("link out, as stored") << u"C:\\out"_s << QStringList();
    QTest::newRow("below a link out, as stored") << u"C:\\out\\inner"_s << QStringList();
    QTest::newRow("a linked file") << u"C:\\real\\file link"_s << QStringList();
}

void TestHostListing::listingsThroughLinks()
{
    QFETCH(QString, windowsFolder);
    QFETCH(QStringList, names);
    const std::optional<QList<FolderEntry>> entries = m_mapper->ListFolder(windowsFolder);
    QCOMPARE(entries.has_value(), !names.isEmpty());
    QCOMPARE(namesOf(entries), names);
    // Made canonical because the temporary folder's own path may run through links.
    const QString realFolder = QDir(host(u"drive_c/real"_s)).canonicalPath();
    for (const FolderEntry &entry : entries.value_or(QList<FolderEntry>())) {
        // The Windows path keeps the folder as it was asked for, C:\Data\file.txt, while the host
        // path below leads to the real folder, not to the link "Data".
        QCOMPARE(entry.windowsPath, windowsFolder + u'\\' + entry.name);
        QVERIFY2(entry.hostPath.startsWith(realFolder + u'/'), qPrintable(entry.hostPath));
    }
}

void TestHostListing::unreadableFolderIsNotListed()
{
    if (geteuid() == 0)
        QSKIP("root reads every folder");
    WriteFixtureFile(host(u"drive_c/locked/file.txt"_s), "abc");
    // Execute permission alone lets a path pass through the folder but not list it.
    QVERIFY(QFile::setPermissions(host(u"drive_c/locked"_s), QFile::ExeOwner));
    const std::optional<QList<FolderEntry>> entries = m_mapper->ListFolder(u"C:\\locked"_s);
    // Rights come back before the comparison, so that a failure does not leave a locked folder
    // behind for the temporary folder's removal.
    QVERIFY(QFile::setPermissions(host(u"drive_c/locked"_s),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // No listing at all, not an empty one, so a locked folder cannot be mistaken for one without
    // files.
    QCOMPARE(entries, std::nullopt);
}

// For system.dat, which the filter does not pick, the walk must still give the name and the stored
// system bit, but size 0 instead of 3 and no Windows path. file.txt is picked and keeps its
// read-only bit.
void TestHostListing::walkListingReadsFactsOfExaminedFilesOnly()
{
    const QString system = host(u"drive_c/real/system.dat"_s);
    WriteFixtureFile(system, "abc");
    if (setxattr(QFile::encodeName(system).constData(), "user.DOSATTRIB", "0x24", 4, 0) != 0)
        QSKIP("this file system keeps no user extended attributes");
    // The filter sees the name as the host's bytes, before any entry is built.
    const auto onlyTxt = [](QByteArrayView name) { return name.endsWith(".txt"); };
    const std::optional<WalkListing> walk =
        m_mapper->ListWalkFolder(u"C:\\real"_s, nullptr, QString(), onlyTxt);
    const std::optional<QList<FolderEntry>> full = m_mapper->ListFolder(u"C:\\real"_s);
    QVERIFY(walk && full);
    QCOMPARE(namesOf(walk->entries), namesOf(full));
    FolderEntry scratch;
    for (qsizetype index = 0; index < full->size(); ++index) {
        const FolderEntry &light = walk->entries.At(index, scratch);
        const FolderEntry &read = full->at(index);
        // Folders and links are read in full; unexamined files lack only what needs their facts:
        // rights (read-only), size, paths.
        const bool inFull =
            read.IsFolder() || read.HasAttribute(kFileAttributeReparsePoint) || read.name.endsWith(u".txt"_s);
        // Listed gives an entry only where the facts were read in full, and null for the rest.
        QCOMPARE(walk->entries.Listed(index) != nullptr, inFull);
        QCOMPARE(light.attributes, read.attributes & ~(inFull ? 0 : kFileAttributeReadOnly));
        QCOMPARE(light.windowsPath, inFull ? read.windowsPath : QString());
        QCOMPARE(light.size, inFull ? read.size : 0);
    }
    QVERIFY(walk->folder); // it holds the folder "sub"
    // listingsThroughLinks expects exactly four names in this folder.
    QFile::remove(system);
}

// Walks down as a search does: each listing lends its open folder to the next. The folders are
// passed as plain pointers, so "drive" and "real" have to stay alive while their subfolders are
// opened.
void TestHostListing::walkListingOpensFoldersRelativeToTheirParent()
{
    // With no parent folder the drive is opened by its Windows path.
    const std::optional<WalkListing> drive = m_mapper->ListWalkFolder(u"C:"_s, nullptr, QString(), nullptr);
    QVERIFY(drive && drive->folder);
    const std::optional<WalkListing> real =
        m_mapper->ListWalkFolder(u"C:\\real"_s, drive->folder.get(), u"real"_s, nullptr);
    QVERIFY(real && real->folder);
    QCOMPARE(namesOf(real->entries), namesOf(m_mapper->ListFolder(u"C:\\real"_s)));
    const std::optional<WalkListing> sub =
        m_mapper->ListWalkFolder(u"C:\\real\\sub"_s, real->folder.get(), u"sub"_s, nullptr);
    QVERIFY(sub);
    QCOMPARE(namesOf(sub->entries), QStringList{u"deep.txt"_s});
    // Without a filter the file is read in full, so its entry is there and carries a host path.
    QVERIFY(sub->entries.Listed(0));
    QCOMPARE(sub->entries.Listed(0)->hostPath, host(u"drive_c/real/sub/deep.txt"_s));
    QVERIFY(!sub->folder); // no folder in it: nothing kept open
    // A link (here to a folder inside) is not opened relative to the parent: its Windows path decides.
    const std::optional<WalkListing> data =
        m_mapper->ListWalkFolder(u"C:\\Data"_s, drive->folder.get(), u"Data"_s, nullptr);
    QVERIFY(data);
    QCOMPARE(namesOf(data->entries), namesOf(real->entries));
}

QTEST_GUILESS_MAIN(TestHostListing)
#include "test_host_listing.moc"
