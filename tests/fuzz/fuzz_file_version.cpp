// Feeds raw bytes to the version-resource reader as a whole PE file and, for the inner parser,
// as a version block on its own.
#include "common/version/byte_source.h"
#include "common/version/file_version.h"
#include "common/version/version_info.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    CFileVersion version;
    if (version.Open(MemoryByteSource(bytes))) {
        // The getters give "-" for an absent or empty value, never an empty text.
        for (const QString &text : {version.GetCompanyName(), version.GetProductName(),
                                    version.GetProductVersion(), version.GetOriginalFilename()})
            if (text.isEmpty())
                __builtin_trap();
        if (const std::optional<FixedFileInfo> fixed = version.GetFixedFileInfo())
            (void)fixed->FileVersionText();
    }
    if (const std::optional<VersionInfo> info = ParseVersionInfo(bytes))
        if (ChooseStringTable(*info) >= info->tables.size())
            __builtin_trap();
    return 0;
}
