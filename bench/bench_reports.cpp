// Writing the usage reports and the spreadsheet exports grows linearly with the size of the
// result: builds and writes both reports, every column on, and both exports of every row (every
// program, every PC), of a result of 1,000 and then of 4,000 PCs with 200 installations each, drawn
// from 3,000 programs, and prints both times. The last line is the larger time over the smaller; a
// linear writing gives at most about 4 (the SW report has 3,000 rows in both; the exports list
// every installation once).
//
// Each result is written several times, the two taking turns so that a busy machine slows both
// alike; a result's time is its best run, in CPU time of the writing thread (so that waiting for a
// processor does not count).

#include "common/datafile/file_rst.h"
#include "common/report/export_choices.h"
#include "common/report/export_writer.h"
#include "common/report/report_writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProgramCount = 3000;
constexpr int kInstallationsPerPc = 200;
constexpr int kSmallPcCount = 1000;
constexpr int kLargePcCount = 4000;
constexpr int kRuns = 5;
constexpr int kPcsPerGroup = 50;
constexpr int kProgramsPerCompany = 10;
constexpr int kProgramTypes = 3;
constexpr int kPriceSteps = 300;
constexpr int kLicenceShare = 2; // one installation in kLicenceShare is licensed

// CPU time of the calling thread in microseconds.
qint64 threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// "1,000" to "300,000".
QString priceText(int program)
{
    return u"%1,000"_s.arg(program % kPriceSteps + 1);
}

// A result of pcCount PCs, each with kInstallationsPerPc different programs of the catalogue. Cells
// that repeat are one shared text, as a loaded file would not have them, so that memory stays small.
bool fillResult(CFileRST &result, int pcCount)
{
    std::mt19937 random(20240601u + static_cast<unsigned>(pcCount));
    std::vector<QString> programIds(kProgramCount);
    std::vector<int> installs(kProgramCount, 0);
    std::vector<int> catalogue(kProgramCount);
    std::iota(catalogue.begin(), catalogue.end(), 0);
    for (int program = 0; program < kProgramCount; ++program)
        programIds[program] = QString::number(program);
    const QString exe = u"app.exe"_s;
    const QString path = u"C:\\Program Files\\App"_s;
    const QString date = u"2024-01-02"_s;
    for (int pc = 0; pc < pcCount; ++pc) {
        const QString id = QString::number(pc);
        if (result.UserInfo()->AddRow({id, u"부서 %1"_s.arg(pc / kPcsPerGroup), u"PC-%1"_s.arg(pc),
                                       u"사용자 %1"_s.arg(pc), u"Intel"_s, u"Windows 10 Pro"_s, u"0"_s,
                                       u"10.0.%1.%2<BR>AA-BB-CC"_s.arg(pc / 250).arg(pc % 250), u"Core i5"_s})
            < 0)
            return false;
        std::shuffle(catalogue.begin(), catalogue.end(), random);
        for (int i = 0; i < kInstallationsPerPc; ++i) {
            const int program = catalogue[i];
            ++installs[program];
            if (result.PcHistory()->AddRow(
                    {id, programIds[program], exe, path, date, u"SN-%1"_s.arg(i), date})
                < 0)
                return false;
        }
    }
    for (int program = 0; program < kProgramCount; ++program) {
        if (result.SwList()->AddRow({programIds[program], u"1"_s, programIds[program],
                                     u"Company %1"_s.arg(program / kProgramsPerCompany),
                                     u"Product %1"_s.arg(program), priceText(program),
                                     QString::number(installs[program]), u"-"_s,
                                     QString::number(program % kProgramTypes), u"-"_s, u"-"_s, u"-"_s,
                                     QString::number(installs[program] / kLicenceShare)})
            < 0)
            return false;
    }
    return true;
}

// A result, and the best CPU times of writing its reports and exports.
struct ResultSet
{
    int pcCount = 0;
    CFileRST result;
    QTemporaryDir folder;
    qint64 bestSw = -1;
    qint64 bestPc = -1;
    qint64 bestSwExport = -1;
    qint64 bestPcExport = -1;
    qint64 pcReportBytes = 0;
    qint64 swExportBytes = 0;

    qint64 Time() const { return (bestSw + bestPc + bestSwExport + bestPcExport) / 1000; }
};

qint64 keepBest(qint64 best, qint64 time)
{
    return best < 0 ? time : std::min(best, time);
}

// The export of every row of the table of kind, as the view's button writes it; its path, or "" on
// failure.
QString writeFullExport(const ResultSet &set, ExportKind kind)
{
    const bool sw = kind == ExportKind::Sw;
    std::vector<int> rows(
        static_cast<size_t>(sw ? set.result.SwList()->GetRowCount() : set.result.UserInfo()->GetRowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    const QString title = QString::fromUtf16(sw ? kSwExportTitle : kPcExportTitle);
    return WriteExport(set.result, set.folder.path(), title,
                       QString::fromUtf16(sw ? kSwExportColumns : kPcExportColumns),
                       ExportChoicesOf(set.result, kind, rows), QDateTime::currentDateTime());
}

// Both exports of every row, timed alike.
bool exportOnce(ResultSet &set)
{
    const qint64 start = threadCpuMicroseconds();
    const QString swPath = writeFullExport(set, ExportKind::Sw);
    if (swPath.isEmpty())
        return false;
    const qint64 swDone = threadCpuMicroseconds();
    if (writeFullExport(set, ExportKind::Pc).isEmpty())
        return false;
    set.bestSwExport = keepBest(set.bestSwExport, swDone - start);
    set.bestPcExport = keepBest(set.bestPcExport, threadCpuMicroseconds() - swDone);
    set.swExportBytes = QFileInfo(swPath).size();
    return true;
}

bool writeOnce(ResultSet &set)
{
    // Every column; 제출용, which adds none but blanks the names, stays off.
    const SwReportColumns sw{true, true, true, true, true, true, true, true, true, false};
    const PcReportColumns pc{true, true, true, true, true, true, true, true};
    const qint64 start = threadCpuMicroseconds();
    if (WriteSwReport(set.result, sw, set.folder.path()).isEmpty())
        return false;
    const qint64 swDone = threadCpuMicroseconds();
    const QString pcPath = WritePcReport(set.result, pc, set.folder.path());
    if (pcPath.isEmpty())
        return false;
    set.bestSw = keepBest(set.bestSw, swDone - start);
    set.bestPc = keepBest(set.bestPc, threadCpuMicroseconds() - swDone);
    set.pcReportBytes = QFileInfo(pcPath).size();
    return exportOnce(set);
}

void report(const ResultSet &set)
{
    std::printf("%d PCs, %d installations, %d programs: %lld ms CPU (SW report %lld ms, PC report %lld ms, "
                "%lld bytes; SW export %lld ms, %lld bytes, PC export %lld ms)\n",
                set.pcCount, set.result.PcHistory()->GetRowCount(), set.result.SwList()->GetRowCount(),
                static_cast<long long>(set.Time()), static_cast<long long>(set.bestSw / 1000),
                static_cast<long long>(set.bestPc / 1000), static_cast<long long>(set.pcReportBytes),
                static_cast<long long>(set.bestSwExport / 1000), static_cast<long long>(set.swExportBytes),
                static_cast<long long>(set.bestPcExport / 1000));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ResultSet small;
    ResultSet large;
    small.pcCount = kSmallPcCount;
    large.pcCount = kLargePcCount;
    for (ResultSet *set : {&small, &large}) {
        if (!set->folder.isValid() || !fillResult(set->result, set->pcCount)) {
            std::fprintf(stderr, "the result could not be generated\n");
            return 1;
        }
    }
    for (int run = 0; run < kRuns; ++run) {
        if (!writeOnce(small) || !writeOnce(large)) {
            std::fprintf(stderr, "a report could not be written\n");
            return 1;
        }
    }
    report(small);
    report(large);
    const qint64 smaller = std::max<qint64>(1, std::min(small.Time(), large.Time()));
    std::printf("ratio: %.2f\n", double(std::max(small.Time(), large.Time())) / double(smaller));
    return 0;
}
