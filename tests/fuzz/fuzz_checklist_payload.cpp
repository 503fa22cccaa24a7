// Feeds raw bytes to the decoder of the checklist drag payload as a drop delivers them, and checks
// what the result view relies on: a payload is taken only with a known kind and positions inside
// the table of that kind, and a payload taken is exactly what the encoder writes for it.
#include "console/shell/core/checklist_payload.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr ChecklistTableSizes kSizes{8, 3};

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DecodedChecklistPayload decoded = DecodeChecklistPayload(bytes, kSizes);
    if (decoded.error != ChecklistPayloadError::None) {
        check(decoded.payload.positions.isEmpty());
        return 0;
    }
    const int tableSize = kSizes.ForKind(decoded.payload.kind);
    for (const int position : decoded.payload.positions)
        check(position >= 0 && position < tableSize);
    check(EncodeChecklistPayload(decoded.payload) == bytes);
    return 0;
}
