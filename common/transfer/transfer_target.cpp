#include "common/transfer/transfer_target.h"

#include "common/transfer/transfer_port.h"

std::optional<TransferOutcome> RefusedTarget(const TransferTarget &target)
{
    if (target.address.isEmpty() || target.port.isEmpty())
        return TransferOutcome::NoTarget;
    if (!ParseTransferPort(target.port))
        return TransferOutcome::InvalidPort;
    if (!target.token)
        return TransferOutcome::NoToken;
    return std::nullopt;
}
