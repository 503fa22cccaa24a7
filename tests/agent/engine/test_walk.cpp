/*
 * Checks the order, completeness and stopping rules of nsHWP::DeepSearch by walking small folder
 * trees built on disk. A test fills a PrefixTree, opens it as a WinePrefixSystem and hands that
 * system to a RecordingSearch, whose callbacks log each entry and answer the walk; the log is then
 * compared with the expected calls. ThrowingSystem sits between search and prefix where a listing
 * has to fail. The tree must outlive the system opened from it, and the system the search that
 * points to it, so they are declared in that order.
 */
#include "agent/engine/system/wine_prefix_system.h"
#include "agent/engine/walk/deep_search.h"
#include "tests/support/memory_registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <stdexcept>

#include <sys/xattr.h>

using namespace Qt::StringLiterals;

namespace {

// A prefix whose drive C: is drive_c; paths below are relative to drive_c, "/" for folders.
class PrefixTree
{
public:
    PrefixTree() { QDir(m_dir.path()).mkpath(u"drive_c"_s); }

    QString HostPath(const QString &relative) const { return m_dir.filePath(u"drive_c/"_s + relative); }
    QString PrefixPath(const QString &relative) const { return m_dir.filePath(relative); }

    // Returns void because QVERIFY leaves by a plain return. A failure here marks the test as
    // failed but ends only this helper, not the test that called it.
    void Add(const QStringList &paths) const
    {
        for (const QString &path : paths) {
            if (path.endsWith(u'/')) {
                QDir().mkpath(HostPath(path));
                continue;
            }
            // QFile::open does not create missing folders, so the parent chain is made first;
            // mkpath also succeeds when the folder is already there.
            QDir().mkpath(QFileInfo(HostPath(path)).path());
            QFile file(HostPath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }

    // The target is stored as given, so callers pass a full host path, while the link itself is
    // named relative to drive_c. The folder that holds the link must already exist, hence Add()
    // before Link().
    void Link(const QString &target, const QString &link) const
    {
        QVERIFY(QFile::link(target, HostPath(link)));
    }

    std::unique_ptr<WinePrefixSystem> Open() const
    {
        return WinePrefixSystem::Open(m_dir.path(), std::make_unique<MemoryRegistry>());
    }

private:
    // Deletes the whole prefix from disk when the tree is destroyed.
    QTemporaryDir m_dir;
};

// Records every call as "D <path>" or "F <path>"; onEntry may change the answer or stop the walk.
class RecordingSearch : public nsHWP::DeepSearch
{
public:
    using DeepSearch::DeepSearch;

    QStringList calls;
    QStringList folders;                             // CurrentFolder at each call
    std::function<bool(const FolderEntry &)> answer; // default: true

    bool OnFile(const FolderEntry &file) override { return record(u"F "_s, file); }
    bool OnDirectory(const FolderEntry &folder) override { return record(u"D "_s, folder); }

private:
    bool record(const QString &kind, const FolderEntry &entry)
    {
        // Logged before the answer is asked for, so an entry that is refused or that stops the
        // walk still appears in calls.
        calls.append(kind + entry.windowsPath);
        folders.append(CurrentFolder());
        // Calling an empty std::function throws, so an unset answer has to be tested for and means
        // "go on".
        return answer ? answer(entry) : true;
    }
};

// The prefix's system, whose listing of one folder throws, as a failing file system might.
class ThrowingSystem final : public TargetSystem
{
public:
    ThrowingSystem(std::unique_ptr<TargetSystem> inner, QString failingFolder)
        : m_inner(std::move(inner)), m_failingFolder(std::move(failingFolder))
    {
    }

    const Registry &GetRegistry() const override { return m_inner->GetRegistry(); }
    QString GetDriveLetters() const override { return m_inner->GetDriveLetters(); }
    QString GetWindowsFolder() const override { return m_inner->GetWindowsFolder(); }
    QString GetUserName() const override { return m_inner->GetUserName(); }
    QString GetUserFolder() const override { return m_inner->GetUserFolder(); }
    const TargetEnvironment &GetEnvironment() const override { return m_inner->GetEnvironment(); }
    std::optional<QString> MapToHostPath(const QString &path) const override
    {
        return m_inner->MapToHostPath(path);
    }
    std::optional<FolderEntry> FindEntry(const QString &path) const override
    {
        return m_inner->FindEntry(path);
    }
    std::optional<QList<FolderEntry>> ListFolder(const QString &folder) const override
    {
        // The comparison is exact, so the failing folder must be spelled just as the walk spells
        // it, with the same case and no trailing backslash.
        if (folder == m_failingFolder)
            throw std::runtime_error("folder unreadable");
        return m_inner->ListFolder(folder);
    }

private:
    std::unique_ptr<TargetSystem> m_inner;
    QString m_failingFolder;
};

// Flags of 0 let setxattr create the attribute or replace it. False usually means that the file
// system holds no user attributes, which callers treat as a reason to skip.
bool setDosAttributes(const QString &path, const QByteArray &value)
{
    return setxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", value.constData(),
                    static_cast<size_t>(value.size()), 0)
           == 0;
}

} // namespace

class TestWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void depthFirstInNameOrderWithoutRegardToCase();
    void rootIsKeptBySearchOnly();
    void deepTreeIsWalkedWhole();
    void folderNotEnteredWhenRefused();
    void falseFromOnFileEndsOnlyThatFolder();
    void stopWalkEndsEverything();
    void passedOverByAttribute();
    void linkedFoldersAreNotFollowed();
    void unreadableRootGivesNothing();
    void wideTreeWalkedWholeAndAlike();
    void treeLargerThanTheListingsHeldAheadWalkedInOrder();
    void listingFailureReachesTheCaller();
};

void TestWalk::depthFirstInNameOrderWithoutRegardToCase()
{
    PrefixTree tree;
    // The names mix cases on purpose: a comparison by character code would put C before a.txt.
    // Ignoring case, A comes before a.txt because it is the shorter of two names that begin alike,
    // and C before c.dat for the same reason.
    tree.Add({u"b.txt"_s, u"A/z.exe"_s, u"A/inner/y.txt"_s, u"a.txt"_s, u"C/"_s, u"c.dat"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    search.Search(u"C:\\"_s);
    const QStringList expected = {u"D C:\\A"_s,        u"D C:\\A\\inner"_s, u"F C:\\A\\inner\\y.txt"_s,
                                  u"F C:\\A\\z.exe"_s, u"F C:\\a.txt"_s,    u"F C:\\b.txt"_s,
                                  u"D C:\\C"_s,        u"F C:\\c.dat"_s};
    QCOMPARE(search.calls, expected);
    const QStringList folders = {u"C:\\"_s, u"C:\\A"_s, u"C:\\A\\inner"_s, u"C:\\A"_s,
                                 u"C:\\"_s, u"C:\\"_s,  u"C:\\"_s,         u"C:\\"_s};
    QCOMPARE(search.folders, folders);

    RecordingSearch again(system.get());
    again.Search(u"C:\\"_s);
    QCOMPARE(again.calls, search.calls);
}

void TestWalk::rootIsKeptBySearchOnly()
{
    PrefixTree tree;
    tree.Add({u"Fonts/a.ttf"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    // The case differs from the folder on disk: lookup ignores it, and the reported paths keep the
    // caller's spelling of the root.
    search.Search(u"c:\\fonts"_s);
    QCOMPARE(search.Root(), u"c:\\fonts"_s);
    QCOMPARE(search.calls, QStringList{u"F c:\\fonts\\a.ttf"_s});
    // SearchDir walks another folder without replacing the root. It adds two calls, the Fonts
    // folder and its file, to the one already logged, which makes three.
    search.SearchDir(u"C:\\"_s);
    QCOMPARE(search.Root(), u"c:\\fonts"_s);
    QCOMPARE(search.calls.size(), 3);
}

void TestWalk::deepTreeIsWalkedWhole()
{
    constexpr int kDepth = 400;
    PrefixTree tree;
    QString relative;
    for (int level = 0; level < kDepth; ++level)
        relative += u"d/"_s;
    tree.Add({relative + u"bottom.txt"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    search.Search(u"C:\\"_s);
    // One call for each of the 400 nested folders and one for the file at the bottom.
    QCOMPARE(search.calls.size(), kDepth + 1);
    // replace() changes the string it is called on, so it works on a copy.
    QCOMPARE(search.calls.last(), u"F C:\\"_s + QString(relative).replace(u'/', u'\\') + u"bottom.txt"_s);
}

void TestWalk::folderNotEnteredWhenRefused()
{
    PrefixTree tree;
    tree.Add({u"keep/a.txt"_s, u"skip/b.txt"_s, u"skip/deeper/c.txt"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    // False from OnDirectory keeps the walk out of that folder. The folder itself has been logged
    // by then, but neither b.txt nor anything in deeper may follow.
    search.answer = [](const FolderEntry &entry) { return entry.name != u"skip"_s; };
    search.Search(u"C:\\"_s);
    QCOMPARE(search.calls, (QStringList{u"D C:\\keep"_s, u"F C:\\keep\\a.txt"_s, u"D C:\\skip"_s}));
}

void TestWalk::falseFromOnFileEndsOnlyThatFolder()
{
    PrefixTree tree;
    tree.Add({u"a/1.txt"_s, u"a/2.txt"_s, u"a/sub/3.txt"_s, u"b/4.txt"_s, u"z.txt"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    // False from OnFile drops what is left of the file's own folder, subfolders included: after
    // 1.txt neither 2.txt nor sub is reported. The parent level goes on with b and z.txt.
    search.answer = [](const FolderEntry &entry) { return entry.name != u"1.txt"_s; };
    search.Search(u"C:\\"_s);
    QCOMPARE(search.calls, (QStringList{u"D C:\\a"_s, u"F C:\\a\\1.txt"_s, u"D C:\\b"_s, u"F C:\\b\\4.txt"_s,
                                        u"F C:\\z.txt"_s}));
}

void TestWalk::stopWalkEndsEverything()
{
    PrefixTree tree;
    tree.Add({u"a/1.txt"_s, u"a/2.txt"_s, u"b/3.txt"_s, u"c/"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    search.answer = [&search](const FolderEntry &entry) {
        if (entry.name == u"1.txt"_s)
            search.StopWalk();
        // Still true, so that the walk can end only through StopWalk() and not through a refused
        // file.
        return true;
    };
    search.Search(u"C:\\"_s);
    QCOMPARE(search.calls, (QStringList{u"D C:\\a"_s, u"F C:\\a\\1.txt"_s}));
    QVERIFY(search.IsWalkStopped());

    // The stop outlasts the search it ended, yet must not carry over: a new Search() on the same
    // object has to walk again.
    search.calls.clear();
    search.answer = nullptr;
    search.Search(u"C:\\b"_s);
    QCOMPARE(search.calls, QStringList{u"F C:\\b\\3.txt"_s});
}

void TestWalk::passedOverByAttribute()
{
    PrefixTree tree;
    tree.Add({u"system/a.txt"_s, u"temporary.txt"_s, u"compressed.txt"_s, u"hidden/b.txt"_s, u".dot/c.txt"_s,
              u"system.txt"_s, u"plain.txt"_s});
    // The values are sums of Windows attribute bits: 0x14 is directory (0x10) plus system (0x4),
    // 0x120 temporary (0x100) plus archive (0x20), 0x820 compressed (0x800) plus archive, 0x12
    // directory plus hidden (0x2).
    const QList<std::pair<QString, QByteArray>> attributes = {{u"system"_s, "0x14"},
                                                              {u"temporary.txt"_s, "0x120"},
                                                              {u"compressed.txt"_s, "0x820"},
                                                              {u"hidden"_s, "0x12"},
                                                              {u"system.txt"_s, "0x4"}};
    for (const auto &[path, value] : attributes) {
        if (!setDosAttributes(tree.HostPath(path), value))
            QSKIP("this file system keeps no user extended attributes");
    }
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    search.Search(u"C:\\"_s);
    // System, temporary and compressed entries are passed over without a call, and a.txt goes with
    // its system folder. Hidden entries and dot names are walked like others.
    QCOMPARE(search.calls, (QStringList{u"D C:\\.dot"_s, u"F C:\\.dot\\c.txt"_s, u"D C:\\hidden"_s,
                                        u"F C:\\hidden\\b.txt"_s, u"F C:\\plain.txt"_s}));
}

void TestWalk::linkedFoldersAreNotFollowed()
{
    QTemporaryDir outside;
    // Gives the outside folder some content, which would be logged if the link to it were
    // followed.
    QVERIFY(QDir(outside.path()).mkpath(u"out"_s));
    PrefixTree tree;
    tree.Add({u"a/real.txt"_s, u"b/other.txt"_s});
    tree.Link(tree.HostPath(u"b"_s), u"a/to-b"_s);       // to a sibling: b would be walked twice
    tree.Link(tree.HostPath(u"a"_s), u"b/to-a"_s);       // ... and back: an endless walk
    tree.Link(tree.HostPath(QString()), u"a/to-root"_s); // to a folder above
    tree.Link(outside.path(), u"a/to-outside"_s);        // out of the inspected system
    tree.Link(tree.HostPath(u"b/other.txt"_s), u"a/file-link.txt"_s);
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    search.Search(u"C:\\"_s);
    // A linked folder is not even announced, so no call names a to- link. A link to a file is
    // reported under the link's own name and path.
    QCOMPARE(search.calls, (QStringList{u"D C:\\a"_s, u"F C:\\a\\file-link.txt"_s, u"F C:\\a\\real.txt"_s,
                                        u"D C:\\b"_s, u"F C:\\b\\other.txt"_s}));
}

void TestWalk::unreadableRootGivesNothing()
{
    PrefixTree tree;
    tree.Add({u"a.txt"_s});
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    // Three roots that cannot be listed: a missing folder, a drive the prefix lacks, and a file.
    // Each search has to return without a call and without throwing.
    search.Search(u"C:\\missing"_s);
    search.Search(u"Q:\\"_s);
    search.Search(u"C:\\a.txt"_s);
    QVERIFY(search.calls.isEmpty());
}

void TestWalk::wideTreeWalkedWholeAndAlike()
{
    PrefixTree tree;
    QStringList paths;
    // 20 x 10 x 5 gives 1000 files, each four folders below or deeper than the drive's first
    // level.
    for (int top = 0; top < 20; ++top) {
        for (int sub = 0; sub < 10; ++sub) {
            for (int file = 0; file < 5; ++file)
                paths.append(u"t%1/s%2/deep/f%3.txt"_s.arg(top).arg(sub).arg(file));
        }
    }
    tree.Add(paths);
    const auto system = tree.Open();
    RecordingSearch first(system.get());
    first.Search(u"C:\\"_s);
    QStringList files = first.calls.filter(QRegularExpression(u"^F "_s));
    QCOMPARE(files.size(), paths.size());
    // The equal count above could hide one file lost and another seen twice; the set shows that no
    // path repeats.
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), paths.size());
    // Compares whole call lists, folders included, so a change of order between runs fails even
    // when the same entries are found.
    for (int run = 0; run < 3; ++run) {
        RecordingSearch again(system.get());
        again.Search(u"C:\\"_s);
        QCOMPARE(again.calls, first.calls);
    }
}

// More entries than the workers hold before a waiting walk is woken: the walk still sees every
// entry once, in walk order.
void TestWalk::treeLargerThanTheListingsHeldAheadWalkedInOrder()
{
    PrefixTree tree;
    QStringList paths;
    QStringList expected;
    for (int top = 0; top < 12; ++top) {
        // Zero padding, t00 to t11 and f0000 to f0599, makes the order of creation the same as
        // name order, so the expected list can be built in the same loops. It ends up with 12 x
        // 601 = 7212 calls.
        const QString folder = u"t%1"_s.arg(top, 2, 10, QLatin1Char('0'));
        expected.append(u"D C:\\"_s + folder);
        for (int file = 0; file < 600; ++file) {
            const QString name = u"f%1.txt"_s.arg(file, 4, 10, QLatin1Char('0'));
            paths.append(folder + u'/' + name);
            expected.append(u"F C:\\"_s + folder + u'\\' + name);
        }
    }
    tree.Add(paths);
    const auto system = tree.Open();
    RecordingSearch search(system.get());
    search.Search(u"C:\\"_s);
    QCOMPARE(search.calls, expected);
}

void TestWalk::listingFailureReachesTheCaller()
{
    PrefixTree tree;
    tree.Add({u"a/b/c/x.txt"_s, u"a/y.txt"_s, u"z/w.txt"_s});
    const auto throwing = std::make_unique<ThrowingSystem>(tree.Open(), u"C:\\a\\b"_s);
    RecordingSearch search(throwing.get());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, search.Search(u"C:\\"_s));
    // The exception surfaces only when the walk gets to the unreadable folder: both folder calls
    // come first, and y.txt and z, which sort later, are never reached.
    QCOMPARE(search.calls, (QStringList{u"D C:\\a"_s, u"D C:\\a\\b"_s}));

    RecordingSearch refusing(throwing.get()); // never listed for the walk: no failure
    refusing.answer = [](const FolderEntry &entry) { return entry.name != u"b"_s; };
    refusing.Search(u"C:\\"_s);
    // a, the refused b, y.txt, z and w.txt. The listing of b would throw, so finishing at all
    // shows that a folder the walk stays out of cannot fail it.
    QCOMPARE(refusing.calls.size(), 5);
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source.
QTEST_GUILESS_MAIN(TestWalk)
#include "test_walk.moc"
