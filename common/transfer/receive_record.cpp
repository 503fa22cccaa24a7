/*
 * Turns a TransferReceiver's result into one line of text. The receiver's state selects the stored
 * or the failed format, and a failed one also gets the sentence for its failure, completed with
 * the error text or the byte count where the sentence has a place for it.
 */
#include "common/transfer/receive_record.h"

#include "common/transfer/transfer_receiver.h"

namespace {

const QString kUnknown = QStringLiteral("-");

QString reasonText(const TransferReceiver &receiver)
{
    switch (receiver.Failure()) {
    case ReceiveFailure::PeerLeftInHeader:
        return kPeerLeftInHeaderReason;
    case ReceiveFailure::WrongType:
        return kWrongTypeReason;
    case ReceiveFailure::NoToken:
        return kNoTokenReason;
    case ReceiveFailure::WrongToken:
        return kWrongTokenReason;
    case ReceiveFailure::BadSize:
        return kBadSizeReason;
    case ReceiveFailure::BadName:
        return kBadNameReason;
    case ReceiveFailure::CannotCreate:
        return kCannotCreateReason.arg(receiver.FailureDetail());
    case ReceiveFailure::CannotWrite:
        return kCannotWriteReason.arg(receiver.FailureDetail());
    case ReceiveFailure::ShortBody:
        return kShortBodyReason.arg(receiver.ReceivedBytes());
    case ReceiveFailure::Stalled:
        return kStalledReason;
    case ReceiveFailure::Stopped:
        return kStoppedReason;
    case ReceiveFailure::AddressRefused:
        return kAddressRefusedReason;
    // Without a failure there is no reason to give, so the text is empty.
    case ReceiveFailure::None:
        break;
    }
    return QString();
}

} // namespace

QString ReceiveRecordText(const QString &peer, const TransferReceiver &receiver)
{
    const QString name = receiver.FileName().isEmpty() ? kUnknown : receiver.FileName();
    const std::optional<qint64> size = receiver.DeclaredSize();
    // A declared size of 0 is shown as "0"; only a missing one becomes "-".
    const QString sizeText = size ? QString::number(*size) : kUnknown;
    if (receiver.CurrentState() == TransferReceiver::State::Committed)
        return kReceiveStoredFormat.arg(peer, name, sizeText);
    // All values go into one arg call, so a "%1" inside a received file name is not taken for a
    // placeholder, as it would be in chained calls.
    return kReceiveFailedFormat.arg(peer, name, sizeText, reasonText(receiver));
}
