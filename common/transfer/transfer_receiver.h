#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

class QSaveFile;

// Appended to a received name that does not end in it, in any letter case.
inline constexpr char16_t kIptSuffix[] = u".ipt";

// Why a transfer stored nothing.
enum class ReceiveFailure {
    None,
    PeerLeftInHeader, // the connection ended before the whole header had arrived
    WrongType,        // byte 0 of the header is not kFileTransferType
    NoToken,          // the receiver has no valid token to check against
    WrongToken,       // the header's token is not the receiver's
    BadSize,          // the declared size is negative or beyond a signed 32-bit number
    BadName,          // the name is not a plain, well-formed name inside the folder
    CannotCreate,     // the temporary file could not be created
    CannotWrite,      // writing the temporary file or replacing the stored one failed
    ShortBody,        // the connection ended before the declared size had arrived
    Stalled,          // the peer sent nothing for too long
    Stopped,          // the server stopped during the transfer
    AddressRefused,   // the peer's address sent too many wrong tokens
};

// One incoming file transfer (docs/file-transfer.md), without a socket: fed the bytes of one
// connection as they arrive, it collects the header, checks it, writes the body to a temporary
// file in the folder and, once exactly the declared size has arrived, replaces the file of that
// name with it. Until then a file of that name stays as it was; a transfer that fails leaves no
// file and no temporary file behind. Used from one thread.
class TransferReceiver
{
public:
    enum class State {
        Header,    // collecting the header
        Body,      // writing the body
        Committed, // the file is stored
        Failed,    // nothing is stored (Failure says why)
    };

    // folder: where files are stored; expectedToken: the Token setting (ReadTransferToken), nullopt
    // when there is none, which refuses every transfer.
    TransferReceiver(QString folder, std::optional<QString> expectedToken);
    ~TransferReceiver();
    TransferReceiver(const TransferReceiver &) = delete;
    TransferReceiver &operator=(const TransferReceiver &) = delete;

    // Takes the bytes that arrived next. Bytes beyond the declared size, and all bytes once the
    // transfer is committed or has failed, are dropped.
    void Feed(QByteArrayView bytes);
    // The peer closed the connection: an unfinished transfer fails (PeerLeftInHeader, ShortBody).
    void EndOfStream();
    // Ends an unfinished transfer with reason; its temporary file is removed.
    void Abort(ReceiveFailure reason);

    State CurrentState() const { return m_state; }
    bool IsDone() const { return m_state == State::Committed || m_state == State::Failed; }
    ReceiveFailure Failure() const { return m_failure; }
    // The platform's error text for CannotCreate and CannotWrite; empty otherwise.
    const QString &FailureDetail() const { return m_failureDetail; }
    // The name the file is stored under: the sent name, with kIptSuffix appended when it lacks it.
    // Empty while the header is incomplete or when its type, size or name was refused.
    const QString &FileName() const { return m_fileName; }
    // The declared size; nullopt while the header is incomplete or when its type, size or name was
    // refused.
    std::optional<qint64> DeclaredSize() const { return m_declaredSize; }
    // Bytes of the body taken so far.
    qint64 ReceivedBytes() const { return m_received; }

private:
    void feedHeader(QByteArrayView &bytes);
    void checkHeader();
    void startBody();
    void feedBody(QByteArrayView bytes);
    void commit();
    void fail(ReceiveFailure reason, const QString &detail = QString());

    QString m_folder;
    std::optional<QString> m_expectedToken;
    State m_state = State::Header;
    ReceiveFailure m_failure = ReceiveFailure::None;
    QString m_failureDetail;
    QByteArray m_header;
    QString m_fileName;
    std::optional<qint64> m_declaredSize;
    qint64 m_received = 0;
    std::unique_ptr<QSaveFile> m_file;
};
