/*
 * Reads one value through a key object freed on return; an empty value and an absent one look
 * alike.
 */
#include "agent/engine/util/registry_read.h"

QString RegReadStringAt(const Registry &registry, RegistryRoot root, const QString &subkey,
                        const QString &valueName, RegistryView view)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(root, subkey, view);
    return key ? key->ReadString(valueName).value_or(QString()) : QString();
}
