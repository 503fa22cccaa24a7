#include "agent/app/core/startup/startup_check.h"
#include "common/datafile/data_files.h"
#include "common/net/network_state.h"
#include "common/net/server_settings.h"
#include "common/platform/profile_file.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/scripted_prompt.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kToday = u"2025-03-10"_s;
const QString kYesterday = u"2025-03-09"_s;
const QString kLocalDate = u"2024-06-01"_s;
const QString kNewerDate = u"2024-07-01"_s;
const QString kDateTarget = u"/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s;

const QString kNoInternet =
    u"인터넷 연결 상태를 확인하세요. \n(체크리스트를 다운로드하시려면 인터넷 환경을 확인하세요.)"_s;
const QString kUnreachable = u"인터넷 연결이 되지 않습니다. \n(체크리스트 구버전으로 사용 가능합니다) "_s;
const QString kMissingQuestion =
    u"체크리스트 파일이 손상되었거나 존재하지 않습니다.\n\n체크리스트를 갱신하시겠습니까?\n\n"
    u"(이 오류가 반복되면 메뉴얼을 확인하세요.)"_s;

// How the test's server answers the date query.
enum class Server { Answers, Stalls, Unreachable, NotConfigured };

// The server's date reply, padded to exactly size bytes (0: no padding) by a member before "DATE",
// so that a reply that is not read whole is no JSON at all.
QByteArray dateReply(const QString &date, qsizetype size = 0)
{
    const QByteArray tail = "\",\"DATE\":\"" + date.toLatin1() + "\"}";
    const QByteArray head = "{\"PAD\":\"";
    const qsizetype padding = size == 0 ? 0 : size - head.size() - tail.size();
    return head + QByteArray(padding, 'x') + tail;
}

void writeChecklist(const QString &programFolder, const QString &headerDate, const QStringList &rows)
{
    QString text = u"#HEADER_START\n"_s + headerDate + u"\n#HEADER_END\n#CHECKLIST_START\n"_s;
    for (const QString &row : rows)
        text += row + u"\n"_s;
    QVERIFY(WriteScrambledFixture(programFolder + u"windowchecklist.dat"_s, text + u"#CHECKLIST_END\n"_s));
}

// A checklist row whose VERSION cell is version.
QString checklistRow(const QString &version)
{
    return u"101\t가람소프트\t가람 워드\t"_s + version
           + u"\tgaramword.exe\tgaramword.exe\t가람소프트\t가람 워드\t1\t1\t10\t문서\t1\t-\t-\t-\t-"_s;
}

// Records what the checks ask of the dialog.
class RecordingHost final : public StartupCheckHost
{
public:
    explicit RecordingHost(bool answer) : prompt(answer) {}

    void ShowTrayBalloon(const QString &text) override { log << u"balloon:"_s + text; }
    void RemoveTrayIcon() override { log << u"remove tray"_s; }
    void OnChecklistVersion(const QString &version, const QString &date) override
    {
        versions << version + u"|"_s + date;
    }
    void OnUpdateChecklist() override
    {
        ++updates;
        log << u"update"_s;
    }
    void OnStartInspection() override { log << u"inspect"_s; }
    UserPrompt &Prompt() override { return prompt; }

    ScriptedPrompt prompt;
    QStringList log;
    QStringList versions;
    int updates = 0;
};

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestAgentStartupCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        m_server.emplace();
        QVERIFY(m_server->IsListening());
        ReleaseDataFiles();
        SetNetworkStateProbe([] { return true; });
        setSetting(kUpdateServerSetting, m_server->BaseUrl());
        setSetting(kHttpTimeoutSetting, u"1000"_s);
    }
    void cleanup()
    {
        SetNetworkStateProbe({});
        ReleaseDataFiles();
        m_server.reset();
        m_program.reset();
    }

    void checks_data()
    {
        QTest::addColumn<QString>("updateFlag");
        QTest::addColumn<QString>("lastCheck");
        QTest::addColumn<QString>("localDate"); // empty: no checklist
        QTest::addColumn<int>("server");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("updates");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("unreachableBalloon");
        QTest::addColumn<QString>("finalFlag");

        const int answers = int(Server::Answers);
        const QByteArray equal = dateReply(kLocalDate);
        const QByteArray newer = dateReply(kNewerDate);
        const QStringList none;

        QTest::newRow("UpdateFlag N: no checks, no update, date written once a day")
            << u"N"_s << kYesterday << kLocalDate << answers << newer << u"3000"_s << true << false << 0
            << none << false << false << u"N"_s;
        QTest::newRow("empty UpdateFlag on the first start of the day: written N, updated once")
            << u""_s << kYesterday << kLocalDate << answers << equal << u"3000"_s << true << false << 1
            << none << false << false << u"N"_s;
        QTest::newRow("server date equal to the local one: no update")
            << u"Y"_s << kToday << kLocalDate << answers << equal << u"3000"_s << true << false << 0 << none
            << false << false << u"Y"_s;
        QTest::newRow("server date differs: update")
            << u"Y"_s << kToday << kLocalDate << answers << newer << u"3000"_s << true << false << 1 << none
            << false << false << u"Y"_s;
        QTest::newRow("server date differs on the first start of the day: one update, not two")
            << u"Y"_s << kYesterday << kLocalDate << answers << newer << u"3000"_s << true << false << 1
            << none << false << false << u"Y"_s;
        QTest::newRow("no local date, Yes: update")
            << u"Y"_s << kToday << u""_s << answers << equal << u"3000"_s << true << true << 1 << none << true
            << false << u"Y"_s;
        QTest::newRow("no local date, No: no update")
            << u"Y"_s << kToday << u""_s << answers << equal << u"3000"_s << true << false << 0 << none
            << true << false << u"Y"_s;
        QTest::newRow("Timeout 0: both checks fail at once, no internet message")
            << u"Y"_s << kToday << kLocalDate << answers << newer << u"0"_s << true << false << 0
            << QStringList{kNoInternet} << false << false << u"Y"_s;
        QTest::newRow("no network connection: no internet message")
            << u"Y"_s << kToday << kLocalDate << answers << newer << u"3000"_s << false << false << 0
            << QStringList{kNoInternet} << false << false << u"Y"_s;
        QTest::newRow("update server unreachable: balloon, no update")
            << u"Y"_s << kToday << kLocalDate << int(Server::Unreachable) << newer << u"3000"_s << true
            << false << 0 << none << false << true << u"Y"_s;
        QTest::newRow("reply of exactly 102400 bytes is read whole")
            << u"Y"_s << kToday << kLocalDate << answers << dateReply(kLocalDate, 102400) << u"3000"_s << true
            << false << 0 << none << false << false << u"Y"_s;
        QTest::newRow("reply of 102401 bytes is read whole")
            << u"Y"_s << kToday << kLocalDate << answers << dateReply(kLocalDate, 102401) << u"3000"_s << true
            << false << 0 << none << false << false << u"Y"_s;
        QTest::newRow("reply of 250000 bytes is read whole")
            << u"Y"_s << kToday << kLocalDate << answers << dateReply(kLocalDate, 250000) << u"3000"_s << true
            << false << 0 << none << false << false << u"Y"_s;
        QTest::newRow("stalled server: the request times out, the empty date differs, update")
            << u"Y"_s << kToday << kLocalDate << int(Server::Stalls) << QByteArray() << u"3000"_s << true
            << false << 1 << none << false << false << u"Y"_s;
        QTest::newRow("no server configured: nothing asked, no update, date written once a day")
            << u"Y"_s << kYesterday << kLocalDate << int(Server::NotConfigured) << newer << u"3000"_s << true
            << false << 0 << none << false << false << u"Y"_s;
        QTest::newRow("reply that is no JSON object: empty date, update")
            << u"Y"_s << kToday << kLocalDate << answers << QByteArray("[\"2024-06-01\"]") << u"3000"_s
            << true << false << 1 << none << false << false << u"Y"_s;
    }

    void checks()
    {
        QFETCH(QString, updateFlag);
        QFETCH(QString, lastCheck);
        QFETCH(QString, localDate);
        QFETCH(int, server);
        QFETCH(QByteArray, reply);
        QFETCH(QString, timeout);
        QFETCH(bool, network);
        QFETCH(bool, answer);
        QFETCH(int, updates);
        QFETCH(QStringList, messages);
        QFETCH(bool, asked);
        QFETCH(bool, unreachableBalloon);
        QFETCH(QString, finalFlag);

        ScopedDataFileKey key;
        setSetting(u"UpdateFlag", updateFlag);
        setSetting(u"LatestUpdateDate", lastCheck);
        setSetting(u"Timeout", timeout);
        if (!localDate.isEmpty())
            writeChecklist(m_program->path(), localDate, {checklistRow(u"3.2.1"_s)});
        SetNetworkStateProbe([network] { return network; });
        if (server == int(Server::Unreachable))
            setSetting(kUpdateServerSetting, u"http://127.0.0.1:%1"_s.arg(closedPort()));
        if (server == int(Server::NotConfigured))
            setSetting(kUpdateServerSetting, u""_s);
        m_server->SetReply(kDateTarget, server == int(Server::Stalls) ? LoopbackHttpServer::Stall()
                                                                      : LoopbackHttpServer::Body(reply));

        RecordingHost host(answer);
        QElapsedTimer clock;
        clock.start();
        RunStartupCheck(host, false, kToday);
        const qint64 elapsedMs = clock.elapsed();

        QCOMPARE(host.updates, updates);
        QCOMPARE(host.prompt.messages, messages);
        QCOMPARE(host.prompt.questions, asked ? QStringList{kMissingQuestion} : QStringList());
        QCOMPARE(host.log.contains(u"balloon:"_s + kUnreachable), unreachableBalloon);
        QCOMPARE(host.log.contains(u"remove tray"_s), unreachableBalloon);
        QCOMPARE(host.log.first(), u"balloon:"_s);
        QCOMPARE(setting(u"UpdateFlag"), finalFlag);
        QCOMPARE(setting(u"LatestUpdateDate"), kToday);
        QCOMPARE(setting(u"Timeout"), timeout);
        if (updateFlag == u"N"_s || timeout == u"0"_s || !network || server == int(Server::NotConfigured))
            QCOMPARE(m_server->Requests(), QStringList());
        if (server == int(Server::Stalls)) {
            // The date was asked and the request gave up only at the HttpTimeout of 1000 ms.
            QCOMPARE(m_server->Requests(), QStringList{kDateTarget});
            QVERIFY2(elapsedMs >= 900, qPrintable(u"gave up after %1 ms"_s.arg(elapsedMs)));
        }
    }

    void missingTimeoutIsWrittenWithItsDefault()
    {
        setSetting(u"UpdateFlag", u"N"_s);
        RecordingHost host(false);
        RunStartupCheck(host, false, kToday);
        QCOMPARE(setting(u"Timeout"), u"3000"_s);
        QCOMPARE(setting(u"LatestUpdateDate"), kToday);
    }

    void checklistVersion_data()
    {
        QTest::addColumn<bool>("withChecklist");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("versions");

        QTest::newRow("first row's VERSION with the last check's date")
            << true << QStringList{checklistRow(u"3.2.1"_s), checklistRow(u"9.9"_s)}
            << QStringList{u"3.2.1|2025-03-10"_s};
        QTest::newRow("empty checklist: nothing reported") << true << QStringList() << QStringList();
        QTest::newRow("no checklist: version 0") << false << QStringList() << QStringList{u"0|2025-03-10"_s};
    }

    void checklistVersion()
    {
        QFETCH(bool, withChecklist);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, versions);

        ScopedDataFileKey key;
        setSetting(u"UpdateFlag", u"N"_s);
        setSetting(u"LatestUpdateDate", kToday);
        if (withChecklist)
            writeChecklist(m_program->path(), kLocalDate, rows);

        RecordingHost host(false);
        RunStartupCheck(host, false, kToday);
        QCOMPARE(host.versions, versions);
    }

    void straightStartsAnInspectionBeforeTheDailyUpdate()
    {
        ScopedDataFileKey key;
        setSetting(u"UpdateFlag", u"Y"_s);
        setSetting(u"LatestUpdateDate", kYesterday);
        setSetting(u"Timeout", u"0"_s);
        writeChecklist(m_program->path(), kLocalDate, {checklistRow(u"1"_s)});

        RecordingHost host(false);
        RunStartupCheck(host, true, kToday);
        QCOMPARE(host.log, (QStringList{u"balloon:"_s, u"inspect"_s, u"update"_s}));
    }

private:
    void setSetting(QStringView key, const QString &value)
    {
        QVERIFY(QmkSettingFile().Write(kSettingSection, key, value));
    }
    QString setting(QStringView key) const
    {
        return QmkSettingFile().Read(kSettingSection, key).value_or(u"<none>"_s);
    }

    std::optional<ScopedProgramFolder> m_program;
    std::optional<LoopbackHttpServer> m_server;
};

QTEST_MAIN(TestAgentStartupCheck)
#include "test_agent_startup_check.moc"
