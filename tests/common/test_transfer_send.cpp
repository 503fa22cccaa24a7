#include "common/transfer/file_transfer_header.h"
#include "common/transfer/send_ipt_to_console.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString kToken = u"0042"_s;

// A console stand-in on 127.0.0.1: takes one connection and keeps every byte until it closes. The
// sender turns the event loop of this thread, so a connection may already wait when it is asked for.
class Listener
{
public:
    Listener() { m_server.listen(QHostAddress::LocalHost); }

    QString port() const { return QString::number(m_server.serverPort()); }

    // The bytes of the first connection, once its peer has closed it; empty after the timeout.
    QByteArray receiveAll()
    {
        if (!m_server.hasPendingConnections() && !m_server.waitForNewConnection(5000))
            return {};
        std::unique_ptr<QTcpSocket> peer(m_server.nextPendingConnection());
        QByteArray bytes;
        while (peer->state() == QAbstractSocket::ConnectedState || peer->bytesAvailable() > 0) {
            bytes += peer->readAll();
            if (peer->state() == QAbstractSocket::ConnectedState && !peer->waitForReadyRead(5000))
                break;
        }
        return bytes + peer->readAll();
    }

    bool wasContacted() { return m_server.hasPendingConnections() || m_server.waitForNewConnection(100); }

private:
    QTcpServer m_server;
};

QByteArray patternBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestTransferSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receivedWhole_data();
    void receivedWhole();
    void nothingSent_data();
    void nothingSent();
    void closedPort();
    void peerClosesEarly();

private:
    QTemporaryDir m_folder;
};

void TestTransferSend::receivedWhole_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sentName");
    QTest::newRow("empty file") << 0 << u"empty.ipt"_s << u"empty.ipt"_s;
    QTest::newRow("one full chunk") << 4096 << u"영업부_홍길동.ipt"_s << u"영업부_홍길동.ipt"_s;
    QTest::newRow("a chunk and one byte") << 4097 << u"b.ipt"_s << u"b.ipt"_s;
    QTest::newRow("long name keeps .ipt")
        << 5 << QString(60, u'n') + u".ipt"_s << QString(45, u'n') + u".ipt"_s;
}

void TestTransferSend::receivedWhole()
{
    QFETCH(int, size);
    QFETCH(QString, name);
    QFETCH(QString, sentName);
    const QByteArray body = patternBytes(size);
    const QString path = m_folder.filePath(name);
    QVERIFY(writeFile(path, body));
    Listener listener;

    QVERIFY(SendIptToConsole(path, {u"127.0.0.1"_s, listener.port(), kToken}));

    const QByteArray received = listener.receiveAll();
    QCOMPARE(received.size(), kFileTransferHeaderSize + size);
    const DecodedTransferHeader decoded = DecodeFileTransferHeader(received);
    QCOMPARE(decoded.error, TransferHeaderError::None);
    QCOMPARE(decoded.header.token, kToken);
    QCOMPARE(decoded.header.fileSize, qint64(size));
    QCOMPARE(decoded.header.fileName, sentName);
    QVERIFY(received.mid(kFileTransferHeaderSize) == body);
}

void TestTransferSend::nothingSent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("token");
    const QString any = u"listener"_s;
    QTest::newRow("no address") << u"a.ipt"_s << QString() << any << kToken;
    QTest::newRow("no port") << u"a.ipt"_s << u"127.0.0.1"_s << QString() << kToken;
    QTest::newRow("port 0") << u"a.ipt"_s << u"127.0.0.1"_s << u"0"_s << kToken;
    QTest::newRow("port 65536") << u"a.ipt"_s << u"127.0.0.1"_s << u"65536"_s << kToken;
    QTest::newRow("port with a sign") << u"a.ipt"_s << u"127.0.0.1"_s << u"+8090"_s << kToken;
    QTest::newRow("no token") << u"a.ipt"_s << u"127.0.0.1"_s << any << QString();
    QTest::newRow("missing file") << u"missing.ipt"_s << u"127.0.0.1"_s << any << kToken;
    QTest::newRow("a folder") << u"folder.ipt"_s << u"127.0.0.1"_s << any << kToken;
    QTest::newRow("name with a colon") << u"c:a.ipt"_s << u"127.0.0.1"_s << any << kToken;
}

void TestTransferSend::nothingSent()
{
    QFETCH(QString, file);
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, token);
    QVERIFY(writeFile(m_folder.filePath(u"a.ipt"_s), "abcde"));
    QVERIFY(writeFile(m_folder.filePath(u"c:a.ipt"_s), "abcde"));
    QVERIFY(QDir(m_folder.path()).mkpath(u"folder.ipt"_s));
    Listener listener;
    const TransferTarget target{address, port == u"listener"_s ? listener.port() : port,
                                token.isEmpty() ? std::nullopt : std::optional<QString>(token)};

    QVERIFY(!SendIptToConsole(m_folder.filePath(file), target));
    QVERIFY(!listener.wasContacted());
}

void TestTransferSend::closedPort()
{
    QVERIFY(writeFile(m_folder.filePath(u"a.ipt"_s), "abcde"));
    QString port;
    {
        Listener gone;
        port = gone.port();
    }
    QVERIFY(!SendIptToConsole(m_folder.filePath(u"a.ipt"_s), {u"127.0.0.1"_s, port, kToken}));
}

void TestTransferSend::peerClosesEarly()
{
    const int size = 32 * 1024 * 1024;
    QVERIFY(writeFile(m_folder.filePath(u"big.ipt"_s), QByteArray(size, 'x')));
    std::promise<quint16> listening;
    std::thread console([&listening] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        listening.set_value(server.serverPort());
        if (!server.waitForNewConnection(10000))
            return;
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        peer->waitForReadyRead(5000);
        peer->abort();
    });
    const QString port = QString::number(listening.get_future().get());

    const bool sent = SendIptToConsole(m_folder.filePath(u"big.ipt"_s), {u"127.0.0.1"_s, port, kToken});
    console.join();
    QVERIFY(!sent);
}

QTEST_GUILESS_MAIN(TestTransferSend)
#include "test_transfer_send.moc"
