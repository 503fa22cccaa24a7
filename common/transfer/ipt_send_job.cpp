/*
 * Sends one file as a state machine that moves from Idle through Connecting, Sending and Closing
 * to Done. Start checks target and file before it opens a connection; from then on the socket's
 * signals and one shared timer drive the job. Each bytesWritten signal restarts the timer and
 * refills the socket's buffer, until the whole file has left it and the connection is closed. The
 * handlers look at m_phase to decide what an event means, so it has to be changed before any
 * socket call that may emit a signal. Every ending goes through finish, which lets only the first
 * outcome count.
 */
#include "common/transfer/ipt_send_job.h"

#include "common/platform/debug_log.h"
#include "common/platform/regular_file.h"
#include "common/transfer/child_sock.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/transfer_port.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Chunks handed to the socket ahead of what the system has taken: enough to keep it busy, bounded
// so that a console that stops reading holds only this much of the file in memory.
constexpr qint64 kChunksAhead = 16;

void trace(const QString &text)
{
    DebugLog(QStringLiteral("SendIptToConsole: ") + text);
}

} // namespace

IptSendJob::IptSendJob(QObject *parent, TransferTimeouts timeouts) : QObject(parent), m_timeouts(timeouts)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IptSendJob::onTimeout);
}

void IptSendJob::Start(const QString &path, const TransferTarget &target)
{
    // A second Start is ignored, also after the job is done, since the phase never returns to
    // Idle.
    if (m_phase != Phase::Idle)
        return;
    m_path = path;
    if (const std::optional<TransferOutcome> refused = prepare(path, target)) {
        finish(*refused);
        return;
    }
    m_socket = new CChildSock(this);
    connect(m_socket, &QAbstractSocket::connected, this, &IptSendJob::onConnected);
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &IptSendJob::onBytesWritten);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &IptSendJob::onSocketError);
    // A disconnect counts as success only while closing; in the other phases the outcome is left
    // to the error and timeout handlers.
    connect(m_socket, &QAbstractSocket::disconnected, this, [this] {
        if (m_phase == Phase::Closing)
            finish(TransferOutcome::Sent);
    });
    // Phase and timer are set before connectToHost, because an error reported in Idle would be
    // ignored and the job would never finish.
    m_phase = Phase::Connecting;
    m_timer.start(m_timeouts.connectMs);
    // Dereferencing the port, like the token in prepare, relies on RefusedTarget having turned
    // away targets without a valid one.
    m_socket->connectToHost(target.address, *ParseTransferPort(target.port));
}

// Everything that can be checked before a connection is made: the target, the file, the header.
std::optional<TransferOutcome> IptSendJob::prepare(const QString &path, const TransferTarget &target)
{
    if (const std::optional<TransferOutcome> refused = RefusedTarget(target)) {
        if (*refused == TransferOutcome::InvalidPort)
            trace(QStringLiteral("the port is not 1 to 65535: ") + target.port);
        else if (*refused == TransferOutcome::NoToken)
            trace(QStringLiteral("no valid transfer token in the settings"));
        return refused;
    }
    QString reason;
    if (!OpenRegularFile(path, m_file, kAnyFileSize, &reason)) {
        trace(QStringLiteral("cannot read %1: %2").arg(path, reason));
        return TransferOutcome::UnreadableFile;
    }
    // The size is taken once, from the opened file. The header announces it and m_left counts it
    // down, so bytes appended later are not sent.
    m_left = m_file.size();
    const std::optional<QByteArray> header =
        EncodeFileTransferHeader({*target.token, m_left, ShortenTransferName(QFileInfo(path).fileName())});
    if (!header) {
        trace(QStringLiteral("no header for the token, size or name of ") + path);
        return TransferOutcome::InvalidFile;
    }
    m_header = *header;
    return std::nullopt;
}

void IptSendJob::onConnected()
{
    // The phase has to be Sending before onBytesWritten is called below, or that call would return
    // without queuing anything.
    m_phase = Phase::Sending;
    m_timer.start(m_timeouts.stallMs);
    m_socket->write(m_header);
    // Queues the first chunks at once instead of waiting for the header to go out. For an empty
    // file it queues nothing, and the connection closes when the signal for the header arrives.
    onBytesWritten();
}

void IptSendJob::onBytesWritten()
{
    if (m_phase != Phase::Sending)
        return;
    // Starting a running timer restarts it, so the stall timeout limits the time without progress,
    // not the whole transfer.
    m_timer.start(m_timeouts.stallMs);
    // On false, finish has already run and the socket must not be used further.
    if (!topUp())
        return;
    // Both conditions are needed: m_left reaches 0 when the last chunk is queued, while the socket
    // may still hold up to 16 chunks.
    if (m_left == 0 && m_socket->bytesToWrite() == 0)
        closeConnection();
}

// Hands the socket the next chunks of the file; false when the file ended before its size.
bool IptSendJob::topUp()
{
    QByteArray chunk(kTransferChunkBytes, Qt::Uninitialized);
    // The limit is 16 * 4096 = 65536 bytes and is tested before each chunk, so the buffer can
    // exceed it by less than one chunk. With the 130 header bytes still waiting, 16 full chunks
    // bring it to 65666 and the loop stops.
    while (m_left > 0 && m_socket->bytesToWrite() < kChunksAhead * kTransferChunkBytes) {
        const qint64 read = m_file.read(chunk.data(), std::min(m_left, kTransferChunkBytes));
        // Both a read error and an early end of the file land here. The announced size can then no
        // longer be met, so the send fails.
        if (read <= 0) {
            trace(QStringLiteral("the file ended before its announced size: ") + m_path);
            finish(TransferOutcome::SendFailed);
            return false;
        }
        m_socket->write(chunk.constData(), read);
        m_left -= read;
    }
    return true;
}

void IptSendJob::closeConnection()
{
    m_phase = Phase::Closing;
    m_timer.start(m_timeouts.stallMs);
    m_socket->disconnectFromHost();
    // The socket may already be unconnected when disconnectFromHost returns. If its disconnected
    // signal has finished the job by then, the phase is Done and this test is skipped.
    if (m_phase == Phase::Closing && m_socket->state() == QAbstractSocket::UnconnectedState)
        finish(TransferOutcome::Sent);
}

void IptSendJob::onSocketError()
{
    switch (m_phase) {
    case Phase::Connecting:
        trace(QStringLiteral("cannot connect: ") + m_socket->errorString());
        finish(TransferOutcome::ConnectFailed);
        break;
    case Phase::Sending:
        trace(QStringLiteral("the transfer of %1 failed: %2").arg(m_path, m_socket->errorString()));
        finish(TransferOutcome::SendFailed);
        break;
    case Phase::Closing:
        // Every byte was handed over; the console may close first.
        finish(TransferOutcome::Sent);
        break;
    case Phase::Idle:
    case Phase::Done:
        break;
    }
}

void IptSendJob::onTimeout()
{
    switch (m_phase) {
    case Phase::Connecting:
        trace(QStringLiteral("no connection within %1 ms").arg(m_timeouts.connectMs));
        finish(TransferOutcome::ConnectFailed);
        break;
    case Phase::Sending:
        trace(QStringLiteral("the transfer of %1 stalled").arg(m_path));
        finish(TransferOutcome::SendFailed);
        break;
    case Phase::Closing:
        // All bytes had left the socket's buffer before closing began, so a slow close still
        // counts as sent.
        finish(TransferOutcome::Sent);
        break;
    case Phase::Idle:
    case Phase::Done:
        break;
    }
}

// Finished goes out from the event loop, so that a failure that the socket reports at once never
// reaches the receiver inside Start.
void IptSendJob::finish(TransferOutcome outcome)
{
    if (m_phase == Phase::Done)
        return;
    // Set before abort, which may emit disconnected or an error; the handlers then find Done and
    // do nothing.
    m_phase = Phase::Done;
    m_timer.stop();
    m_file.close();
    // There is no socket when prepare refused the send.
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    // With this as its context, the queued call is dropped if the job is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, outcome] { Q_EMIT Finished(outcome); }, Qt::QueuedConnection);
}

void StartIptSend(QObject *owner, const QString &path, const TransferTarget &target, TransferReport report)
{
    auto *job = new IptSendJob(owner);
    QObject::connect(job, &IptSendJob::Finished, job,
                     [job, report = std::move(report)](TransferOutcome outcome) {
                         // The deletion waits for the event loop, so the job and the captured
                         // report stay alive while report runs.
                         job->deleteLater();
                         if (report)
                             report(outcome);
                     });
    job->Start(path, target);
}
