// Feeds raw bytes to the compound-file reader as a whole file and reads every stream it can open.
#include "agent/engine/compound/structured_storage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace StructuredStorage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::vector<std::unique_ptr<Storage>> storages;
    if (std::unique_ptr<Storage> root = OpenCompoundFileBytes(bytes))
        storages.push_back(std::move(root));
    while (!storages.empty()) {
        const std::unique_ptr<Storage> storage = std::move(storages.back());
        storages.pop_back();
        for (const QString &name : storage->ChildNames()) {
            if (std::unique_ptr<Stream> stream = storage->OpenStream(name)) {
                // An opened stream lies wholly inside the file.
                if (stream->Size64() > size
                    || stream->ReadAll().size() != static_cast<qsizetype>(stream->Size64()))
                    __builtin_trap();
            } else if (std::unique_ptr<Storage> child = storage->OpenStorage(name)) {
                storages.push_back(std::move(child));
            }
        }
    }
    return 0;
}
