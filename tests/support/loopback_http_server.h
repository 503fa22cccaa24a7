#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <mutex>

class QTcpServer;
class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1 for tests. It runs on a thread of its own, so it answers
// while the test's thread is blocked in a request. Each request's target (path and query, as in the
// request line) picks its scripted reply; an unscripted target gets 404. Every reply closes its
// connection. Over TLS it shows a self-signed certificate for 127.0.0.1 (TlsCertificate), which a
// client trusts only when told to. Thread-safe.
class LoopbackHttpServer
{
public:
    struct Reply
    {
        enum class Mode {
            Whole,         // status line, Content-Length, the whole body
            WithoutLength, // no Content-Length: the body ends when the connection closes
            Cut,           // Content-Length of the whole body, then only sentBytes of it and a close
            Stall,         // reads the request and never answers (until the server stops)
        };
        Mode mode = Mode::Whole;
        int status = 200;
        QByteArray body;
        qsizetype sentBytes = 0;
    };

    static Reply Body(const QByteArray &body, int status = 200);
    static Reply BodyWithoutLength(const QByteArray &body);
    static Reply Cut(const QByteArray &body, qsizetype sentBytes);
    static Reply Stall();

    enum class Transport { Plain, Tls };

    // Starts listening on a free port of 127.0.0.1.
    explicit LoopbackHttpServer(Transport transport = Transport::Plain);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    bool IsListening() const { return m_port != 0; }
    quint16 Port() const { return m_port; }
    // "http://127.0.0.1:<port>" ("https://" over TLS), the base address to give the code under test.
    QString BaseUrl() const;
    // The certificate the server shows over TLS (its own issuer).
    static QSslCertificate TlsCertificate();

    // The reply to requests for target ("/cmmn/checklistDate.nis?CHECKLIST_TYPE=1", ...).
    void SetReply(const QString &target, const Reply &reply);
    // The targets requested so far, in the order the requests came.
    QStringList Requests() const;

private:
    void Accept();
    void Answer(QTcpSocket *socket);
    Reply ReplyFor(const QString &target);

    Transport m_transport;
    std::unique_ptr<QThread> m_thread;
    QObject *m_context = nullptr;   // lives on m_thread, as long as it runs
    QTcpServer *m_server = nullptr; // lives on m_thread, as long as it runs
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
};
