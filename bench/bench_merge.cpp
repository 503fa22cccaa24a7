// Merging inspection files into a totals file grows linearly with the number of findings: merges
// 1,000 and then 4,000 generated inspection files of 200 findings each (drawn from a catalogue of
// 3,000 programs, some in packages, display names in varying case) as the merge worker does (each
// file loaded read-only and added, the totals sorted and saved) and prints both times. The last line
// is the larger time over the smaller; a linear merge gives about 4.

#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/finding_sort.h"
#include "common/datafile/tls_merge_session.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCatalogueSize = 3000;
constexpr int kFindingsPerFile = 200;
constexpr int kPackageCount = 20;
constexpr int kRuns = 4;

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
        pc.userInfo = {u"총무팀"_s, u"PC-%1"_s.arg(file), u"User %1"_s.arg(file), u"Intel"_s, u"Northwind OS 11"_s,
                       file % 2 == 0 ? u"0"_s : u"1"_s, u"10.0.%1.%2"_s.arg(file / 250).arg(file % 250), u"Core i5"_s};
        for (int i = 0; i < kFindingsPerFile; ++i)
            pc.findings.push_back(catalogueProgram(catalogue[static_cast<size_t>(i)], random));
        const QString path = folder + u'/' + pc.name;
        if (!WriteInspectionFile(path, pc))
            return false;
        paths.append(path);
    }
    return true;
}

// Milliseconds of one merge of the files into a new totals file, as the merge worker does it.
qint64 mergeOnce(const QStringList &paths, const CFilePackage &packages, const QString &output, int &programs)
{
    QElapsedTimer timer;
    timer.start();
    CFileTLS totals;
    totals.SetPackageFile(&packages);
    totals.Header()->AddRow({u"bench"_s});
    {
        TlsMergeSession session(totals);
        for (const QString &path : paths) {
            if (session.AddIPTFile(path) != TlsMergeSession::FileResult::Added)
                return -1;
        }
    }
    SortRowsByKeys(*totals.SwList(), u"GUBUN"_s, u"COMPANY"_s);
    if (!totals.SaveAs(output, true))
        return -1;
    programs = totals.SwList()->GetRowCount();
    return timer.elapsed();
}

// A set of generated inspection files in a temporary folder, and the best time of merging it.
struct FileSet {
    int count = 0;
    QTemporaryDir dir;
    QStringList paths;
    qint64 best = -1;
    int programs = 0;
};

bool mergeAndKeepBest(FileSet &set, const CFilePackage &packages)
{
    const qint64 elapsed = mergeOnce(set.paths, packages, set.dir.filePath(u"totals.tls"_s), set.programs);
    if (elapsed < 0)
        return false;
    set.best = set.best < 0 ? elapsed : std::min(set.best, elapsed);
    return true;
}

void report(const FileSet &set)
{
    std::printf("%d inspection files of %d findings (%d program rows): %lld ms\n", set.count, kFindingsPerFile,
                set.programs, static_cast<long long>(set.best));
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
    // The two sets take turns, so that a busy machine slows both alike; the best run of each counts.
    for (int run = 0; run < kRuns; ++run) {
        if (!mergeAndKeepBest(small, *packages) || !mergeAndKeepBest(large, *packages)) {
            std::fprintf(stderr, "a merge failed\n");
            return 1;
        }
    }
    report(small);
    report(large);
    std::printf("ratio: %.2f\n", double(std::max(small.best, large.best)) / double(std::min(small.best, large.best)));
    return 0;
}
