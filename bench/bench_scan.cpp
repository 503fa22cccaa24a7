// Wall time of a default-mode scan (ScanThread with the sample data files) of a generated
// Wine-style prefix beside `find <drive> -type f` on the same tree, in one run. The tree holds
// about 200,000 files in program, data and user folders up to eight levels deep; a few hundred of
// them are copies of the sample PE files of sample/pe/bin (findings of the sample checklist), the
// rest small ordinary files; the registry is the sample PC's. Both sides run once to warm the
// page cache, then each is timed several times, alternating, and its best run counts.
//   ratio: scan wall time / find wall time (at most 1.5 expected)
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/sample_data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <limits>

#include <unistd.h>

namespace {

constexpr int kRuns = 5;
constexpr int kProducts = 870;
constexpr int kSamplesEvery = 8; // every eighth product carries the sample PE files

// A folder of the source tree that this file belongs to ("sample/pe/bin").
QString sampleFolder(const QString &relative)
{
    return QStringLiteral(QMK_SOURCE_DIR "/") + relative;
}

// Where the products of a Windows system lie, below the drive's root.
const QStringList kInstallFolders = {
    QStringLiteral("Program Files"), QStringLiteral("Program Files (x86)"), QStringLiteral("ProgramData"),
    QStringLiteral("Users/bench/AppData/Local"), QStringLiteral("Users/bench/AppData/Roaming")};

// The folders of one product and how many ordinary files each holds: 230 files in all.
const QList<std::pair<QString, int>> kProductLayout = {
    {QStringLiteral("bin"), 10},
    {QStringLiteral("lib/core"), 12},
    {QStringLiteral("lib/modules/net"), 12},
    {QStringLiteral("lib/modules/ui"), 12},
    {QStringLiteral("lib/modules/db"), 12},
    {QStringLiteral("res/lang/ko"), 10},
    {QStringLiteral("res/lang/en"), 10},
    {QStringLiteral("res/lang/ja"), 10},
    {QStringLiteral("res/lang/zh"), 10},
    {QStringLiteral("res/img/16"), 20},
    {QStringLiteral("res/img/32"), 20},
    {QStringLiteral("res/img/48"), 20},
    {QStringLiteral("share/doc"), 12},
    {QStringLiteral("share/templates/letters"), 15},
    {QStringLiteral("plugins/import/csv/filters"), 15},
    {QStringLiteral("plugins/export/pdf/fonts"), 15},
    {QStringLiteral("plugins/export/html/themes/dark"), 15}};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tree below driveFolder; the number of files written, or -1 on a failure.
qint64 writeTree(const QString &driveFolder)
{
    const QString samplesFrom = sampleFolder(QStringLiteral("sample/pe/bin"));
    const QStringList samples = QDir(samplesFrom).entryList(QDir::Files, QDir::Name);
    if (samples.isEmpty())
        return -1;
    const QByteArray content(96, 'x');
    qint64 written = 0;
    for (int product = 0; product < kProducts; ++product) {
        const QString base = QStringLiteral("%1/%2/Vendor%3/Product%4")
                                 .arg(driveFolder, kInstallFolders[product % kInstallFolders.size()],
                                      QString::number(product / 10), QString::number(product % 10));
        for (const auto &[folder, files] : kProductLayout) {
            const QString path = base + QLatin1Char('/') + folder;
            if (!QDir().mkpath(path))
                return -1;
            for (int index = 0; index < files; ++index) {
                if (!writeFile(QStringLiteral("%1/file%2.dat").arg(path).arg(index), content))
                    return -1;
            }
            written += files;
        }
        if (product % kSamplesEvery != 0)
            continue;
        for (const QString &sample : samples) {
            if (!QFile::copy(samplesFrom + QLatin1Char('/') + sample,
                             base + QStringLiteral("/bin/") + sample))
                return -1;
            ++written;
        }
    }
    return written;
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

bool runFind(const QString &folder)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("find"), {folder, QStringLiteral("-type"), QStringLiteral("f")});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Seconds that run takes; infinity when it fails.
double secondsOf(const std::function<bool()> &run)
{
    QElapsedTimer timer;
    timer.start();
    return run() ? static_cast<double>(timer.nsecsElapsed()) / 1e9 : std::numeric_limits<double>::infinity();
}

// The inspected system: the generated tree with the registry files of the sample PC.
bool openInspectedSystem(const QString &prefixFolder)
{
    const QString samplePc = sampleFolder(QStringLiteral("sample/pc"));
    for (const QString &name : {QStringLiteral("system.reg"), QStringLiteral("user.reg")}) {
        if (!QFile::copy(samplePc + QLatin1Char('/') + name, prefixFolder + QLatin1Char('/') + name))
            return false;
    }
    std::unique_ptr<WinePrefixSystem> system = WinePrefixSystem::Open(prefixFolder);
    if (!system)
        return false;
    SetTargetSystem(std::move(system));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ScopedProgramFolder program;
    const QString samples = sampleFolder(QStringLiteral("sample"));
    const ScopedDataFileKey key(ReadSampleDataFileKey(samples));
    QTemporaryDir prefix;
    const QString drive = prefix.filePath(QStringLiteral("drive_c"));
    const qint64 files = prefix.isValid() ? writeTree(drive) : -1;
    if (files < 0 || !CopySampleDataFiles(samples, program.path()) || !openInspectedSystem(prefix.path())) {
        std::fprintf(stderr, "bench_scan: cannot prepare the tree in %s\n", qPrintable(prefix.path()));
        return 1;
    }
    sync(); // the tree on disk: no write-back of it during the timings
    const QString iptPath = program.path() + QStringLiteral("bench.ipt");
    const ScanCounts scanned = scanDrive(iptPath); // also warms the page cache for both
    if (scanned.files != files || !runFind(drive)) {
        std::fprintf(stderr, "bench_scan: the scan saw %u of %lld files, or find failed\n", scanned.files,
                     static_cast<long long>(files));
        return 1;
    }
    double scanSeconds = std::numeric_limits<double>::infinity();
    double findSeconds = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) { // alternating, so that both meet the same load
        scanSeconds =
            std::min(scanSeconds, secondsOf([&iptPath, files] { return scanDrive(iptPath).files == files; }));
        findSeconds = std::min(findSeconds, secondsOf([&drive] { return runFind(drive); }));
    }
    SetTargetSystem(nullptr);
    std::printf("tree: %lld files, best of %d runs each; %d findings\n", static_cast<long long>(files), kRuns,
                scanned.rows);
    std::printf("default-mode scan: %.3f s\n", scanSeconds);
    std::printf("find -type f:      %.3f s\n", findSeconds);
    std::printf("ratio: %.3f\n", scanSeconds / findSeconds);
    return 0;
}
