// A default-mode scan (ScanThread with the sample data files) of a generated Wine-style prefix
// beside `find <drive> -type f` on the same tree, in one run.
//
// The tree: 200,000 files in 16,000 folders up to nine levels deep, in the program, data and user
// folders of a Windows system. 2% of the files are executables of 8 KiB to 2 MiB made from the
// sample PE files of sample/pe/bin (sparse beyond the sample's bytes: sizes as on a real disk, the
// content the scan reads being at the start): 4% of them programs of the sample checklist, the rest
// copies with another product name, without a version resource, or not PE at all, under varied
// names. The other files are small and of varied sizes, a few with Korean names.
//
// Scan and find run alternately after a warm-up, and the median of each counts: wall time, CPU time
// (user + system; the scan's whole process, find's as its rusage as a child), and the wall time
// with the process and find limited to two cores.
//
// Beside them the floor: the CPU time of the least walk that counts exactly, one that lists every
// folder and reads the DOS attributes of every entry (the system, temporary and compressed
// attributes decide whether a file is counted) and does nothing else, on one thread. find reads no
// attribute of the files it lists; the floor shows what that one read per entry costs beside it,
// and half of it over find's two-core wall time is the least two-core wall ratio any exact walk on
// two cores can reach.
//   ratio: scan wall time / find wall time on two cores (at most 1.2 expected; CPU at most 3)
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/dos_attributes.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/sample_data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 5;
constexpr int kProducts = 800;
constexpr int kFilesPerProduct = 250;     // 200,000 files
constexpr int kExecutablesPerProduct = 5; // 2%
constexpr int kChecklistedEvery = 5;      // one product in five has one program of the checklist: 4%
constexpr qint64 kMinExecutableSize = qint64(8) * 1024;
constexpr qint64 kMaxExecutableSize = qint64(2) * 1024 * 1024;

// Where the products of a Windows system lie, below the drive's root.
const QStringList kInstallFolders = {u"Program Files"_s, u"Program Files (x86)"_s, u"ProgramData"_s,
                                     u"users/bench/AppData/Local"_s, u"users/bench/AppData/Roaming"_s};

// The folders of one product, 20 with the product's own: 16,000 in all.
const QStringList kProductFolders = {QString(),
                                     u"bin"_s,
                                     u"lib"_s,
                                     u"lib/core"_s,
                                     u"lib/net"_s,
                                     u"lib/ui"_s,
                                     u"lib/ui/widgets"_s,
                                     u"res"_s,
                                     u"res/lang"_s,
                                     u"res/lang/ko"_s,
                                     u"res/lang/en"_s,
                                     u"res/img"_s,
                                     u"res/img/16"_s,
                                     u"res/img/32"_s,
                                     u"share"_s,
                                     u"share/doc"_s,
                                     u"share/templates"_s,
                                     u"plugins"_s,
                                     u"plugins/import"_s,
                                     u"plugins/import/csv"_s};

const QStringList kOrdinaryNames = {u"module%1.dll"_s, u"readme%1.txt"_s, u"data%1.dat"_s,
                                    u"icon%1.png"_s,   u"Config%1.XML"_s, u"strings%1.res"_s,
                                    u"help%1.chm"_s,   u"보고서_%1.hwp"_s};

QString sourcePath(const QString &relative)
{
    return QStringLiteral(QMK_SOURCE_DIR "/") + relative;
}

QByteArray readSample(const QString &name)
{
    QFile file(sourcePath(u"sample/pe/bin/"_s + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// bytes with the UTF-16 text from (in its version resource) replaced by to, of the same length.
QByteArray renamed(QByteArray bytes, const QString &from, const QString &to)
{
    return bytes.replace(utf16(from), utf16(to));
}

// The executables the tree is made of: first those of the checklist, then the others.
struct ExecutableKinds
{
    QList<std::pair<QString, QByteArray>> checklisted;
    QList<std::pair<QString, QByteArray>> others;
};

ExecutableKinds executableKinds()
{
    ExecutableKinds kinds;
    for (const QString &name : {u"nwpaint"_s, u"nwdraw"_s, u"garamword"_s, u"bfcad"_s, u"orchid"_s})
        kinds.checklisted.append({name, readSample(name + u".exe"_s)});
    const QList<std::pair<QString, QString>> products = {{u"nwpaint"_s, u"Northwind Paint"_s},
                                                         {u"nwdraw"_s, u"Northwind Draw"_s},
                                                         {u"orchid"_s, u"Orchid Office Suite"_s},
                                                         {u"pebblezip"_s, u"Pebble Zip"_s}};
    for (char digit = '1'; digit <= '6'; ++digit) {
        for (const auto &[name, product] : products) {
            const QString other = product.chopped(1) + QLatin1Char(digit);
            kinds.others.append({name, renamed(readSample(name + u".exe"_s), product, other)});
        }
    }
    kinds.others.append({u"plainutil"_s, readSample(u"plainutil.exe"_s)}); // no version resource
    kinds.others.append({u"setup"_s, QByteArray(3000, 'z')});              // not PE at all
    kinds.others.append({u"launcher"_s, QByteArray("MZ") + QByteArray(500, '\0')});
    return kinds;
}

// Writes bytes and makes the file size bytes long (sparse beyond them).
bool writeFile(const QString &path, const QByteArray &bytes, qint64 size)
{
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size()
                         && ftruncate(fd, std::max<qint64>(size, bytes.size())) == 0;
    return close(fd) == 0 && written;
}

struct Tree
{
    qint64 files = 0;
    int checklisted = 0;
};

// The tree below driveFolder; files -1 on a failure.
Tree writeTree(const QString &driveFolder)
{
    const ExecutableKinds kinds = executableKinds();
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> folderOf(0, static_cast<int>(kProductFolders.size()) - 1);
    std::uniform_int_distribution<int> ordinarySize(0, 24 * 1024);
    std::lognormal_distribution<double> executableSize(12.5, 1.2);
    const QStringList extensions = {u".exe"_s, u".EXE"_s, u".Exe"_s};
    Tree tree;
    for (int product = 0; product < kProducts; ++product) {
        const QString base =
            u"%1/%2/Vendor%3/Product%4"_s.arg(driveFolder, kInstallFolders[product % kInstallFolders.size()],
                                              QString::number(product / 8), QString::number(product % 8));
        for (const QString &folder : kProductFolders) {
            if (!QDir().mkpath(folder.isEmpty() ? base : base + u'/' + folder))
                return {-1, 0};
        }
        for (int index = 0; index < kFilesPerProduct; ++index) {
            const QString folder = base + u'/' + kProductFolders[folderOf(random)];
            const bool executable = index < kExecutablesPerProduct;
            if (!executable) {
                const QString name = kOrdinaryNames[index % kOrdinaryNames.size()].arg(index);
                if (!writeFile(folder + u'/' + name, QByteArray(16, 'x'), ordinarySize(random)))
                    return {-1, 0};
                continue;
            }
            const bool onChecklist = index == 0 && product % kChecklistedEvery == 0;
            const auto &[stem, bytes] =
                onChecklist ? kinds.checklisted[tree.checklisted % kinds.checklisted.size()]
                            : kinds.others[(product * kExecutablesPerProduct + index) % kinds.others.size()];
            const QString name = stem + QString::number(product % 3 == 0 ? index : product)
                                 + extensions[(product + index) % extensions.size()];
            const qint64 size = std::clamp(static_cast<qint64>(executableSize(random)), kMinExecutableSize,
                                           kMaxExecutableSize);
            if (!writeFile(folder + u'/' + name, bytes, size))
                return {-1, 0};
            tree.checklisted += onChecklist ? 1 : 0;
        }
        tree.files += kFilesPerProduct;
    }
    return tree;
}

struct ScanCounts
{
    quint32 files = 0; // passed to the executable check
    int rows = 0;      // findings, the operating-system row included
};

// A default-mode scan of drive C: of the inspected system (ScanThread on this thread).
ScanCounts scanDrive(const QString &iptPath)
{
    CFileIPT file;
    DriveBlock drives{u'C'};
    ScanRunState state;
    if (!state.InitScan(nullptr, &file, ScanOptions(), &drives, iptPath,
                        GetTargetSystem()->GetWindowsFolder()))
        return {};
    ScanThread(state);
    return {state.Counters().files, file.SwList()->GetRowCount()};
}

double seconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double cpuSeconds(const rusage &usage)
{
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timing
{
    double wall = -1; // negative: the run failed
    double cpu = 0;
};

// Runs program with arguments as a child (stdout to /dev/null) and waits for it; its rusage in
// *usage. False when it cannot be started or does not end with 0.
bool runChild(const std::vector<QByteArray> &arguments, rusage *usage)
{
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && wait4(child, &status, 0, usage) == child && WIFEXITED(status)
           && WEXITSTATUS(status) == 0;
}

Timing timeFind(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    rusage usage = {};
    if (!runChild({"find", QFile::encodeName(folder), "-type", "f"}, &usage))
        return {};
    return {static_cast<double>(timer.nsecsElapsed()) / 1e9, cpuSeconds(usage)};
}

Timing timeScan(const QString &iptPath, qint64 files)
{
    rusage before = {};
    rusage after = {};
    QElapsedTimer timer;
    getrusage(RUSAGE_SELF, &before);
    timer.start();
    const bool whole = scanDrive(iptPath).files == files;
    const double wall = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_SELF, &after);
    return whole ? Timing{wall, cpuSeconds(after) - cpuSeconds(before)} : Timing{};
}

// Lists the open folder fd and the folders below it, reading the DOS attributes of every entry;
// closes fd. The number of entries.
qint64 walkReadingAttributes(int fd)
{
    DIR *folder = fdopendir(fd);
    if (!folder) {
        close(fd);
        return 0;
    }
    qint64 entries = 0;
    std::vector<QByteArray> folders;
    while (const dirent *entry = readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        ++entries;
        ReadDosAttributesAt(fd, entry->d_name);
        if (entry->d_type == DT_DIR)
            folders.emplace_back(entry->d_name);
    }
    for (const QByteArray &name : folders) {
        const int child = openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child >= 0)
            entries += walkReadingAttributes(child);
    }
    closedir(folder);
    return entries;
}

// The CPU time of walkReadingAttributes over folder on this thread; negative when it saw nothing.
double floorCpuSeconds(const QString &folder)
{
    timespec before{};
    timespec after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const qint64 entries = fd >= 0 ? walkReadingAttributes(fd) : 0;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    const double seconds = static_cast<double>(after.tv_sec - before.tv_sec)
                           + static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
    return entries > 0 ? seconds : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Medians
{
    Timing scan;
    Timing find;
    double floorCpu = 0;
};

// kRuns of each, alternating so that all meet the same load; nullopt when one fails.
std::optional<Medians> measure(const QString &iptPath, const QString &drive, qint64 files)
{
    std::vector<double> scanWall, scanCpu, findWall, findCpu, floorCpu;
    for (int run = 0; run < kRuns; ++run) {
        const Timing scan = timeScan(iptPath, files);
        const Timing find = timeFind(drive);
        const double floor = floorCpuSeconds(drive);
        if (scan.wall < 0 || find.wall < 0 || floor < 0)
            return std::nullopt;
        scanWall.push_back(scan.wall);
        scanCpu.push_back(scan.cpu);
        findWall.push_back(find.wall);
        findCpu.push_back(find.cpu);
        floorCpu.push_back(floor);
    }
    return Medians{
        {median(scanWall), median(scanCpu)}, {median(findWall), median(findCpu)}, median(floorCpu)};
}

// Limits this thread, the threads it starts and its children to its first two cores.
bool limitToTwoCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0 || CPU_COUNT(&cores) < 2)
        return false;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int core = 0, kept = 0; core < CPU_SETSIZE && kept < 2; ++core) {
        if (CPU_ISSET(core, &cores)) {
            CPU_SET(core, &two);
            ++kept;
        }
    }
    return sched_setaffinity(0, sizeof two, &two) == 0;
}

// The inspected system: the generated tree with the registry files of the sample PC.
bool openInspectedSystem(const QString &prefixFolder)
{
    const QString samplePc = sourcePath(u"sample/pc"_s);
    for (const QString &name : {u"system.reg"_s, u"user.reg"_s}) {
        if (!QFile::copy(samplePc + u'/' + name, prefixFolder + u'/' + name))
            return false;
    }
    std::unique_ptr<WinePrefixSystem> system = WinePrefixSystem::Open(prefixFolder);
    if (!system)
        return false;
    SetTargetSystem(std::move(system));
    return true;
}

void printTimes(const char *label, const Medians &medians)
{
    std::printf("%s: scan %.3f s wall, %.3f s CPU; find %.3f s wall, %.3f s CPU\n", label, medians.scan.wall,
                medians.scan.cpu, medians.find.wall, medians.find.cpu);
}

int run(const QString &prefix)
{
    ScopedProgramFolder program;
    const QString samples = sourcePath(u"sample"_s);
    const ScopedDataFileKey key(ReadSampleDataFileKey(samples));
    const QString drive = prefix + u"/drive_c"_s;
    const Tree tree = writeTree(drive);
    if (tree.files < 0 || !CopySampleDataFiles(samples, program.path()) || !openInspectedSystem(prefix)) {
        std::fprintf(stderr, "bench_scan: cannot prepare the tree in %s\n", qPrintable(prefix));
        return 1;
    }
    sync(); // the tree on disk: no write-back of it during the timings
    const QString iptPath = program.path() + u"bench.ipt"_s;
    const ScanCounts scanned = scanDrive(iptPath); // also warms the page cache for both
    if (scanned.files != tree.files || scanned.rows != tree.checklisted + 1 || timeFind(drive).wall < 0) {
        std::fprintf(stderr,
                     "bench_scan: the scan saw %u of %lld files and %d of %d findings, or find failed\n",
                     scanned.files, static_cast<long long>(tree.files), scanned.rows - 1, tree.checklisted);
        return 1;
    }
    const std::optional<Medians> all = measure(iptPath, drive, tree.files);
    const bool limited = all && limitToTwoCores();
    const std::optional<Medians> two = limited ? measure(iptPath, drive, tree.files) : std::nullopt;
    SetTargetSystem(nullptr);
    if (!two) {
        std::fprintf(stderr, "bench_scan: a run failed, or the process cannot be limited to two cores\n");
        return 1;
    }
    std::printf("tree: %lld files, %d findings of the checklist; median of %d runs each\n",
                static_cast<long long>(tree.files), tree.checklisted, kRuns);
    printTimes("all cores", *all);
    printTimes("two cores", *two);
    std::printf("floor (each folder listed, the attributes of each entry read, one thread): %.3f s CPU\n",
                all->floorCpu);
    std::printf("floor CPU ratio: %.3f\n", all->floorCpu / all->find.cpu);
    std::printf("floor two-core wall ratio (half the floor over find's two-core wall): %.3f\n",
                all->floorCpu / 2 / two->find.wall);
    std::printf("wall ratio: %.3f\n", all->scan.wall / all->find.wall);
    std::printf("CPU ratio: %.3f\n", all->scan.cpu / all->find.cpu);
    std::printf("two-core wall ratio: %.3f\n", two->scan.wall / two->find.wall);
    std::printf("ratio: %.3f\n", two->scan.wall / two->find.wall);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir prefix;
    if (!prefix.isValid())
        return 1;
    prefix.setAutoRemove(false); // one rm -rf removes 200,000 files faster
    const int result = run(prefix.path());
    rusage ignored = {};
    runChild({"rm", "-rf", QFile::encodeName(prefix.path())}, &ignored);
    return result;
}
