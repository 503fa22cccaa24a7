// Loading a registry file whose one key has many subkeys, at two sizes, in one run. The files are
// Wine's format, generated in a temporary folder with the siblings in a shuffled order; a load
// reads the file, builds the tree and lists the siblings once. Each size is timed several times
// and its best run counts.
//   ratio: the larger file's time / the smaller's (linear is kLargeSiblings / kSmallSiblings = 10;
//   at most 12 expected)
#include "agent/engine/system/registry_tree.h"
#include "agent/engine/system/wine_registry_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr int kSmallSiblings = 20'000;
constexpr int kLargeSiblings = 200'000;
constexpr int kRuns = 3;
constexpr quint32 kShuffleSeed = 1;

const QStringList kParentPath = {QStringLiteral("Software"), QStringLiteral("Bench")};

bool writeRegistryFile(const QString &path, int siblings)
{
    std::vector<int> order(static_cast<size_t>(siblings));
    std::iota(order.begin(), order.end(), 0);
    QRandomGenerator generator(kShuffleSeed);
    std::shuffle(order.begin(), order.end(), generator);
    QByteArray text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    for (const int number : order) {
        text += "[Software\\\\Bench\\\\Key" + QByteArray::number(number) + "] 1700000000\n";
        text += "\"DisplayName\"=\"Program " + QByteArray::number(number) + "\"\n\n";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The seconds one load took; false when the file did not load whole.
bool loadOnce(const QString &path, int siblings, double *seconds)
{
    QElapsedTimer timer;
    timer.start();
    RegistryTree tree;
    const RegistryFileResult result = ReadRegistryFile(path, RegistryRoot::LocalMachine, tree);
    const RegistryTreeKey *parent = tree.FindKey(kParentPath);
    if (!result.loaded || !parent || parent->ChildCount() != siblings)
        return false;
    qsizetype names = 0;
    for (int index = 0; index < parent->ChildCount(); ++index)
        names += parent->ChildAt(index).Name().size();
    *seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return names > 0;
}

// The best of kRuns loads in seconds; a negative value when a load failed.
double bestSeconds(const QString &path, int siblings)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        double seconds = 0;
        if (!loadOnce(path, siblings, &seconds))
            return -1;
        best = std::min(best, seconds);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString smallPath = folder.filePath(QStringLiteral("small.reg"));
    const QString largePath = folder.filePath(QStringLiteral("large.reg"));
    if (!folder.isValid() || !writeRegistryFile(smallPath, kSmallSiblings)
        || !writeRegistryFile(largePath, kLargeSiblings)) {
        std::fprintf(stderr, "bench_registry: cannot write the registry files\n");
        return 1;
    }
    const double small = bestSeconds(smallPath, kSmallSiblings);
    const double large = bestSeconds(largePath, kLargeSiblings);
    if (small <= 0 || large <= 0) {
        std::fprintf(stderr, "bench_registry: a registry file did not load whole\n");
        return 1;
    }
    std::printf("%d sibling keys: %.3f s\n", kSmallSiblings, small);
    std::printf("%d sibling keys: %.3f s\n", kLargeSiblings, large);
    std::printf("ratio: %.2f\n", large / small);
    return 0;
}
