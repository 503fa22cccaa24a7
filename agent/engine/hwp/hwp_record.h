#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace nsHWP {

// One record of an HWP record stream. data points into the stream buffer, which must outlive it.
struct HwpRecord
{
    quint32 tag = 0;
    quint32 level = 0;
    QByteArrayView data;
};

// Walks the records of one stream in order. Each record starts with a little-endian 32-bit word:
// bits 0-9 tag, 10-19 level, 20-31 data size, where 4095 means that the size follows as a 32-bit
// word. The walk ends at the end of the stream or at the first record whose header or data runs
// past it; that record is not given.
class HwpRecordReader
{
public:
    explicit HwpRecordReader(QByteArrayView stream) : m_stream(stream) {}

    // The next whole record; none when the walk has ended.
    std::optional<HwpRecord> Next();

private:
    QByteArrayView m_stream;
    qsizetype m_offset = 0;
};

} // namespace nsHWP
