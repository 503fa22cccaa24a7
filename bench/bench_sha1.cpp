// Throughput of GetFileSha1 beside "openssl dgst -sha1" on the same large file, in one run: the
// same SHA-1 of the same library (libcrypto) reading the same file, so the comparison is like for
// like. The file is generated in a temporary folder and read once before timing, so both read it
// from the page cache. The two take turns, run for run, so that a busy moment of the machine falls
// on both alike, and the median time of each counts. The openssl time includes starting its
// process (a few milliseconds against the hundreds that hashing takes).
//   ratio: our throughput / openssl's (our speed as a share of openssl's; at least 0.9 expected)
#include "agent/engine/util/file_sha1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qint64 kFileSize = qint64(512) << 20;
constexpr qint64 kChunkSize = qint64(8) << 20;
constexpr int kRuns = 9;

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

// The digest that "openssl dgst -sha1 -r" prints ("<hex> *<path>"); empty when it did not run.
QString opensslSha1Of(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("openssl"),
                  {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-r"), path});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// Seconds that hash took; digest gets its result.
double timed(const std::function<QString()> &hash, QString *digest)
{
    QElapsedTimer timer;
    timer.start();
    *digest = hash();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

    std::vector<double> oursSeconds;
    std::vector<double> opensslSeconds;
    for (int run = 0; run < kRuns; ++run) {
        QString ours;
        QString theirs;
        oursSeconds.push_back(timed([&path] { return GetFileSha1(path); }, &ours));
        opensslSeconds.push_back(timed([&path] { return opensslSha1Of(path); }, &theirs));
        if (theirs.isEmpty()) {
            std::fprintf(stderr, "bench_sha1: openssl dgst did not run\n");
            return 1;
        }
        if (ours != theirs) {
            std::fprintf(stderr, "bench_sha1: digests differ: %s / %s\n", qPrintable(ours),
                         qPrintable(theirs));
            return 1;
        }
    }
    const double ours = median(oursSeconds);
    const double openssl = median(opensslSeconds);
    std::printf("file: %lld MiB, median of %d alternating runs each\n",
                static_cast<long long>(kFileSize >> 20), kRuns);
    std::printf("GetFileSha1:         %.1f MiB/s\n", megabytesPerSecond(ours));
    std::printf("openssl dgst -sha1:  %.1f MiB/s\n", megabytesPerSecond(openssl));
    std::printf("ratio: %.3f\n", openssl / ours);
    return 0;
}
