/*
 * Checks URL splitting and the HTTP GET functions against a loopback server that can reply
 * normally, stall, cut the connection or speak TLS. The table-driven tests pair a reply with the
 * expected error, status and body, while the others cover timeouts, certificates, the offline
 * check, cancelling, threads and the proxy. Some tests change state of the whole process, namely
 * the network probe, the default TLS configuration and an environment variable, and it has to be
 * put back before the next test runs.
 */
#include "common/net/http_error.h"
#include "common/net/http_get.h"
#include "common/net/network_state.h"
#include "common/net/server_settings.h"
#include "common/net/split_url.h"
#include "common/platform/profile_file.h"
#include "common/text/code_page.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"

#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Reply = LoopbackHttpServer::Reply;

Q_DECLARE_METATYPE(Reply)

namespace {

// Bytes that show where a cut or a wrong offset happened.
QByteArray Pattern(qsizetype size)
{
    // The bytes may start out uninitialized because the loop writes each of them.
    QByteArray bytes(size, Qt::Uninitialized);
    // The letters repeat after 26 bytes. In Pattern(102401) the last index is 102400, which is 12
    // modulo 26, so the last byte is 'm'.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// Limits short enough that a hanging request fails the test soon. The total covers more than the
// connect time, so a server that accepts and then stalls runs into the 3000 ms.
HttpGetOptions ShortLimits(qint64 maxBodyBytes = kHttpTextMaxBytes)
{
    HttpGetOptions options;
    options.connectTimeout = 2000ms;
    options.totalTimeout = 3000ms;
    options.maxBodyBytes = maxBodyBytes;
    return options;
}

} // namespace

class TestHttpGet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Takes away the probe a test may have set, even when that test failed halfway, so the next
    // one does not inherit a made-up network state.
    void cleanup() { SetNetworkStateProbe({}); }

    void splitsUrls_data();
    void splitsUrls();
    void refusesWhatIsNoUrl_data();
    void refusesWhatIsNoUrl();
    void readsTextBodiesWhole_data();
    void readsTextBodiesWhole();
    void boundsTheBody_data();
    void boundsTheBody();
    void reportsFailures_data();
    void reportsFailures();
    void stalledServerHitsTheTimeoutOfTheSettings();
    void tlsHandshakeThatNeverEndsHitsTheConnectTimeout();
    void verifiesTheServerCertificate_data();
    void verifiesTheServerCertificate();
    void offlineMachineAsksNoRemoteHost();
    void progressCanStopTheRequest();
    void worksFromAWorkerThread();
    void systemProxyCarriesTheRequest_data();
    void systemProxyCarriesTheRequest();
};

void TestHttpGet::splitsUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");

    QTest::newRow("http without port or path")
        << u"http://update.example.com"_s << u"http"_s << u"update.example.com"_s << 80 << u"/"_s;
    // Without a port in the URL the scheme decides: 443 for https and 80 otherwise.
    QTest::newRow("https takes 443") << u"https://update.example.com/a/b"_s << u"https"_s
                                     << u"update.example.com"_s << 443 << u"/a/b"_s;
    QTest::newRow("explicit port wins")
        << u"https://h.example:8443/x"_s << u"https"_s << u"h.example"_s << 8443 << u"/x"_s;
    // The path is what gets sent as the request target, so the query has to stay attached to it.
    QTest::newRow("query stays in the path")
        << u"http://h/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s << u"http"_s << u"h"_s << 80
        << u"/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s;
    // A fragment is meant for the client only and is not part of an HTTP request. The cut is at
    // '#', so "/p?q=1#top" becomes "/p?q=1".
    QTest::newRow("fragment is dropped")
        << u"http://h/p?q=1#top"_s << u"http"_s << u"h"_s << 80 << u"/p?q=1"_s;
    // Only the scheme and the host are case-insensitive; the path keeps its capitals because a
    // server may tell them apart.
    QTest::newRow("scheme and host lower-cased")
        << u"HTTPS://Update.Example.COM/Path"_s << u"https"_s << u"update.example.com"_s << 443 << u"/Path"_s;
    // The brackets only separate the address from the port. The host comes back as "::1", so code
    // that builds a URL from the parts must add them again.
    QTest::newRow("IPv6 host without brackets")
        << u"http://[::1]:8080/"_s << u"http"_s << u"::1"_s << 8080 << u"/"_s;
    // SplitUrl accepts schemes it does not know. Refusing them is left to HttpGet, as the "other
    // scheme" row of reportsFailures_data() shows.
    QTest::newRow("other scheme takes 80") << u"ftp://h/f"_s << u"ftp"_s << u"h"_s << 80 << u"/f"_s;
    QTest::newRow("blanks around are ignored") << u"  http://h/p  "_s << u"http"_s << u"h"_s << 80 << u"/p"_s;
}

void TestHttpGet::splitsUrls()
{
    QFETCH(QString, url);
    const auto parts = SplitUrl(url);
    // QTEST below dereferences the result, so the test has to stop here when the split failed.
    QVERIFY(parts);
    QTEST(parts->scheme, "scheme");
    QTEST(parts->host, "host");
    QTEST(parts->port, "port");
    QTEST(parts->path, "path");
}

void TestHttpGet::refusesWhatIsNoUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << QString();
    QTest::newRow("no scheme") << u"update.example.com/x"_s;
    QTest::newRow("no host") << u"http:///x"_s;
    // 65535 is the highest port there is, so 65536 is the first value out of range.
    QTest::newRow("port out of range") << u"http://h:65536/"_s;
    QTest::newRow("port zero") << u"http://h:0/"_s;
    QTest::newRow("host over 1023 characters") << (u"http://"_s + QString(1024, u'a') + u"/"_s);
    // The leading slash counts: "/" and 1023 letters make 1024 characters, one too many.
    QTest::newRow("path over 1023 characters") << (u"http://h/"_s + QString(1023, u'p'));
}

void TestHttpGet::refusesWhatIsNoUrl()
{
    QFETCH(QString, url);
    QVERIFY(!SplitUrl(url));
}

void TestHttpGet::readsTextBodiesWhole_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("text");

    // This row and the next differ by one byte and both must arrive complete, so a reader that
    // stops at 102400 bytes fails on the second.
    QTest::newRow("exactly 102400 bytes")
        << LoopbackHttpServer::Body(Pattern(102400)) << QString::fromLatin1(Pattern(102400));
    QTest::newRow("102401 bytes") << LoopbackHttpServer::Body(Pattern(102401))
                                  << QString::fromLatin1(Pattern(102401));
    // With no length announced, the client learns the size only by reading to the end.
    QTest::newRow("102401 bytes without length")
        << LoopbackHttpServer::BodyWithoutLength(Pattern(102401)) << QString::fromLatin1(Pattern(102401));
    QTest::newRow("empty body") << LoopbackHttpServer::Body(QByteArray()) << QString();
    // The body is sent in code page 949 and has to come back as Unicode text.
    QTest::newRow("code page 949") << LoopbackHttpServer::Body(ToCp949(u"체크리스트 2024"_s))
                                   << u"체크리스트 2024"_s;
}

void TestHttpGet::readsTextBodiesWhole()
{
    QFETCH(Reply, reply);
    LoopbackHttpServer server;
    server.SetReply(u"/text"_s, reply);
    // Starts out filled so that the "empty body" row proves the text is overwritten and not just
    // left alone.
    QString text = u"old"_s;
    QCOMPARE(HttpGetText(server.BaseUrl() + u"/text"_s, text), kHttpOk);
    QTEST(text, "text");
}

void TestHttpGet::boundsTheBody_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("error");

    // The limit itself is still allowed: 1000 bytes pass with a limit of 1000, and 1001 do not.
    QTest::newRow("at the limit") << LoopbackHttpServer::Body(Pattern(1000)) << qint64(1000) << kHttpOk;
    QTest::newRow("announced one over")
        << LoopbackHttpServer::Body(Pattern(1001)) << qint64(1000) << kHttpErrorReplyTooLarge;
    // No header gives the size away here, so the limit has to hold against the bytes actually
    // received.
    QTest::newRow("received one over, no length")
        << LoopbackHttpServer::BodyWithoutLength(Pattern(1001)) << qint64(1000) << kHttpErrorReplyTooLarge;
    QTest::newRow("text limit") << LoopbackHttpServer::Body(Pattern(kHttpTextMaxBytes)) << kHttpTextMaxBytes
                                << kHttpOk;
    QTest::newRow("text limit, one over")
        << LoopbackHttpServer::BodyWithoutLength(Pattern(kHttpTextMaxBytes + 1)) << kHttpTextMaxBytes
        << kHttpErrorReplyTooLarge;
}

void TestHttpGet::boundsTheBody()
{
    QFETCH(Reply, reply);
    QFETCH(qint64, limit);
    QFETCH(int, error);
    LoopbackHttpServer server;
    server.SetReply(u"/big"_s, reply);
    const HttpGetResult result = HttpGet(server.BaseUrl() + u"/big"_s, ShortLimits(limit));
    QCOMPARE(result.error, error);
    // A failed request returns no body at all, not even the part that fitted within the limit.
    QCOMPARE(result.body, result.ok() ? reply.body : QByteArray());
    // The error text is empty exactly when the request succeeded, so callers can rely on either
    // sign.
    QCOMPARE(result.errorText.isEmpty(), result.ok());
}

void TestHttpGet::reportsFailures_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("url"); // "{port}" is the server's port
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");

    const Reply good = LoopbackHttpServer::Body("fine");
    QTest::newRow("stalled server") << LoopbackHttpServer::Stall() << u"http://127.0.0.1:{port}/x"_s
                                    << kHttpErrorTimeout << 0;
    // 2000 of 5000 bytes arrive before the cut. They must not be handed out as a body, and the
    // status stays 0.
    QTest::newRow("connection cut in the body")
        << LoopbackHttpServer::Cut(Pattern(5000), 2000) << u"http://127.0.0.1:{port}/x"_s
        << kHttpErrorConnectionAborted << 0;
    QTest::newRow("connection cut before the body")
        << LoopbackHttpServer::Cut(Pattern(10), 0) << u"http://127.0.0.1:{port}/x"_s
        << kHttpErrorConnectionAborted << 0;
    // An error status is the one failure here that keeps its number; the page sent with it is
    // dropped.
    QTest::newRow("status 404") << LoopbackHttpServer::Body("missing", 404) << u"http://127.0.0.1:{port}/x"_s
                                << kHttpErrorBadStatus << 404;
    QTest::newRow("status 500") << LoopbackHttpServer::Body("broken", 500) << u"http://127.0.0.1:{port}/x"_s
                                << kHttpErrorBadStatus << 500;
    QTest::newRow("empty url") << good << QString() << kHttpErrorEmptyUrl << 0;
    QTest::newRow("not a url") << good << u"no url"_s << kHttpErrorInvalidUrl << 0;
    QTest::newRow("other scheme") << good << u"ftp://127.0.0.1/x"_s << kHttpErrorUnrecognizedScheme << 0;
    // Relies on nothing listening on port 1 of this machine, so the connection is refused.
    QTest::newRow("nobody listening") << good << u"http://127.0.0.1:1/x"_s << kHttpErrorCannotConnect << 0;
}

void TestHttpGet::reportsFailures()
{
    QFETCH(Reply, reply);
    QFETCH(QString, url);
    QFETCH(int, error);
    LoopbackHttpServer server;
    server.SetReply(u"/x"_s, reply);
    QElapsedTimer clock;
    clock.start();
    const HttpGetResult result =
        HttpGet(url.replace(u"{port}"_s, QString::number(server.Port())), ShortLimits());
    // The total limit is 3000 ms; the other 1500 ms are slack for a slow machine.
    QVERIFY2(clock.elapsed() < 4500, "the request outlived its timeout");
    QCOMPARE(result.error, error);
    QTEST(result.status, "status");
    QVERIFY(result.body.isEmpty());
    // Only the beginning is compared, since details may follow the standard text.
    QVERIFY(result.errorText.startsWith(HttpErrorText(error)));
}

void TestHttpGet::stalledServerHitsTheTimeoutOfTheSettings()
{
    ScopedProgramFolder folder;
    // HttpGetText takes no options, so its time limit can only come from this setting, here 400
    // ms.
    QVERIFY(QmkSettingFile().Write(kSettingSection, kHttpTimeoutSetting, u"400"));
    LoopbackHttpServer server;
    server.SetReply(u"/date"_s, LoopbackHttpServer::Stall());
    QElapsedTimer clock;
    clock.start();
    QString text;
    QCOMPARE(HttpGetText(server.BaseUrl() + u"/date"_s, text), kHttpErrorTimeout);
    // The lower bound shows that the request really waited and did not fail at once. It lies 50 ms
    // below the setting to allow for timer inaccuracy.
    QVERIFY(clock.elapsed() >= 350);
    QVERIFY(clock.elapsed() < 3000);
    QVERIFY(text.isEmpty());
    // The request did reach the server, so the time ran out while waiting for the reply and not
    // while connecting.
    QCOMPARE(server.Requests(), QStringList{u"/date"_s});
}

void TestHttpGet::tlsHandshakeThatNeverEndsHitsTheConnectTimeout()
{
    LoopbackHttpServer server; // answers no TLS greeting: the handshake never completes
    server.SetReply(QString(), LoopbackHttpServer::Stall());
    HttpGetOptions options = ShortLimits();
    // The two limits lie far apart on purpose. Ending within 3000 ms can only be due to the 300 ms
    // for connecting, which therefore has to include the TLS handshake.
    options.connectTimeout = 300ms;
    options.totalTimeout = 10000ms;
    QElapsedTimer clock;
    clock.start();
    const HttpGetResult result = HttpGet(u"https://127.0.0.1:%1/x"_s.arg(server.Port()), options);
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(result.error, kHttpErrorTimeout);
    QVERIFY(result.errorText.contains(u"connect timeout"_s));
}

void TestHttpGet::verifiesTheServerCertificate_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("error");

    // The three rows separate the two conditions: the certificate must be trusted, and it must be
    // issued for the host in the URL. The last row meets only the first of them.
    QTest::newRow("self-signed, not trusted") << false << u"127.0.0.1"_s << kHttpErrorSecureFailure;
    QTest::newRow("trusted") << true << u"127.0.0.1"_s << kHttpOk;
    QTest::newRow("trusted, but for another name") << true << u"localhost"_s << kHttpErrorSecureFailure;
}

void TestHttpGet::verifiesTheServerCertificate()
{
    QFETCH(bool, trusted);
    QFETCH(QString, host);
    QFETCH(int, error);
    // The default configuration applies to the whole process, so it is saved here and put back
    // after the request.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    if (trusted) {
        QSslConfiguration configuration = original;
        configuration.addCaCertificate(LoopbackHttpServer::TlsCertificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    LoopbackHttpServer server(LoopbackHttpServer::Transport::Tls);
    server.SetReply(u"/x"_s, LoopbackHttpServer::Body("secret"));
    const HttpGetResult result = HttpGet(u"https://%1:%2/x"_s.arg(host).arg(server.Port()), ShortLimits());
    // Restored before the checks, because a failing QCOMPARE leaves the function at once and would
    // skip it.
    QSslConfiguration::setDefaultConfiguration(original);
    QCOMPARE(result.error, error);
    QCOMPARE(result.body, result.ok() ? QByteArray("secret") : QByteArray());
    // When the certificate is refused, the server must not even have seen the request.
    QCOMPARE(server.Requests().size(), result.ok() ? 1 : 0);
}

void TestHttpGet::offlineMachineAsksNoRemoteHost()
{
    // With the probe reporting no network, a remote host fails as unreachable. The request further
    // down shows that a loopback address is not held back by the same probe.
    SetNetworkStateProbe([] { return false; });
    QString text;
    QCOMPARE(HttpGetText(u"http://update.example.com/cmmn/checklistDate.nis"_s, text),
             kHttpErrorCannotConnect);

    LoopbackHttpServer server; // this machine needs no network connection
    server.SetReply(u"/x"_s, LoopbackHttpServer::Body("here"));
    QCOMPARE(HttpGetText(server.BaseUrl() + u"/x"_s, text), kHttpOk);
    QCOMPARE(text, u"here"_s);
}

void TestHttpGet::progressCanStopTheRequest()
{
    LoopbackHttpServer server;
    server.SetReply(u"/file"_s, LoopbackHttpServer::Body(Pattern(300000)));
    HttpGetOptions options = ShortLimits();
    QList<qint64> totals;
    // Returning false cancels the request. That happens at the first call that reports 1000 bytes
    // or more, well before the 300000 have arrived.
    options.progress = [&totals](qint64 received, qint64 total) {
        totals.append(total);
        return received < 1000;
    };
    const HttpGetResult result = HttpGet(server.BaseUrl() + u"/file"_s, options);
    QCOMPARE(result.error, kHttpErrorCancelled);
    QVERIFY(!totals.isEmpty());
    // The announced size has to be known from the first call on, so a progress bar can start with
    // the right range.
    QCOMPARE(totals.first(), qint64(300000));
}

void TestHttpGet::worksFromAWorkerThread()
{
    LoopbackHttpServer server;
    server.SetReply(u"/x"_s, LoopbackHttpServer::Body(Pattern(200000)));
    HttpGetResult result;
    // A plain std::thread runs no Qt event loop, so HttpGet has to do its waiting without one. The
    // main thread is blocked in join() meanwhile, so the server must answer without its help.
    std::thread worker([&] { result = HttpGet(server.BaseUrl() + u"/x"_s, ShortLimits()); });
    worker.join();
    // Reading the result without a lock is fine because join() has ended the only thread that
    // writes it.
    QCOMPARE(result.error, kHttpOk);
    QCOMPARE(result.body, Pattern(200000));
}

void TestHttpGet::systemProxyCarriesTheRequest_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QStringList>("requests");
    // Names under .test are reserved and do not resolve in public DNS, so this address can only be
    // answered by way of the proxy.
    const QString remoteTarget = u"http://ip-echo.test/ip"_s;
    QTest::newRow("remote host: through the proxy") << true << QStringList{remoteTarget};
    // The target "/ip" without scheme and host shows that the request went straight to the server
    // even though a proxy was set.
    QTest::newRow("this machine: direct") << false << QStringList{u"/ip"_s};
}

// The system's configuration on Linux without a desktop is the proxy variables: a loopback server
// named in http_proxy sees the request in the proxy's form, with the whole address as its target.
void TestHttpGet::systemProxyCarriesTheRequest()
{
    QFETCH(bool, remote);
    // Without this a build machine with no network would refuse the remote host before the proxy
    // is tried.
    SetNetworkStateProbe([] { return true; });
    LoopbackHttpServer proxy;
    // One server plays both the proxy and the target, with the same body for either form. Only the
    // recorded request tells which way was taken.
    proxy.SetReply(u"http://ip-echo.test/ip"_s, LoopbackHttpServer::Body("203.0.113.7"));
    proxy.SetReply(u"/ip"_s, LoopbackHttpServer::Body("203.0.113.7"));
    qputenv("http_proxy", proxy.BaseUrl().toUtf8());
    const HttpGetResult result =
        HttpGet(remote ? u"http://ip-echo.test/ip"_s : proxy.BaseUrl() + u"/ip"_s, ShortLimits());
    // Removed before the checks, since a failing check would leave the variable set for later
    // tests.
    qunsetenv("http_proxy");
    QVERIFY(result.ok());
    QCOMPARE(result.body, QByteArray("203.0.113.7"));
    QTEST(proxy.Requests(), "requests");
}

QTEST_GUILESS_MAIN(TestHttpGet)
#include "test_http_get.moc"
