/*
 * Checks the fetching of the external address against a small HTTP server on the same machine.
 * Each row gives the server one reply for a path, calls GetExternalIpText and compares the whole
 * text: the prefix followed by an address, or the prefix alone when the reply is refused. Two
 * further tests look at the requests the server received, to show that an unusable URL sends
 * nothing and that the system's proxy is asked. The proxy test changes state of the whole process
 * and has to put it back before it compares.
 */
#include "common/net/external_address.h"
#include "common/net/network_state.h"
#include "tests/support/loopback_http_server.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

// Lets a Reply be a column of test data and be fetched from it; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(Reply)

namespace {

// An address followed by blanks up to size bytes: accepted but for its length.
QByteArray PaddedAddress(qsizetype size)
{
    // The address takes 11 bytes, so size must be at least 11; for 256, the next line adds 245
    // blanks.
    QByteArray body("203.0.113.7");
    body.append(size - body.size(), ' ');
    return body;
}

} // namespace

class TestExternalAddress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesOnlyAnAddressFromTheReply_data();
    void takesOnlyAnAddressFromTheReply();
    void asksNothingWithoutAnHttpAddress_data();
    void asksNothingWithoutAnHttpAddress();
    void asksThroughTheSystemProxy();
};

void TestExternalAddress::takesOnlyAnAddressFromTheReply_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<QString>("text");

    // What a refused reply gives: the prefix with nothing after it, not an empty text.
    const QString none = kExternalIpPrefix;
    QTest::newRow("IPv4 with a line end")
        << LoopbackHttpServer::Body("203.0.113.7\n") << u"외부 IP : 203.0.113.7"_s;
    QTest::newRow("CR LF and blanks around")
        << LoopbackHttpServer::Body("\r\n  203.0.113.7 \r\n") << u"외부 IP : 203.0.113.7"_s;
    // Line breaks are taken out before the text is judged, so an address split in two is joined
    // again. The same step runs the two addresses of a later row together into something that is
    // no address.
    QTest::newRow("line break inside is removed")
        << LoopbackHttpServer::Body("203.0.\n113.7") << u"외부 IP : 203.0.113.7"_s;
    QTest::newRow("IPv6") << LoopbackHttpServer::Body("2001:db8::1") << u"외부 IP : 2001:db8::1"_s;
    QTest::newRow("IPv6 in its canonical form")
        << LoopbackHttpServer::Body("2001:0DB8:0:0::1\n") << u"외부 IP : 2001:db8::1"_s;
    QTest::newRow("256 bytes") << LoopbackHttpServer::Body(PaddedAddress(256)) << u"외부 IP : 203.0.113.7"_s;
    // One byte over the limit is refused although trimming would leave a good address: the size is
    // judged before the content.
    QTest::newRow("257 bytes") << LoopbackHttpServer::Body(PaddedAddress(257)) << none;
    // With no length announced, the limit has to hold for the bytes as they arrive.
    QTest::newRow("257 bytes without length")
        << LoopbackHttpServer::BodyWithoutLength(PaddedAddress(257)) << none;
    QTest::newRow("address and more text") << LoopbackHttpServer::Body("203.0.113.7 extra") << none;
    QTest::newRow("two addresses") << LoopbackHttpServer::Body("203.0.113.7\n198.51.100.2\n") << none;
    QTest::newRow("web page") << LoopbackHttpServer::Body("<html><body>203.0.113.7</body></html>") << none;
    // This row and the four after it hold forms that a lenient parser might take; only a complete
    // plain address passes.
    QTest::newRow("octet out of range") << LoopbackHttpServer::Body("999.1.1.1") << none;
    QTest::newRow("short IPv4 form") << LoopbackHttpServer::Body("10.1") << none;
    QTest::newRow("leading zero") << LoopbackHttpServer::Body("010.0.0.1") << none;
    QTest::newRow("IPv6 with a zone") << LoopbackHttpServer::Body("fe80::1%eth0") << none;
    QTest::newRow("IPv6 in brackets") << LoopbackHttpServer::Body("[2001:db8::1]") << none;
    QTest::newRow("empty") << LoopbackHttpServer::Body(QByteArray()) << none;
    // The body alone would be accepted, so it is the status that refuses it.
    QTest::newRow("not found") << LoopbackHttpServer::Body("203.0.113.7", 404) << none;
    QTest::newRow("cut short") << LoopbackHttpServer::Cut("203.0.113.7", 4) << none;
}

void TestExternalAddress::takesOnlyAnAddressFromTheReply()
{
    QFETCH(Reply, reply);
    LoopbackHttpServer server;
    QVERIFY(server.IsListening());
    server.SetReply(u"/ip"_s, reply);
    QTEST(GetExternalIpText(server.BaseUrl() + u"/ip"_s), "text");
}

void TestExternalAddress::asksNothingWithoutAnHttpAddress_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("other scheme") << u"ftp://127.0.0.1:%1/ip"_s;
    QTest::newRow("no address") << u"not an address"_s;
}

// The server has a good address ready, so a request sent by mistake would show both in the text
// and in the list of requests.
void TestExternalAddress::asksNothingWithoutAnHttpAddress()
{
    QFETCH(QString, path);
    LoopbackHttpServer server;
    server.SetReply(u"/ip"_s, LoopbackHttpServer::Body("203.0.113.7"));
    // Only the row with %1 takes the port; QString::arg prints a warning when a text has no place
    // for its argument.
    const QString url = path.contains(u"%1"_s) ? path.arg(server.Port()) : path;
    QCOMPARE(GetExternalIpText(url), kExternalIpPrefix);
    QVERIFY(server.Requests().isEmpty());
}

// The service is asked as the system's proxy settings say: here the http_proxy variable.
void TestExternalAddress::asksThroughTheSystemProxy()
{
    // The answer "connected" is fixed, so the result does not depend on the network of the machine
    // that runs the test.
    SetNetworkStateProbe([] { return true; });
    LoopbackHttpServer proxy;
    proxy.SetReply(u"http://ip-echo.test/ip"_s, LoopbackHttpServer::Body("203.0.113.7\n"));
    qputenv("http_proxy", proxy.BaseUrl().toUtf8());
    const QString text = GetExternalIpText(u"http://ip-echo.test/ip"_s);
    // Variable and probe are reset before the comparisons, because a failing QCOMPARE returns at
    // once and would leave them set.
    qunsetenv("http_proxy");
    SetNetworkStateProbe({});
    QCOMPARE(text, u"외부 IP : 203.0.113.7"_s);
    // A client sends a proxy the full URL, not just the path. Seeing it here proves the request
    // came through the proxy; the host name, under the reserved "test" domain, does not exist.
    QCOMPARE(proxy.Requests(), QStringList{u"http://ip-echo.test/ip"_s});
}

QTEST_GUILESS_MAIN(TestExternalAddress)
#include "test_external_address.moc"
