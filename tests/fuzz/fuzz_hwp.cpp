// Feeds raw bytes to the HWP reader as a whole document (a compound file) and, for the record
// walk on its own, as both the DocInfo and the first section stream of a plain and of a
// compressed document.
#include "agent/engine/compound/structured_storage.h"
#include "agent/engine/hwp/load_hwp.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray fileHeader(bool compressed)
{
    QByteArray header(256, '\0');
    qToLittleEndian<quint32>(0x05000300, header.data() + 32);
    qToLittleEndian<quint32>(compressed ? 1 : 0, header.data() + 36);
    return header;
}

// Every collected font is kept under its own, non-empty name.
void checkFonts(const HwpDocument &document)
{
    nsHWP::StlObjectMap fonts;
    document.CollectFonts(fonts);
    for (const auto &[key, item] : fonts)
        if (key.isEmpty() || key != item.name)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const std::unique_ptr<StructuredStorage::Storage> root =
            StructuredStorage::OpenCompoundFileBytes(bytes)) {
        HwpDocument document;
        if (LoadHwp(*root, document) == 0)
            checkFonts(document);
    }
    for (const bool compressed : {false, true}) {
        HwpDocument document;
        if (!document.ReadFileHeader(fileHeader(compressed)))
            __builtin_trap();
        if (document.ReadDocInfo(bytes) && document.ReadSection(bytes))
            checkFonts(document);
    }
    return 0;
}
