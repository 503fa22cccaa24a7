#include "agent/app/core/transfer_outcome_text.h"

#include "agent/app/core/file_transfer_texts.h"

QString TransferOutcomeText(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Sent:
        return QString::fromUtf16(kTransferSentText);
    case TransferOutcome::NoTarget:
        return QString::fromUtf16(kTransferNoTargetText);
    case TransferOutcome::InvalidPort:
        return QString::fromUtf16(kTransferInvalidPortText);
    case TransferOutcome::NoToken:
        return QString::fromUtf16(kNoTransferTokenText);
    case TransferOutcome::UnreadableFile:
        return QString::fromUtf16(kTransferUnreadableFileText);
    case TransferOutcome::InvalidFile:
        return QString::fromUtf16(kTransferInvalidFileText);
    case TransferOutcome::ConnectFailed:
        return QString::fromUtf16(kTransferConnectFailedText);
    case TransferOutcome::SendFailed:
        break;
    }
    return QString::fromUtf16(kTransferSendFailedText);
}
