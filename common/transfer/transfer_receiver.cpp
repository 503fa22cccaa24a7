/*
 * Receives one transfer as a byte stream cut at arbitrary places and stores it as a file. Feed
 * collects the 130 header bytes, checks them, and then writes the body to a QSaveFile, which puts
 * the file under its final name only on commit. The commit happens as soon as the declared number
 * of bytes has been written. Any failure discards the partial file, and once the state is
 * Committed or Failed, further calls change nothing.
 */
#include "common/transfer/transfer_receiver.h"

#include "common/platform/file_system.h"
#include "common/transfer/file_transfer_header.h"

#include <QSaveFile>

#include <algorithm>

namespace {

ReceiveFailure failureOf(TransferHeaderError error)
{
    switch (error) {
    case TransferHeaderError::WrongType:
        return ReceiveFailure::WrongType;
    case TransferHeaderError::BadSize:
        return ReceiveFailure::BadSize;
    case TransferHeaderError::BadName:
        return ReceiveFailure::BadName;
    case TransferHeaderError::None:
    // Does not arise here, since checkHeader runs only on a full header.
    case TransferHeaderError::Incomplete:
        break;
    }
    return ReceiveFailure::None;
}

QString withIptSuffix(const QString &name)
{
    const QString suffix = QString::fromUtf16(kIptSuffix);
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name : name + suffix;
}

} // namespace

TransferReceiver::TransferReceiver(QString folder, std::optional<QString> expectedToken)
    : m_folder(std::move(folder)), m_expectedToken(std::move(expectedToken))
{
    // Paths are built by plain concatenation, so the folder has to end in a slash.
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

TransferReceiver::~TransferReceiver() = default;

void TransferReceiver::Feed(QByteArrayView bytes)
{
    if (m_state == State::Header)
        feedHeader(bytes);
    // Tested again rather than as an else, because feedHeader may have switched to Body and left
    // bytes over. Of a first chunk of 200 bytes, 130 go to the header and 70 to the body.
    if (m_state == State::Body)
        feedBody(bytes);
}

void TransferReceiver::EndOfStream()
{
    if (m_state == State::Header)
        fail(ReceiveFailure::PeerLeftInHeader);
    else if (m_state == State::Body)
        fail(ReceiveFailure::ShortBody);
}

void TransferReceiver::Abort(ReceiveFailure reason)
{
    if (!IsDone())
        fail(reason);
}

// Takes the header's missing bytes from the front of bytes and leaves the rest for the body.
void TransferReceiver::feedHeader(QByteArrayView &bytes)
{
    // The header may arrive in several pieces; m_header keeps what came so far and take never
    // exceeds what is missing.
    const qsizetype take = std::min(kFileTransferHeaderSize - m_header.size(), bytes.size());
    m_header.append(bytes.first(take));
    bytes = bytes.sliced(take);
    if (m_header.size() == kFileTransferHeaderSize)
        checkHeader();
}

// Nothing is created unless the header is well-formed and carries the expected token.
void TransferReceiver::checkHeader()
{
    const DecodedTransferHeader decoded = DecodeFileTransferHeader(m_header);
    if (decoded.error != TransferHeaderError::None)
        return fail(failureOf(decoded.error));
    const QString name = withIptSuffix(decoded.header.fileName);
    // The name comes from the peer, so the joined path is checked before anything is created
    // there.
    if (!IsInsideFolder(m_folder, m_folder + name))
        return fail(ReceiveFailure::BadName);
    // Name and size are stored before the token is checked, so they are already set when the token
    // is refused.
    m_fileName = name;
    m_declaredSize = decoded.header.fileSize;
    if (!m_expectedToken)
        return fail(ReceiveFailure::NoToken);
    if (decoded.header.token != *m_expectedToken)
        return fail(ReceiveFailure::WrongToken);
    startBody();
}

void TransferReceiver::startBody()
{
    m_file = std::make_unique<QSaveFile>(m_folder + m_fileName);
    if (!m_file->open(QIODevice::WriteOnly))
        return fail(ReceiveFailure::CannotCreate, m_file->errorString());
    m_state = State::Body;
    // An empty file has to be committed here, because feedBody returns early when there is nothing
    // to take.
    if (*m_declaredSize == 0)
        commit();
}

void TransferReceiver::feedBody(QByteArrayView bytes)
{
    // Bytes beyond the declared size are ignored: with 100 declared and 90 received, a chunk of 25
    // adds only 10.
    const qsizetype take =
        static_cast<qsizetype>(std::min<qint64>(*m_declaredSize - m_received, bytes.size()));
    if (take == 0)
        return;
    if (m_file->write(bytes.data(), take) != take)
        return fail(ReceiveFailure::CannotWrite, m_file->errorString());
    m_received += take;
    if (m_received == *m_declaredSize)
        commit();
}

void TransferReceiver::commit()
{
    if (!m_file->commit())
        return fail(ReceiveFailure::CannotWrite, m_file->errorString());
    m_file.reset();
    m_state = State::Committed;
}

void TransferReceiver::fail(ReceiveFailure reason, const QString &detail)
{
    // The file exists only between startBody and the commit, so failures in the header have
    // nothing to cancel.
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    m_state = State::Failed;
    m_failure = reason;
    m_failureDetail = detail;
}
