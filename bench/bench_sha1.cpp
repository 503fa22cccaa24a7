// Throughput of GetFileSha1 beside sha1sum on the same large file, in one run. The file is
// generated in a temporary folder and read once before timing, so both read it from the page
// cache; each side is timed several times and its best run counts.
//   ratio: our throughput / sha1sum's (at least 0.9 expected)
#include "agent/engine/util/file_sha1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr qint64 kFileSize = qint64(512) << 20;
constexpr qint64 kChunkSize = qint64(8) << 20;
constexpr int kRuns = 5;

bool writeLargeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    QRandomGenerator generator(1);
    generator.fillRange(reinterpret_cast<quint32 *>(chunk.data()), static_cast<qsizetype>(chunk.size() / 4));
    for (qint64 written = 0; written < kFileSize; written += chunk.size()) {
        chunk[0] = static_cast<char>(written >> 23); // no two chunks alike
        if (file.write(chunk) != chunk.size())
            return false;
    }
    return file.flush();
}

QString sha1sumOf(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("sha1sum"), {path});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// The best of kRuns timings in seconds; digest gets the last run's result.
double bestSeconds(const std::function<QString()> &hash, QString *digest)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        *digest = hash();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double megabytesPerSecond(double seconds)
{
    return static_cast<double>(kFileSize) / (1 << 20) / seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.bin"));
    if (!folder.isValid() || !writeLargeFile(path)) {
        std::fprintf(stderr, "bench_sha1: cannot write %s\n", qPrintable(path));
        return 1;
    }
    GetFileSha1(path); // into the page cache

    QString ours;
    QString theirs;
    const double oursSeconds = bestSeconds([&path] { return GetFileSha1(path); }, &ours);
    const double theirsSeconds = bestSeconds([&path] { return sha1sumOf(path); }, &theirs);
    if (theirs.isEmpty()) {
        std::fprintf(stderr, "bench_sha1: sha1sum did not run\n");
        return 1;
    }
    if (ours != theirs) {
        std::fprintf(stderr, "bench_sha1: digests differ: %s / %s\n", qPrintable(ours), qPrintable(theirs));
        return 1;
    }
    std::printf("file: %lld MiB, best of %d runs, digest %s\n", static_cast<long long>(kFileSize >> 20),
                kRuns, qPrintable(ours));
    std::printf("GetFileSha1: %.1f MiB/s\n", megabytesPerSecond(oursSeconds));
    std::printf("sha1sum:     %.1f MiB/s\n", megabytesPerSecond(theirsSeconds));
    std::printf("ratio: %.3f\n", theirsSeconds / oursSeconds);
    return 0;
}
