#pragma once

#include "common/transfer/transfer_target.h"

inline constexpr int kTransferConnectTimeoutMs = 5000;
inline constexpr int kTransferSendTimeoutMs = 10000;
inline constexpr qint64 kTransferChunkBytes = 4096;

// Sends the file at path to the console as IptSendJob does and returns when it is over: true when
// the file was sent (TransferOutcome::Sent). Runs an event loop of its own on the calling thread,
// bounded by the timeouts above per wait; for threads that may block (tools, tests), never the GUI
// thread, which starts an IptSendJob instead.
bool SendIptToConsole(const QString &path, const TransferTarget &target);
