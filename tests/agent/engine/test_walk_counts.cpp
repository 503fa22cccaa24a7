/*
 * Runs the program search alone and then the whole scan over one elaborate Wine prefix, and
 * compares files, findings, progress steps and counters with fixed lists. The prefix, program
 * folder and data file key are built anew before each test row and taken down afterwards, together
 * with the process-wide target system and data files. The search is observed through a callback in
 * place of the executable check, the scan through the messages its receiver records. Both
 * expectations depend on whether the process runs as root, because one folder has no permissions.
 */
#include "agent/engine/scan/font_exe_search.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/memory_registry.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// QMK_SOURCE_DIR has to be a string literal, as it is joined to the next one at compile time.
const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample");

// A missing sample aborts the run, since an empty file in its place would only show up later as a
// puzzling difference in the lists.
QByteArray sample(const QString &name)
{
    QFile file(kSampleFolder + u"/pe/bin/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(name));
    return file.readAll();
}

// Samba's binary form of user.DOSATTRIB, version 3 with its attributes marked valid.
QByteArray sambaRecord(quint32 attributes)
{
    // The explicit lengths matter: without them QByteArray would stop at the first zero byte and
    // shorten the record.
    QByteArray value("0x0\0", 4);
    value += QByteArray("\3\0\0\0\3\0\0\0", 8);
    value += QByteArray("\1\0\0\0", 4);
    // Lowest byte first, whatever the host's byte order: 0x820 becomes 20 08 00 00. The finished
    // record is 4 + 8 + 4 + 4 + 16 = 36 bytes long.
    for (int shift = 0; shift < 32; shift += 8)
        value += char((attributes >> shift) & 0xFF);
    value += QByteArray(16, '\0');
    return value;
}

// A drive C: that holds what changes how a walk lists, skips and counts: DOS attributes in both
// forms, hidden and system files and folders, links of each kind, an unreadable folder, the folders
// the scan keeps out of, programs of the sample checklists and files that are not programs.
class WalkTree
{
public:
    WalkTree()
    {
        Write(u"Program Files/Vendor/nwpaint.exe"_s, sample(u"nwpaint.exe"_s));
        Write(u"Program Files/Vendor/GARAMWORD.EXE"_s, sample(u"garamword.exe"_s));
        Write(u"Program Files/Vendor/bfcore.dll"_s, sample(u"bfcore.dll"_s));
        Write(u"Program Files/Vendor/readme.txt"_s, "text");
        // 0x24 is system (0x4) plus archive (0x20). This file and the next two carry an attribute
        // that makes the walk pass them over, two given as text and one as a binary record.
        Write(u"Program Files/Vendor/system.exe"_s, sample(u"orchid.exe"_s), "0x24");
        Write(u"Program Files/Vendor/temporary.exe"_s, sample(u"orchid.exe"_s), "0x120");
        Write(u"Program Files/Vendor/compressed.exe"_s, sample(u"orchid.exe"_s), sambaRecord(0x820));
        Write(u"Program Files/Vendor/hidden.exe"_s, sample(u"bfcad.exe"_s), "0x22");
        Write(u"Program Files/Vendor/archive.exe"_s, sample(u"plainutil.exe"_s), sambaRecord(0x20));
        Write(u"Program Files/Vendor/.dotfile.exe"_s, sample(u"pebblezip.exe"_s));
        Write(u"System Folder/inside.exe"_s, sample(u"orchid.exe"_s));
        // 0x16 is directory, system and hidden together; the system bit is what keeps inside.exe
        // out, as Hidden Folder below is walked.
        Attribute(u"System Folder"_s, "0x16");
        Write(u"Hidden Folder/pebblezip.exe"_s, sample(u"pebblezip.exe"_s));
        Attribute(u"Hidden Folder"_s, sambaRecord(0x12));
        Write(u".dotfolder/note.txt"_s, "text");
        Write(u"Windows/System32/orchid.exe"_s, sample(u"orchid.exe"_s));
        Write(u"Users/kim/OneDrive/nwpaint.exe"_s, sample(u"nwpaint.exe"_s));
        Write(u"Users/kim/Google Drive/nwpaint.exe"_s, sample(u"nwpaint.exe"_s));
        Write(u"Data/Bundle.app/Contents/run.exe"_s, sample(u"nwpaint.exe"_s));
        Write(u"Data/a/b/c/d/deep.exe"_s, sample(u"garamword.exe"_s));
        // Begins like a program but has no more than 19 bytes, so the walk hands it on and the
        // scan finds nothing in it.
        Write(u"Data/not-a-program.exe"_s, "MZ but nothing more");
        Write(u"Data/Locked/secret.exe"_s, sample(u"nwpaint.exe"_s));
        Write(u"Data/Locked/inner/more.txt"_s, "text");
        Write(u"root.txt"_s, "text");
        Write(u"$Windows.~BT/setup.exe"_s, sample(u"nwpaint.exe"_s));
        // Relative targets are resolved from the folder that holds the link, here Data, so ".." is
        // drive_c and "." further down is Data itself, a loop if it were followed.
        MakeFixtureLink(u"../Program Files/Vendor"_s, Host(u"Data/vendor-link"_s));
        MakeFixtureLink(u"../Program Files/Vendor/nwpaint.exe"_s, Host(u"Data/paint-link.exe"_s));
        MakeFixtureLink(m_outside.path(), Host(u"Data/outside"_s));
        MakeFixtureLink(u"missing.exe"_s, Host(u"Data/dangling.exe"_s));
        MakeFixtureLink(u"."_s, Host(u"Data/self"_s));
        // Has to come last: with mode 0, nothing more could be written below Locked except by
        // root.
        chmod(QFile::encodeName(Host(u"Data/Locked"_s)).constData(), 0);
    }
    // Gives the permissions back before the members are destroyed, as QTemporaryDir could not
    // empty the locked folder otherwise.
    ~WalkTree() { chmod(QFile::encodeName(Host(u"Data/Locked"_s)).constData(), 0700); }
    WalkTree(const WalkTree &) = delete;
    WalkTree &operator=(const WalkTree &) = delete;

    bool KeepsAttributes() const { return m_attributesKept; }
    // Root reads every folder: the locked folder then holds two more folders' and files' worth.
    static bool LockedIsReadable() { return geteuid() == 0; }

    std::unique_ptr<WinePrefixSystem> Open() const
    {
        return WinePrefixSystem::Open(m_prefix.path(), std::make_unique<MemoryRegistry>());
    }

private:
    QString Host(const QString &relative) const { return m_prefix.filePath(u"drive_c/"_s + relative); }

    void Write(const QString &relative, const QByteArray &bytes, const QByteArray &dosAttributes = {})
    {
        WriteFixtureFile(Host(relative), bytes);
        if (!dosAttributes.isEmpty())
            Attribute(relative, dosAttributes);
    }

    void Attribute(const QString &relative, const QByteArray &value)
    {
        // Once one call has failed the flag stays false and && skips the remaining setxattr calls,
        // so a single refusal is enough for init() to skip the test.
        m_attributesKept = m_attributesKept
                           && setxattr(QFile::encodeName(Host(relative)).constData(), "user.DOSATTRIB",
                                       value.constData(), size_t(value.size()), 0)
                                  == 0;
    }

    QTemporaryDir m_prefix;
    QTemporaryDir m_outside;
    bool m_attributesKept = true;
};

// "<path> <attributes in hex> <size>" of each file the walk hands to the executable check.
QStringList handedOn(const TargetSystem &system)
{
    CFileIPT ipt;
    ScanRunState state;
    const DriveBlock drives{u'C'};
    // Runs without a receiver, since only the callback and the counters are looked at here.
    if (!state.InitScan(nullptr, &ipt, ScanOptions(), &drives, u"/tmp/walk.ipt"_s, u"C:\\Windows"_s))
        qFatal("the walk could not be prepared");
    QStringList files;
    FontExeSearch search(
        state,
        [&files](const FolderEntry &file) {
            // Attributes are written in hex without a prefix, so archive plus hidden reads 22.
            files.append(u"%1 %2 %3"_s.arg(file.windowsPath).arg(file.attributes, 0, 16).arg(file.size));
        },
        &system);
    search.Search(u"C:\\"_s);
    // The counters go in as a last line, which lets one comparison cover both the files and the
    // totals.
    files.append(u"files %1, folders %2"_s.arg(state.Counters().files).arg(state.Counters().folders));
    return files;
}

// Progress loses its value and becomes a bare P, and a message of another kind gives a null
// string, which the caller removes.
QString spell(const RecordedMessage &message)
{
    switch (message.message) {
    case kMsgProgressRange:
        return u"range "_s + QString::number(message.param);
    case kMsgProgress:
        return u"P"_s;
    case kMsgFinding:
        return u"F "_s + message.finding->gubun + u':' + message.finding->dbId + u' ' + message.finding->path;
    default:
        return QString();
    }
}

} // namespace

// What a walk finds and counts over a tree of every kind of entry: how the listings are made must
// never change it. The expected lists were recorded from the walk that read every entry's facts.
class TestWalkCounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void filesHandedOnAndCounted();
    void scanFindsAndCounts_data();
    void scanFindsAndCounts();

private:
    std::unique_ptr<WalkTree> m_tree;
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
};

// Runs before each data row as well as each plain test, so no row sees a tree or data files used
// by another.
void TestWalkCounts::init()
{
    m_tree = std::make_unique<WalkTree>();
    if (!m_tree->KeepsAttributes())
        QSKIP("this file system keeps no user extended attributes");
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>(ReadSampleDataFileKey(kSampleFolder));
    QVERIFY(CopySampleDataFiles(kSampleFolder, m_program->path()));
    ReleaseDataFiles();
}

// The target system goes before the tree, because it reads from the prefix that the tree deletes.
// The rest is released in reverse order of creation; reset() on an empty pointer does nothing, so
// a skipped init() is no problem here.
void TestWalkCounts::cleanup()
{
    ReleaseDataFiles();
    SetTargetSystem(nullptr);
    m_key.reset();
    m_program.reset();
    m_tree.reset();
}

void TestWalkCounts::filesHandedOnAndCounted()
{
    const std::unique_ptr<WinePrefixSystem> system = m_tree->Open();
    // In name order without regard to case: not the system, temporary and compressed files, nothing
    // of the system folder, the Windows folder, the cloud folders, the linked folders and the links
    // out or to nothing; the file link is followed (a reparse point), a dot name is hidden.
    QStringList expected = {u"C:\\.dotfolder\\note.txt 20 4"_s,
                            u"C:\\Data\\a\\b\\c\\d\\deep.exe 20 3072"_s,
                            u"C:\\Data\\Bundle.app\\Contents\\run.exe 20 3072"_s,
                            u"C:\\Data\\Locked\\inner\\more.txt 20 4"_s,
                            u"C:\\Data\\Locked\\secret.exe 20 3072"_s,
                            u"C:\\Data\\not-a-program.exe 20 19"_s,
                            u"C:\\Data\\paint-link.exe 420 3072"_s,
                            u"C:\\Hidden Folder\\pebblezip.exe 20 3072"_s,
                            u"C:\\Program Files\\Vendor\\.dotfile.exe 22 3072"_s,
                            u"C:\\Program Files\\Vendor\\archive.exe 20 2048"_s,
                            u"C:\\Program Files\\Vendor\\bfcore.dll 20 3072"_s,
                            u"C:\\Program Files\\Vendor\\GARAMWORD.EXE 20 3072"_s,
                            u"C:\\Program Files\\Vendor\\hidden.exe 22 3584"_s,
                            u"C:\\Program Files\\Vendor\\nwpaint.exe 20 3072"_s,
                            u"C:\\Program Files\\Vendor\\readme.txt 20 4"_s,
                            u"C:\\root.txt 20 4"_s,
                            u"files 16, folders 18"_s};
    if (!WalkTree::LockedIsReadable()) {
        // Index 4 is secret.exe and index 3 more.txt; the higher one goes first so that the lower
        // index still fits. Of the folders only inner is lost, as Locked itself is still seen and
        // counted: 18 becomes 17.
        expected.removeAt(4);
        expected.removeAt(3);
        expected.last() = u"files 14, folders 17"_s;
    }
    QCOMPARE(handedOn(*system), expected);
}

void TestWalkCounts::scanFindsAndCounts_data()
{
    QTest::addColumn<bool>("precise");
    QTest::addColumn<QStringList>("vendorFindings");
    // Walk order, not number order: GARAMWORD.EXE gives 1:101, hidden.exe 1:103 and nwpaint.exe
    // 1:102. In precise mode bfcore.dll adds 1:104, which comes first because its name sorts
    // before the others.
    const QStringList vendor = {u"F 1:101 C:\\Program Files\\Vendor"_s,
                                u"F 1:103 C:\\Program Files\\Vendor"_s,
                                u"F 1:102 C:\\Program Files\\Vendor"_s};
    QTest::newRow("default") << false << vendor;
    QTest::newRow("precise: the library too")
        << true << QStringList{u"F 1:104 C:\\Program Files\\Vendor"_s} + vendor;
}

void TestWalkCounts::scanFindsAndCounts()
{
    QFETCH(bool, precise);
    QFETCH(QStringList, vendorFindings);
    SetTargetSystem(m_tree->Open());
    RecordingReceiver receiver;
    CFileIPT ipt;
    ScanRunState state;
    ScanOptions options;
    options.precise = precise;
    const DriveBlock drives{u'C'};
    QVERIFY(state.InitScan(&receiver, &ipt, options, &drives, m_program->path() + u"walk.ipt"_s,
                           GetTargetSystem()->GetWindowsFolder()));
    ScanThread(state);
    // No event loop runs in this test, so events posted to the receiver are delivered by hand
    // before its messages are read.
    QCoreApplication::sendPostedEvents(&receiver);
    QStringList spelled;
    for (const RecordedMessage &message : receiver.messages) {
        // Progress messages count only with a value of 1, a single step; those with other values
        // are left out of the comparison.
        if (message.message != kMsgProgress || message.param == 1)
            spelled.append(spell(message));
    }
    // An empty string equals a null one, so this clears out the messages that spell() does not
    // know.
    spelled.removeAll(QString());
    spelled.append(u"files %1, folders %2"_s.arg(state.Counters().files).arg(state.Counters().folders));

    // Six first-level folders and four below them (not the .app bundle); the operating-system row;
    // a step for each first- and second-level folder; the findings in walk order.
    QStringList expected = QStringList{u"range 10"_s,
                                       u"F 1:0 C:\\Windows"_s,
                                       u"P"_s,
                                       u"P"_s,
                                       u"P"_s,
                                       u"P"_s,
                                       u"F 1:101 C:\\Data\\a\\b\\c\\d"_s,
                                       u"P"_s,
                                       u"F 1:102 C:\\Data\\Bundle.app\\Contents"_s,
                                       u"P"_s,
                                       u"F 1:102 C:\\Data\\Locked"_s,
                                       u"F 1:102 C:\\Data"_s,
                                       u"P"_s,
                                       u"F 2:5001 C:\\Hidden Folder"_s,
                                       u"P"_s,
                                       u"P"_s}
                           + vendorFindings + QStringList{u"P"_s, u"P"_s, u"files 16, folders 18"_s};
    if (!WalkTree::LockedIsReadable()) {
        // Only the finding disappears. The step for Locked stays, because the folder is announced
        // even though it cannot be listed.
        expected.removeAll(u"F 1:102 C:\\Data\\Locked"_s);
        expected.last() = u"files 14, folders 17"_s;
    }
    QCOMPARE(spelled, expected);
}

QTEST_GUILESS_MAIN(TestWalkCounts)
#include "test_walk_counts.moc"
