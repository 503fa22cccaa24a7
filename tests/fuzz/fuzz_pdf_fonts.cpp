// Feeds raw bytes to the PDF font scanner as a whole document.
#include "agent/engine/pdf/pdf_document.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PdfDocument document;
    const bool open =
        document.Parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const QStringList fonts = document.CollectFonts();
    if (open != document.IsOpen() || (!open && !fonts.isEmpty()))
        __builtin_trap();
    for (qsizetype i = 1; i < fonts.size(); ++i)
        if (!(fonts[i - 1] < fonts[i]))
            __builtin_trap();
    return 0;
}
