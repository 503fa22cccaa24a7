#pragma once

#include <QString>

#include <optional>

// The port text of section "FileTransfer" (kTransferPortKey) as a number from 1 to 65535 (decimal
// digits only); nullopt for anything else. The agent sends to that port, the console listens on it.
std::optional<quint16> ParseTransferPort(const QString &text);
