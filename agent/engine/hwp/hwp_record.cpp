#include "agent/engine/hwp/hwp_record.h"

#include <QtEndian>

namespace nsHWP {

namespace {

constexpr quint32 kExtendedSize = 0xfff;

} // namespace

std::optional<HwpRecord> HwpRecordReader::Next()
{
    const auto readWord = [this]() -> std::optional<quint32> {
        if (stream_.size() - offset_ < 4)
            return std::nullopt;
        const quint32 word = qFromLittleEndian<quint32>(stream_.data() + offset_);
        offset_ += 4;
        return word;
    };

    const std::optional<quint32> header = readWord();
    if (!header) {
        offset_ = stream_.size();
        return std::nullopt;
    }
    std::optional<quint32> size = *header >> 20;
    if (*size == kExtendedSize)
        size = readWord();
    if (!size || quint64(*size) > quint64(stream_.size() - offset_)) {
        offset_ = stream_.size();
        return std::nullopt;
    }
    HwpRecord record;
    record.tag = *header & 0x3ff;
    record.level = (*header >> 10) & 0x3ff;
    record.data = stream_.sliced(offset_, qsizetype(*size));
    offset_ += qsizetype(*size);
    return record;
}

} // namespace nsHWP
