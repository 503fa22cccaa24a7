#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

// The largest body a text reply may have (HttpGetText and the server's JSON answers): 1 MiB.
// A reply of 102400 bytes, or of 102401, is far inside it and read whole.
inline constexpr qint64 kHttpTextMaxBytes = qint64(1024) * 1024;

// Limits and hooks of one GET.
struct HttpGetOptions
{
    // From the start until the request is on the wire (name lookup, TCP connect, TLS handshake).
    std::chrono::milliseconds connectTimeout{5000};
    // From the start until the whole body is in.
    std::chrono::milliseconds totalTimeout{15000};
    // A body (announced or received) larger than this fails with kHttpErrorReplyTooLarge.
    qint64 maxBodyBytes = kHttpTextMaxBytes;
    // Called on the calling thread as the body arrives, with the bytes received and the length the
    // server announced (-1 when it announced none); returning false stops the request
    // (kHttpErrorCancelled).
    std::function<bool(qint64 received, qint64 total)> progress;
};

// The outcome of one GET.
struct HttpGetResult
{
    int error = 0;     // 0 or one of the codes of http_error.h
    int status = 0;    // the HTTP status when the server answered, else 0
    QByteArray body;   // the whole body on success; empty on failure
    QString errorText; // for the user: HttpErrorText of error, with what the server or socket said

    bool ok() const { return error == 0; }
};

// GETs url (http or https) and returns the whole body of a 2xx reply. Blocks the calling thread
// for at most options.totalTimeout (plus the time to tear the request down): the request runs in
// a local event loop that leaves user input queued, so a GUI thread keeps painting but takes no
// clicks meanwhile. Usable from any thread that has a QCoreApplication around it (a GUI thread,
// a QThread or another thread).
//
// https always verifies the server's certificate chain and name; a failed check fails the request
// (kHttpErrorSecureFailure). Every request goes through the proxy of the system's configuration (on Linux the
// desktop's proxy settings, else the variables http_proxy, https_proxy and no_proxy), asked for each
// host of the request and its redirects, never for this machine; redirects are followed only
// to the same or a safer scheme, at most five times. When the machine has no network connection
// (HasNetworkConnection), a request to a host other than this machine fails at once with
// kHttpErrorCannotConnect.
// A body shorter than its Content-Length (a cut connection) fails with kHttpErrorConnectionAborted.
HttpGetResult HttpGet(const QString &url, const HttpGetOptions &options = {});

// The options of the server requests: the total timeout of the settings (HttpTimeout()), a connect
// timeout of at most 5 s within it, and the given body limit.
HttpGetOptions ServerRequestOptions(qint64 maxBodyBytes = kHttpTextMaxBytes);

// The agent's text GET: the body of url decoded from code page 949 into text. Returns 0, or the
// error code with text left empty: kHttpErrorEmptyUrl (4306) for an empty url, kHttpErrorCannotConnect
// (12029) without a network connection, otherwise as HttpGet with ServerRequestOptions(). The body
// may be at most kHttpTextMaxBytes long. Same threads and blocking as HttpGet.
int HttpGetText(const QString &url, QString &text);
