#pragma once

#include "agent/engine/system/registry_tree.h"
#include "agent/engine/system/tree_registry.h"

#include <QSet>

#include <memory>

// A registry built in code, for tests. Paths given to the setters are the keys as stored: a
// 32-bit key is set under "Software\Wow6432Node\..." as in the files. Build it before reading.
class MemoryRegistry final : public Registry
{
public:
    MemoryRegistry();

    // Creates the key and any missing key above it.
    void AddKey(RegistryRoot root, const QString &path);
    // Sets one value (empty name: the default value), creating its key.
    void SetValue(RegistryRoot root, const QString &path, const QString &name, const RegistryValue &value);
    void SetString(RegistryRoot root, const QString &path, const QString &name, const QString &text);
    // Makes the enumeration of the key at path fail (RegistryStatus::Failed) at the index of its
    // subkey subkeyName, as a registry does for an entry it cannot read.
    void FailSubkeyEnumeration(RegistryRoot root, const QString &path, const QString &subkeyName);

    std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const QString &path,
                                         RegistryView view = RegistryView::Default) const override;

private:
    RegistryTree &tree(RegistryRoot root);

    std::shared_ptr<RegistryTree> m_machine;
    std::shared_ptr<RegistryTree> m_user;
    TreeRegistry m_registry;
    QSet<const RegistryTreeKey *> m_unreadableSubkeys;
};
