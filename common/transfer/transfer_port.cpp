/*
 * Accepts a port only when the conversion, digit and range tests all pass.
 */
#include "common/transfer/transfer_port.h"

#include <algorithm>

namespace {

constexpr uint kLowestPort = 1;
constexpr uint kHighestPort = 65535;

} // namespace

std::optional<quint16> ParseTransferPort(const QString &text)
{
    bool isNumber = false;
    const uint port = text.toUInt(&isNumber, 10);
    // toUInt alone would also take a sign or blanks around the number, such as "+80".
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!isNumber || !digitsOnly || port < kLowestPort || port > kHighestPort)
        return std::nullopt;
    return static_cast<quint16>(port);
}
