/*
 * Serves registry reads from two in-memory trees, one for the local machine root and one for every
 * other root. The setters write into the same trees that the inner TreeRegistry was built over, so
 * a later OpenKey sees what they stored. Enumeration failures are kept apart from the trees, as a
 * set of node addresses, and OpenKey wraps a key in a failing decorator once that set has entries.
 */
#include "tests/support/memory_registry.h"

namespace {

// A key whose enumeration fails at the indexes of some of its subkeys.
class PartlyUnreadableKey final : public RegistryKey
{
public:
    // The set of marks is copied, so a mark added after a key was opened does not reach that key.
    PartlyUnreadableKey(std::unique_ptr<RegistryKey> key, const RegistryTreeKey &node,
                        const QSet<const RegistryTreeKey *> &unreadable, std::shared_ptr<const void> trees)
        : m_key(std::move(key)), m_node(node), m_unreadable(unreadable), m_trees(std::move(trees))
    {
    }

    RegistryStatus EnumSubkey(int index, QString *name) const override
    {
        // The inner key goes first because its answer supplies the name that finds the node. On a
        // marked subkey, name is therefore already filled in when Failed is returned.
        const RegistryStatus status = m_key->EnumSubkey(index, name);
        if (status == RegistryStatus::Ok && m_unreadable.contains(m_node.Child(*name)))
            return RegistryStatus::Failed;
        return status;
    }

    std::optional<RegistryValue> ReadValue(const QString &name) const override
    {
        return m_key->ReadValue(name);
    }
    QStringList ReadValueNames() const override { return m_key->ReadValueNames(); }

private:
    std::unique_ptr<RegistryKey> m_key;
    const RegistryTreeKey &m_node;
    QSet<const RegistryTreeKey *> m_unreadable;
    std::shared_ptr<const void> m_trees; // keeps node_ alive
};

} // namespace

MemoryRegistry::MemoryRegistry()
    : m_machine(std::make_shared<RegistryTree>()),
      m_user(std::make_shared<RegistryTree>()),
      m_registry(m_machine, m_user)
{
}

RegistryTree &MemoryRegistry::tree(RegistryRoot root)
{
    return root == RegistryRoot::LocalMachine ? *m_machine : *m_user;
}

void MemoryRegistry::AddKey(RegistryRoot root, const QString &path)
{
    tree(root).CreateKey(SplitKeyPath(path));
}

void MemoryRegistry::SetValue(RegistryRoot root, const QString &path, const QString &name,
                              const RegistryValue &value)
{
    tree(root).CreateKey(SplitKeyPath(path)).SetValue(name, value);
}

void MemoryRegistry::SetString(RegistryRoot root, const QString &path, const QString &name,
                               const QString &text)
{
    SetValue(root, path, name, RegistryValue::FromString(text));
}

void MemoryRegistry::FailSubkeyEnumeration(RegistryRoot root, const QString &path, const QString &subkeyName)
{
    // The mark is the node's address, not its path, so the node must stay in place while keys are
    // read.
    m_unreadableSubkeys.insert(&tree(root).CreateKey(SplitKeyPath(path)).AddChild(subkeyName));
}

std::unique_ptr<RegistryKey> MemoryRegistry::OpenKey(RegistryRoot root, const QString &path,
                                                     RegistryView view) const
{
    std::unique_ptr<RegistryKey> key = m_registry.OpenKey(root, path, view);
    // A key that was not found stays null. This check must come before ResolveKey, whose result is
    // dereferenced below for the same root, path and view.
    if (!key || m_unreadableSubkeys.isEmpty())
        return key;
    // Holding both trees lets an opened key outlive the MemoryRegistry, since the wrapper refers
    // to a node inside one of them.
    auto trees = std::make_shared<std::pair<std::shared_ptr<RegistryTree>, std::shared_ptr<RegistryTree>>>(
        m_machine, m_user);
    return std::make_unique<PartlyUnreadableKey>(std::move(key), *m_registry.ResolveKey(root, path, view),
                                                 m_unreadableSubkeys, trees);
}
