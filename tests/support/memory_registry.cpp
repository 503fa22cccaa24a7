#include "tests/support/memory_registry.h"

namespace {

// A key whose enumeration fails at the indexes of some of its subkeys.
class PartlyUnreadableKey final : public RegistryKey
{
public:
    PartlyUnreadableKey(std::unique_ptr<RegistryKey> key, const RegistryTreeKey &node,
                        const QSet<const RegistryTreeKey *> &unreadable, std::shared_ptr<const void> trees)
        : key_(std::move(key)), node_(node), unreadable_(unreadable), trees_(std::move(trees))
    {
    }

    RegistryStatus EnumSubkey(int index, QString *name) const override
    {
        const RegistryStatus status = key_->EnumSubkey(index, name);
        if (status == RegistryStatus::Ok && unreadable_.contains(node_.Child(*name)))
            return RegistryStatus::Failed;
        return status;
    }

    std::optional<RegistryValue> ReadValue(const QString &name) const override
    {
        return key_->ReadValue(name);
    }
    QStringList ReadValueNames() const override { return key_->ReadValueNames(); }

private:
    std::unique_ptr<RegistryKey> key_;
    const RegistryTreeKey &node_;
    QSet<const RegistryTreeKey *> unreadable_;
    std::shared_ptr<const void> trees_; // keeps node_ alive
};

} // namespace

MemoryRegistry::MemoryRegistry()
    : machine_(std::make_shared<RegistryTree>()),
      user_(std::make_shared<RegistryTree>()),
      registry_(machine_, user_)
{
}

RegistryTree &MemoryRegistry::tree(RegistryRoot root)
{
    return root == RegistryRoot::LocalMachine ? *machine_ : *user_;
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
    unreadableSubkeys_.insert(&tree(root).CreateKey(SplitKeyPath(path)).AddChild(subkeyName));
}

std::unique_ptr<RegistryKey> MemoryRegistry::OpenKey(RegistryRoot root, const QString &path,
                                                     RegistryView view) const
{
    std::unique_ptr<RegistryKey> key = registry_.OpenKey(root, path, view);
    if (!key || unreadableSubkeys_.isEmpty())
        return key;
    auto trees = std::make_shared<std::pair<std::shared_ptr<RegistryTree>, std::shared_ptr<RegistryTree>>>(
        machine_, user_);
    return std::make_unique<PartlyUnreadableKey>(std::move(key), *registry_.ResolveKey(root, path, view),
                                                 unreadableSubkeys_, trees);
}
