#pragma once

#include "agent/engine/system/registry.h"
#include "agent/engine/system/registry_tree.h"

#include <memory>

// A registry made of two hives held in memory, with the 32-bit view of HKEY_LOCAL_MACHINE\Software
// in its Wow6432Node subkey (when the hive has one) and link keys followed to their target
// ("\Registry\Machine\..." or "\Registry\User\<user>\..."). The hives must not change once keys
// are read from other threads.
class TreeRegistry : public Registry
{
public:
    TreeRegistry(std::shared_ptr<const RegistryTree> machine, std::shared_ptr<const RegistryTree> user);

    std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const QString &path,
                                         RegistryView view = RegistryView::Default) const override;

    // The key that OpenKey would open, as a key of one of the two hives; nullptr when missing.
    const RegistryTreeKey *ResolveKey(RegistryRoot root, const QString &path, RegistryView view) const;

private:
    const RegistryTree &tree(RegistryRoot root) const;
    QStringList viewPath(RegistryRoot root, QStringList components, RegistryView view) const;

    std::shared_ptr<const RegistryTree> m_machine;
    std::shared_ptr<const RegistryTree> m_user;
};
