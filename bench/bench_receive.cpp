// Receiving inspection files grows linearly with their number: 500 and then 2,000 files of 20 KB
// go from 20 concurrent senders (the agent's SendIptToConsole, one thread each) to the console's
// file server on 127.0.0.1, each set into an empty IPT folder with the IPT pane open: a list view,
// offscreen, that lists the folder again (ListPaneFiles) whenever the server says files were
// stored. A set's time runs from the first send until the pane lists every file; it is the best of
// kRuns. The last line is the larger time over the smaller; a linear receiver gives about 4, one
// that lists the folder once per file about 16.

#include "common/platform/profile_file.h"
#include "common/transfer/send_ipt_to_console.h"
#include "console/shell/core/file_pane.h"
#include "console/shell/ui/server/file_server.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QStringListModel>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSmallSet = 500;
constexpr int kLargeSet = 2000;
constexpr int kFileBytes = 20 * 1024;
constexpr int kSenders = 20;
constexpr int kRuns = 3;
// How often the end of a set is looked for.
constexpr int kPollMs = 5;
const QString kToken = u"7319"_s;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// kLargeSet files of kFileBytes random bytes in folder; their names.
QStringList writeSources(const QString &folder)
{
    std::mt19937 random(20240601u);
    QStringList names;
    for (int i = 0; i < kLargeSet; ++i) {
        QByteArray bytes(kFileBytes, Qt::Uninitialized);
        std::generate(bytes.begin(), bytes.end(), [&random] { return static_cast<char>(random()); });
        names << u"영업부_PC-%1.ipt"_s.arg(i, 4, 10, QLatin1Char('0'));
        WriteFixtureFile(folder + names.last(), bytes);
    }
    return names;
}

void emptyFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

// The IPT pane: lists the folder again on every FilesStored of the server.
class IptPane
{
public:
    explicit IptPane(FileServer &server)
    {
        m_view.setModel(&m_model);
        m_view.show();
        QObject::connect(&server, &FileServer::FilesStored, &m_view, [this] { Refresh(); });
    }

    void Refresh()
    {
        m_model.setStringList(ListPaneFiles(FilePaneOf(PaneKind::Ipt)).value_or(QStringList()));
    }
    int RowCount() const { return m_model.rowCount(); }

private:
    QStringListModel m_model;
    QListView m_view;
};

// Sends the first count sources from kSenders threads and runs the event loop until the pane lists
// them all; milliseconds, or -1 when a send failed.
qint64 receiveOnce(const QString &sources, const QStringList &names, int count, quint16 port, IptPane &pane)
{
    emptyFolder(PaneFolder(FilePaneOf(PaneKind::Ipt)));
    pane.Refresh();
    QElapsedTimer timer;
    timer.start();
    std::atomic<int> failed = 0;
    std::atomic<int> running = kSenders;
    const TransferTarget target{u"127.0.0.1"_s, QString::number(port), kToken};
    std::vector<std::thread> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([&, sender] {
            for (int i = sender; i < count; i += kSenders)
                if (!SendIptToConsole(sources + names[i], target))
                    ++failed;
            --running;
        });
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (running == 0 && (failed > 0 || pane.RowCount() == count))
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    for (std::thread &sender : senders)
        sender.join();
    return failed == 0 ? elapsed : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ScopedProgramFolder program;
    const quint16 port = freePort();
    ProfileFile settings = QmkSettingFile();
    if (!settings.Write(kFileTransferSection, u"PORT", QString::number(port))
        || !settings.Write(kFileTransferSection, u"Token", kToken)
        || !QDir().mkpath(PaneFolder(FilePaneOf(PaneKind::Ipt)))) {
        std::fprintf(stderr, "the program folder could not be set up\n");
        return 1;
    }
    const QString sources = program.path() + u"outbox/"_s;
    const QStringList names = writeSources(sources);
    FileServer server;
    ScriptedPrompt prompt;
    if (!server.Start(prompt)) {
        std::fprintf(stderr, "the server did not start: %s\n", qPrintable(prompt.warnings.join(u' ')));
        return 1;
    }
    IptPane pane(server);

    // The runs of the two sets take turns, so that both meet the same state of the machine (the
    // closed connections that the system keeps for a while after each run, above all).
    std::array<qint64, 2> best = {-1, -1};
    const std::array<int, 2> counts = {kSmallSet, kLargeSet};
    for (int run = 0; run < kRuns; ++run) {
        for (size_t set = 0; set < counts.size(); ++set) {
            const qint64 elapsed = receiveOnce(sources, names, counts[set], port, pane);
            if (elapsed < 0) {
                std::fprintf(stderr, "a send of the %d files failed\n", counts[set]);
                return 1;
            }
            best[set] = best[set] < 0 ? elapsed : std::min(best[set], elapsed);
        }
    }
    for (size_t set = 0; set < counts.size(); ++set)
        std::printf("%d files of %d KB from %d senders: %lld ms\n", counts[set], kFileBytes / 1024, kSenders,
                    static_cast<long long>(best[set]));
    server.Stop(nullptr);
    const auto [smaller, larger] = std::minmax(best[0], best[1]);
    std::printf("ratio: %.2f\n",
                static_cast<double>(larger) / static_cast<double>(std::max<qint64>(smaller, 1)));
    return 0;
}
