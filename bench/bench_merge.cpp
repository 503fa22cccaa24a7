// Merging inspection files into a totals file grows linearly with the number of findings: merges
// 1,000 and then 4,000 generated inspection files of 200 findings each (drawn from a catalogue of
// 3,000 programs, some in packages, display names in varying case) as the merge worker does (each
// file loaded read-only and added, the totals sorted and saved) and prints both times. The last line
// is the larger time over the smaller; a linear merge gives about 4.
//
// The machine this runs on is shared, and what other work does to one merge varies by half its
// time. So a merge is timed in stretches of the same length for both sets (every 250 files, then the
// sort and save), each stretch's time is the best over the runs, and a set's time is the sum of
// those: a busy moment spoils one stretch of one run, not the whole merge, and the short and the
// long merge are measured alike. Times are the CPU time of the merging thread, so that time spent
// waiting for a processor does not count; the best elapsed time of a whole merge is printed beside.
//
// Before the timed runs, one merge of the larger set measures memory: the generator's freed memory is
// given back to the system and the peak resident size reset to the current one, so the growth of the
// peak is the merge's own (loading, merging, sorting and saving). The line "memory: " gives that
// growth over the size of the totals file it wrote.

#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/finding_sort.h"
#include "common/datafile/tls_merge_session.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCatalogueSize = 3000;
constexpr int kFindingsPerFile = 200;
constexpr int kPackageCount = 20;
constexpr int kRuns = 5;
constexpr int kStretchFiles = 250;

// Program i of the catalogue; the first members of the packages are programs 0 .. 2 * kPackageCount - 1.
FixtureFinding catalogueProgram(int i, std::mt19937 &random)
{
    QString company = u"Company %1"_s.arg(i / 10);
    QString product = u"Product %1"_s.arg(i);
    if (random() % 4 == 0)
        company = company.toUpper();
    if (random() % 4 == 0)
        product = product.toLower();
    const QString gubun = i % 10 == 9 ? u"2"_s : u"1"_s;
    return {gubun, QString::number(i), company, product, i == 0 ? u"OS"_s : u"-"_s, u"p%1.exe"_s.arg(i)};
}

// Packages 0 .. kPackageCount-1, each of two members with an edition of one and of both.
QString packageListText()
{
    QStringList packages;
    QStringList editions;
    for (int p = 0; p < kPackageCount; ++p) {
        const QString id = QString::number(100000 + p);
        const int first = 2 * p + 1;
        const int second = 2 * p + 2;
        packages.append(id + u"\tSuite Maker\tSuite %1\t1000\t1\t%2;%3;"_s.arg(p).arg(first).arg(second));
        editions.append(id + u"\t%1;\t-\t500"_s.arg(first));
        editions.append(id + u"\t%1;%2;\tPro\t1000"_s.arg(first).arg(second));
    }
    return PackageListText(packages, editions);
}

bool writeInspections(const QString &folder, int count, QStringList &paths)
{
    std::mt19937 random(20240601u + static_cast<unsigned>(count));
    std::vector<int> catalogue(kCatalogueSize);
    for (int i = 0; i < kCatalogueSize; ++i)
        catalogue[static_cast<size_t>(i)] = i;
    for (int file = 0; file < count; ++file) {
        std::shuffle(catalogue.begin(), catalogue.end(), random);
        InspectionFixture pc;
        pc.name = u"pc-%1.ipt"_s.arg(file);
        pc.userInfo = {u"총무팀"_s,
                       u"PC-%1"_s.arg(file),
                       u"User %1"_s.arg(file),
                       u"Intel"_s,
                       u"Northwind OS 11"_s,
                       file % 2 == 0 ? u"0"_s : u"1"_s,
                       u"10.0.%1.%2"_s.arg(file / 250).arg(file % 250),
                       u"Core i5"_s};
        for (int i = 0; i < kFindingsPerFile; ++i)
            pc.findings.push_back(catalogueProgram(catalogue[static_cast<size_t>(i)], random));
        const QString path = folder + u'/' + pc.name;
        if (!WriteInspectionFile(path, pc))
            return false;
        paths.append(path);
    }
    return true;
}

// CPU time of the calling thread in microseconds.
qint64 threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// One merge of the files into a new totals file, as the merge worker does it: the CPU time of each
// stretch of kStretchFiles files and, last, of the sort and save (microseconds); empty when it failed.
std::vector<qint64> mergeOnce(const QStringList &paths, const CFilePackage &packages, const QString &output,
                              int &programs, qint64 &elapsed)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<qint64> stretches;
    qint64 mark = threadCpuMicroseconds();
    const auto endStretch = [&] {
        const qint64 now = threadCpuMicroseconds();
        stretches.push_back(now - mark);
        mark = now;
    };
    CFileTLS totals;
    totals.SetPackageFile(&packages);
    totals.Header()->AddRow({u"bench"_s});
    {
        TlsMergeSession session(totals);
        for (qsizetype file = 0; file < paths.size(); ++file) {
            if (session.AddIPTFile(paths.at(file)) != TlsMergeSession::FileResult::Added)
                return {};
            if ((file + 1) % kStretchFiles == 0 || file + 1 == paths.size())
                endStretch();
        }
    }
    SortRowsByKeys(*totals.SwList(), u"GUBUN"_s, u"COMPANY"_s);
    if (!totals.SaveAs(output, true))
        return {};
    endStretch();
    programs = totals.SwList()->GetRowCount();
    elapsed = timer.elapsed();
    return stretches;
}

// A set of generated inspection files in a temporary folder, and the best times of merging it.
struct FileSet
{
    int count = 0;
    QTemporaryDir dir;
    QStringList paths;
    std::vector<qint64> bestStretches;
    qint64 bestElapsed = -1;
    int programs = 0;

    // Milliseconds: the sum of the best time of each stretch.
    qint64 Time() const
    {
        qint64 sum = 0;
        for (qint64 stretch : bestStretches)
            sum += stretch;
        return sum / 1000;
    }
};

bool mergeAndKeepBest(FileSet &set, const CFilePackage &packages)
{
    qint64 elapsed = 0;
    const std::vector<qint64> stretches =
        mergeOnce(set.paths, packages, set.dir.filePath(u"totals.tls"_s), set.programs, elapsed);
    if (stretches.empty())
        return false;
    if (set.bestStretches.empty())
        set.bestStretches = stretches;
    for (size_t i = 0; i < stretches.size(); ++i)
        set.bestStretches[i] = std::min(set.bestStretches[i], stretches[i]);
    set.bestElapsed = set.bestElapsed < 0 ? elapsed : std::min(set.bestElapsed, elapsed);
    return true;
}

// A field of /proc/self/status given in kB ("VmRSS", "VmHWM"), in bytes; nullopt when unreadable.
std::optional<qint64> statusBytes(const QByteArray &field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith(field + ':'))
            continue;
        bool ok = false;
        const qint64 kilobytes = line.mid(field.size() + 1).trimmed().split(' ').constFirst().toLongLong(&ok);
        return ok ? std::optional<qint64>(kilobytes * 1024) : std::nullopt;
    }
    return std::nullopt;
}

// Gives freed memory back to the system and makes the peak resident size the current one; the
// resident size then, or nullopt when the peak cannot be reset.
std::optional<qint64> restartPeakMemory()
{
    malloc_trim(0);
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1 || !clearRefs.flush())
        return std::nullopt;
    return statusBytes("VmRSS");
}

// How much one merge of set raised the peak resident size, and the size of the totals file it wrote.
struct MergeMemory
{
    qint64 growth = 0;
    qint64 totalsSize = 0;
};

std::optional<MergeMemory> measureMergeMemory(const FileSet &set, const CFilePackage &packages)
{
    const QString output = set.dir.filePath(u"memory.tls"_s);
    const std::optional<qint64> before = restartPeakMemory();
    if (!before)
        return std::nullopt;
    int programs = 0;
    qint64 elapsed = 0;
    if (mergeOnce(set.paths, packages, output, programs, elapsed).empty())
        return std::nullopt;
    const std::optional<qint64> peak = statusBytes("VmHWM");
    const qint64 totalsSize = QFileInfo(output).size();
    QFile::remove(output);
    if (!peak || totalsSize <= 0)
        return std::nullopt;
    return MergeMemory{*peak - *before, totalsSize};
}

void report(const FileSet &set)
{
    std::printf(
        "%d inspection files of %d findings (%d program rows): %lld ms CPU (best merge %lld ms elapsed)\n",
        set.count, kFindingsPerFile, set.programs, static_cast<long long>(set.Time()),
        static_cast<long long>(set.bestElapsed));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const ScopedDataFileKey key;
    const std::unique_ptr<CFilePackage> packages = LoadPackageList(packageListText());
    if (!packages) {
        std::fprintf(stderr, "the package list could not be loaded\n");
        return 1;
    }
    FileSet small;
    FileSet large;
    small.count = 1000;
    large.count = 4000;
    for (FileSet *set : {&small, &large}) {
        if (!set->dir.isValid() || !writeInspections(set->dir.path(), set->count, set->paths)) {
            std::fprintf(stderr, "the inspection files could not be written\n");
            return 1;
        }
    }
    const std::optional<MergeMemory> memory = measureMergeMemory(large, *packages);
    if (!memory) {
        std::fprintf(stderr, "the memory of a merge could not be measured\n");
        return 1;
    }
    // The two sets take turns, so that a busy machine slows both alike.
    for (int run = 0; run < kRuns; ++run) {
        if (!mergeAndKeepBest(small, *packages) || !mergeAndKeepBest(large, *packages)) {
            std::fprintf(stderr, "a merge failed\n");
            return 1;
        }
    }
    report(small);
    report(large);
    std::printf("merge of %d files: peak memory grew by %.1f MiB, totals file %.1f MiB\n", large.count,
                double(memory->growth) / (1 << 20), double(memory->totalsSize) / (1 << 20));
    std::printf("memory: %.2f\n", double(memory->growth) / double(memory->totalsSize));
    const qint64 smaller = std::max<qint64>(1, std::min(small.Time(), large.Time()));
    std::printf("ratio: %.2f\n", double(std::max(small.Time(), large.Time())) / double(smaller));
    return 0;
}
