#include "agent/engine/hwp/hwp_record.h"

#include <QtEndian>

namespace nsHWP {

namespace {

constexpr quint32 kExtendedSize = 0xfff;

} // namespace

std::optional<HwpRecord> HwpRecordReader::Next()
{
    const auto readWord = [this]() -> std::optional<quint32> {
        if (m_stream.size() - m_offset < 4)
            return std::nullopt;
        const quint32 word = qFromLittleEndian<quint32>(m_stream.data() + m_offset);
        m_offset += 4;
        return word;
    };

    const std::optional<quint32> header = readWord();
    if (!header) {
        m_offset = m_stream.size();
        return std::nullopt;
    }
    std::optional<quint32> size = *header >> 20;
    if (*size == kExtendedSize)
        size = readWord();
    if (!size || quint64(*size) > quint64(m_stream.size() - m_offset)) {
        m_offset = m_stream.size();
        return std::nullopt;
    }
    HwpRecord record;
    record.tag = *header & 0x3ff;
    record.level = (*header >> 10) & 0x3ff;
    record.data = m_stream.sliced(m_offset, qsizetype(*size));
    m_offset += qsizetype(*size);
    return record;
}

} // namespace nsHWP
