#pragma once

#include "common/transfer/transfer_outcome.h"

#include <QString>

// What the user is told of how a send of an inspection file ended.
QString TransferOutcomeText(TransferOutcome outcome);
