/*
 * Checks the questions the program puts to its update server: which URLs follow from the setting,
 * which checklist date the server reports, and whether the internet and the server can be reached.
 * Each test gets a fresh program folder, writes the server's address with SetServer() where it
 * needs one, and then calls the query. A query that cannot be answered gives an empty string or
 * false.
 */
#include "common/net/connection_check.h"
#include "common/net/network_state.h"
#include "common/net/server_settings.h"
#include "common/net/update_server.h"
#include "common/platform/profile_file.h"
#include "common/text/code_page.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The path is kept as UTF-16; the server compares and records targets as QString.
const QString kDateTarget = QString::fromUtf16(kChecklistDatePath);

void SetServer(const QString &baseUrl)
{
    // A failed write is recorded as a test failure, but QVERIFY returns only from this helper, so
    // the calling test runs on.
    QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, baseUrl));
}

} // namespace

class TestHttpServerQueries : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScopedProgramFolder> m_folder;

private Q_SLOTS:
    void init() { m_folder = std::make_unique<ScopedProgramFolder>(); }
    void cleanup()
    {
        m_folder.reset();
        // The probe applies to the whole process, so one set by a test must not reach the next.
        SetNetworkStateProbe({});
    }

    void buildsUrlsFromTheServerSetting_data();
    void buildsUrlsFromTheServerSetting();
    void readsTheServerChecklistDate_data();
    void readsTheServerChecklistDate();
    void asksNothingWithoutAServer();
    void checksTheInternetConnection();
    void slowProbeRunsOutOfTime();
    void checksTheUpdateServer();
};

void TestHttpServerQueries::buildsUrlsFromTheServerSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("dateUrl");
    QTest::addColumn<QString>("downloadUrl");

    QTest::newRow("plain base")
        << u"https://update.example.com"_s
        << u"https://update.example.com/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s
        << u"https://update.example.com/cmmn/download.nis?type=file&filename=windowchecklist.dat"_s;
    // Both slashes at the end go, so that joining the path, which starts with a slash, leaves just
    // one.
    QTest::newRow("trailing slashes dropped")
        << u"http://update.example.com:8080//"_s
        << u"http://update.example.com:8080/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s
        << u"http://update.example.com:8080/cmmn/download.nis?type=file&filename=windowchecklist.dat"_s;
    // The fixed paths are appended to the prefix and do not replace it.
    QTest::newRow("with a path prefix")
        << u"https://h.example/qmk"_s << u"https://h.example/qmk/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s
        << u"https://h.example/qmk/cmmn/download.nis?type=file&filename=windowchecklist.dat"_s;
    // An empty URL is how the functions say that there is no usable server. The next two rows get
    // the same answer for a wrong scheme and for a missing one.
    QTest::newRow("empty: no server") << QString() << QString() << QString();
    QTest::newRow("not http: no server") << u"ftp://update.example.com"_s << QString() << QString();
    QTest::newRow("no address: no server") << u"update.example.com"_s << QString() << QString();
}

void TestHttpServerQueries::buildsUrlsFromTheServerSetting()
{
    QFETCH(QString, setting);
    SetServer(setting);
    QTEST(GetChecklistDateUrl(), "dateUrl");
    QTEST(GetDataFileUrl(u"windowchecklist.dat"_s), "downloadUrl");
}

void TestHttpServerQueries::readsTheServerChecklistDate_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("date");

    QTest::newRow("object with a DATE")
        << QByteArray(R"({"DATE":"2024-05-01","OTHER":1})") << 200 << u"2024-05-01"_s;
    QTest::newRow("Korean DATE in code page 949")
        << ToCp949(u"{\"DATE\":\"2024년 5월\"}"_s) << 200 << u"2024년 5월"_s;
    // In the raw string \n is a JSON escape, so the parsed value holds a real line break. It comes
    // back as a blank: "2024 05".
    QTest::newRow("DATE with a line break flattened")
        << QByteArray(R"({"DATE":"2024\n05"})") << 200 << u"2024 05"_s;
    QTest::newRow("no DATE") << QByteArray(R"({"VERSION":"3"})") << 200 << QString();
    // Only a string counts as a date. Numbers, null and nested objects are not converted but
    // treated like a missing DATE.
    QTest::newRow("DATE a number") << QByteArray(R"({"DATE":20240501})") << 200 << QString();
    QTest::newRow("DATE null") << QByteArray(R"({"DATE":null})") << 200 << QString();
    QTest::newRow("DATE an object") << QByteArray(R"({"DATE":{"v":"2024"}})") << 200 << QString();
    // The outermost value has to be an object; one wrapped in an array is not searched for.
    QTest::newRow("array") << QByteArray(R"([{"DATE":"2024-05-01"}])") << 200 << QString();
    QTest::newRow("string") << QByteArray(R"("2024-05-01")") << 200 << QString();
    QTest::newRow("number") << QByteArray("20240501") << 200 << QString();
    QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << 200 << QString();
    // A good object does not help when text follows it, because the body as a whole is then not
    // valid JSON.
    QTest::newRow("text after the object") << QByteArray(R"({"DATE":"2024-05-01"} x)") << 200 << QString();
    QTest::newRow("empty body") << QByteArray() << 200 << QString();
    // The same body would give a date with status 200, so the status decides before the content
    // does.
    QTest::newRow("error status with a JSON body")
        << QByteArray(R"({"DATE":"2024-05-01"})") << 500 << QString();
}

void TestHttpServerQueries::readsTheServerChecklistDate()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    LoopbackHttpServer server;
    server.SetReply(kDateTarget, LoopbackHttpServer::Body(reply, status));
    SetServer(server.BaseUrl());
    QTEST(GetServerChecklistDate(), "date");
    // Exactly one request goes out, even for a useless answer: nothing is retried.
    QCOMPARE(server.Requests(), QStringList{kDateTarget});
}

void TestHttpServerQueries::asksNothingWithoutAServer()
{
    // init() made a new folder and no server was written to the settings, so both queries give up
    // without an address.
    QCOMPARE(GetServerChecklistDate(), QString());
    QVERIFY(!IsUpdateServerReachable(1000));
}

void TestHttpServerQueries::checksTheInternetConnection()
{
    SetNetworkStateProbe([] { return true; });
    QVERIFY(IsInternetConnected(1000));
    // With no time to wait the answer is false, although the probe would say true.
    QVERIFY(!IsInternetConnected(0));
    SetNetworkStateProbe([] { return false; });
    QVERIFY(!IsInternetConnected(1000));
}

void TestHttpServerQueries::slowProbeRunsOutOfTime()
{
    // The probe outlives the wait; its state must outlive the caller's frame.
    SetNetworkStateProbe([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    });
    QElapsedTimer clock;
    clock.start();
    // The probe needs 300 ms but the caller waits only 50. Returning in under 250 ms shows that
    // the caller did not wait for the probe to end.
    QVERIFY(!IsInternetConnected(50));
    QVERIFY(clock.elapsed() < 250);
    // Gives the probe time to finish, 50 + 400 ms against its 300, before cleanup() takes it away.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

void TestHttpServerQueries::checksTheUpdateServer()
{
    quint16 closedPort = 0;
    {
        // The inner block closes the server at its end. Its port was free to use a moment ago, so
        // most likely nobody answers there afterwards.
        LoopbackHttpServer server;
        closedPort = server.Port();
        // No reply is set for "/prefix", so reaching the server must not depend on what it answers
        // there.
        SetServer(server.BaseUrl() + u"/prefix"_s);
        QVERIFY(IsUpdateServerReachable(2000));
        QVERIFY(!IsUpdateServerReachable(0));
    }
    SetServer(u"http://127.0.0.1:%1"_s.arg(closedPort));
    QVERIFY(!IsUpdateServerReachable(2000));
}

QTEST_GUILESS_MAIN(TestHttpServerQueries)
#include "test_http_server_queries.moc"
