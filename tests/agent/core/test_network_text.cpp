#include "agent/app/core/startup/network_text.h"
#include "common/net/server_settings.h"
#include "common/platform/profile_file.h"
#include "common/settings/agent_settings.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"

#include <QNetworkInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString Adapters()
{
    return AdapterListText(QNetworkInterface::allInterfaces());
}

} // namespace

class TestNetworkText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asksTheServiceOnlyWhenTheServerIsReachable_data();
    void asksTheServiceOnlyWhenTheServerIsReachable();
    void followsTheSettings_data();
    void followsTheSettings();
};

void TestNetworkText::asksTheServiceOnlyWhenTheServerIsReachable_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("external");
    QTest::addColumn<int>("requests");

    QTest::newRow("reachable") << true << u"외부 IP : 203.0.113.7"_s << 1;
    QTest::newRow("unreachable") << false << u"외부 IP : 0.0.0.0"_s << 0;
}

void TestNetworkText::asksTheServiceOnlyWhenTheServerIsReachable()
{
    QFETCH(bool, reachable);
    LoopbackHttpServer service;
    service.SetReply(u"/ip"_s, LoopbackHttpServer::Body("203.0.113.7\r\n"));
    int askedTimeoutMs = 0;
    const QString text = NetworkText(service.BaseUrl() + u"/ip"_s, [&](int timeoutMs) {
        askedTimeoutMs = timeoutMs;
        return reachable;
    });
    QCOMPARE(askedTimeoutMs, 3000);
    QFETCH(QString, external);
    QCOMPARE(text, external + Adapters());
    QTEST(int(service.Requests().size()), "requests");
}

void TestNetworkText::followsTheSettings_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("withService");
    QTest::addColumn<QString>("external");

    QTest::newRow("server and service") << u"listening"_s << true << u"외부 IP : 203.0.113.7"_s;
    QTest::newRow("server without service") << u"listening"_s << false << u"외부 IP : "_s;
    QTest::newRow("server refuses connections") << u"stopped"_s << true << u"외부 IP : 0.0.0.0"_s;
    QTest::newRow("no server") << QString() << true << u"외부 IP : 0.0.0.0"_s;
}

// The real reachability check against a loopback update server, with both addresses read from
// QmkSetting.ini as the main dialog reads them.
void TestNetworkText::followsTheSettings()
{
    QFETCH(QString, server);
    QFETCH(bool, withService);
    const ScopedProgramFolder program;
    LoopbackHttpServer service;
    service.SetReply(u"/ip"_s, LoopbackHttpServer::Body("203.0.113.7\n"));
    ProfileFile settings = QmkSettingFile();
    if (server == u"listening")
        QVERIFY(settings.Write(kSettingSection, kUpdateServerSetting, service.BaseUrl()));
    if (server == u"stopped")
        QVERIFY(settings.Write(kSettingSection, kUpdateServerSetting, LoopbackHttpServer().BaseUrl()));
    if (withService)
        QVERIFY(settings.Write(kSettingSection, kExternalIpUrlKey, u"  "_s + service.BaseUrl() + u"/ip  "_s));

    QFETCH(QString, external);
    QCOMPARE(NetworkText(ReadExternalIpUrl(QmkSettingFile())), external + Adapters());
}

QTEST_GUILESS_MAIN(TestNetworkText)
#include "test_network_text.moc"
