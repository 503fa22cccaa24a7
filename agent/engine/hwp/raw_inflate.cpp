#include "agent/engine/hwp/raw_inflate.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr int kRawDeflateWindowBits = -15;
constexpr qsizetype kChunkSize = qsizetype(64) * 1024;

class Inflater
{
public:
    Inflater() { m_ready = inflateInit2(&m_stream, kRawDeflateWindowBits) == Z_OK; }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool IsReady() const { return m_ready; }
    z_stream &Stream() { return m_stream; }

private:
    z_stream m_stream = {};
    bool m_ready = false;
};

} // namespace

std::optional<QByteArray> InflateRaw(QByteArrayView input, qsizetype limit)
{
    Inflater inflater;
    if (!inflater.IsReady())
        return std::nullopt;
    z_stream &stream = inflater.Stream();
    // zlib counts in 32-bit units; a larger input is fed in pieces.
    const auto *next = reinterpret_cast<const Bytef *>(input.data());
    qsizetype remaining = input.size();
    QByteArray output;
    for (;;) {
        if (stream.avail_in == 0 && remaining > 0) {
            const auto piece = uInt(std::min<qsizetype>(remaining, kChunkSize));
            stream.next_in = const_cast<Bytef *>(next);
            stream.avail_in = piece;
            next += piece;
            remaining -= piece;
        }
        const qsizetype room = std::min(kChunkSize, limit - output.size() + 1);
        const qsizetype used = output.size();
        output.resize(used + room);
        stream.next_out = reinterpret_cast<Bytef *>(output.data() + used);
        stream.avail_out = uInt(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        output.resize(used + room - qsizetype(stream.avail_out));
        if (output.size() > limit)
            return std::nullopt;
        if (result == Z_STREAM_END)
            return output;
        // With room to write and input fed whenever it ran out, anything else means a damaged or
        // cut stream (Z_BUF_ERROR: no input left before the last block).
        if (result != Z_OK)
            return std::nullopt;
    }
}
