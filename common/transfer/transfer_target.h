#pragma once

#include "common/transfer/transfer_outcome.h"

#include <QString>

#include <optional>

// Where an inspection file goes: the console's address and port texts of section "FileTransfer"
// and the transfer token (ReadTransferToken).
struct TransferTarget
{
    QString address;
    QString port;
    std::optional<QString> token;
};

// Why nothing can be sent to target (NoTarget, InvalidPort, NoToken); nullopt when it will be tried.
std::optional<TransferOutcome> RefusedTarget(const TransferTarget &target);
