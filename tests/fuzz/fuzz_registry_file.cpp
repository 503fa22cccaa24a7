// Feeds raw bytes to the registry file reader as a hive of either root, then reads every key of
// the tree back through the registry (views and link keys included).
#include "agent/engine/system/registry_tree.h"
#include "agent/engine/system/tree_registry.h"
#include "agent/engine/system/wine_registry_file.h"

#include <cstddef>
#include <cstdint>

namespace {

void readAll(const Registry &registry, RegistryRoot root, const QString &path, int depth)
{
    for (const RegistryView view : {RegistryView::Bits32, RegistryView::Bits64}) {
        const std::unique_ptr<RegistryKey> key = registry.OpenKey(root, path, view);
        if (!key)
            continue;
        for (const QString &name : key->ReadValueNames())
            (void)key->ReadString(name);
        if (depth < 8 && view == RegistryView::Bits64) {
            for (const QString &name : key->ReadSubkeyNames())
                readAll(registry, root, path + QLatin1Char('\\') + name, depth + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    auto machine = std::make_shared<RegistryTree>();
    auto user = std::make_shared<RegistryTree>();
    const RegistryFileResult result = ParseRegistryFile(bytes, RegistryRoot::LocalMachine, *machine);
    if (!result.loaded && machine->Root().ChildCount() != 0)
        __builtin_trap(); // a rejected file leaves the tree unchanged
    ParseRegistryFile(bytes, RegistryRoot::CurrentUser, *user);
    const TreeRegistry registry(machine, user);
    readAll(registry, RegistryRoot::LocalMachine, QString(), 0);
    readAll(registry, RegistryRoot::CurrentUser, QString(), 0);
    return 0;
}
