#include "agent/engine/system/tree_registry.h"

#include <optional>

namespace {

// Links lead to links rarely; a chain this long is a loop.
constexpr int kMaxLinkJumps = 16;

const QString kSoftware = QStringLiteral("Software");
const QString kWow6432Node = QStringLiteral("Wow6432Node");
const QString kLinkValueName = QStringLiteral("SymbolicLinkValue");

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct LinkTarget
{
    RegistryRoot root;
    QStringList components;
};

// "\Registry\Machine\<path>" or "\Registry\User\<user>\<path>".
std::optional<LinkTarget> linkTarget(const RegistryTreeKey &key)
{
    const RegistryValue *value = key.Value(kLinkValueName);
    if (!value || value->type != kRegLink)
        return std::nullopt;
    const QStringList parts = SplitKeyPath(value->Text());
    if (parts.size() < 2 || !sameName(parts[0], QStringLiteral("Registry")))
        return std::nullopt;
    if (sameName(parts[1], QStringLiteral("Machine")))
        return LinkTarget{RegistryRoot::LocalMachine, parts.mid(2)};
    if (sameName(parts[1], QStringLiteral("User")) && parts.size() >= 3)
        return LinkTarget{RegistryRoot::CurrentUser, parts.mid(3)};
    return std::nullopt;
}

class TreeRegistryKey final : public RegistryKey
{
public:
    TreeRegistryKey(std::shared_ptr<const RegistryTree> machine, std::shared_ptr<const RegistryTree> user,
                    const RegistryTreeKey *key)
        : m_machine(std::move(machine)), m_user(std::move(user)), m_key(key)
    {
    }

    RegistryStatus EnumSubkey(int index, QString *name) const override
    {
        if (index < 0 || index >= m_key->ChildCount())
            return RegistryStatus::NoMoreItems;
        *name = m_key->ChildAt(index).Name();
        return RegistryStatus::Ok;
    }

    std::optional<RegistryValue> ReadValue(const QString &name) const override
    {
        const RegistryValue *value = m_key->Value(name);
        if (!value)
            return std::nullopt;
        return *value;
    }

    QStringList ReadValueNames() const override { return m_key->ValueNames(); }

private:
    // Either hive may hold key_ once a link was followed: both are kept alive with it.
    std::shared_ptr<const RegistryTree> m_machine;
    std::shared_ptr<const RegistryTree> m_user;
    const RegistryTreeKey *m_key;
};

} // namespace

TreeRegistry::TreeRegistry(std::shared_ptr<const RegistryTree> machine,
                           std::shared_ptr<const RegistryTree> user)
    : m_machine(machine ? std::move(machine) : std::make_shared<RegistryTree>()),
      m_user(user ? std::move(user) : std::make_shared<RegistryTree>())
{
}

const RegistryTree &TreeRegistry::tree(RegistryRoot root) const
{
    return root == RegistryRoot::LocalMachine ? *m_machine : *m_user;
}

QStringList TreeRegistry::viewPath(RegistryRoot root, QStringList components, RegistryView view) const
{
    if (root != RegistryRoot::LocalMachine || view == RegistryView::Bits64 || components.isEmpty())
        return components;
    if (!sameName(components[0], kSoftware)
        || (components.size() > 1 && sameName(components[1], kWow6432Node)))
        return components;
    if (!m_machine->FindKey({kSoftware, kWow6432Node}))
        return components;
    components.insert(1, kWow6432Node);
    return components;
}

const RegistryTreeKey *TreeRegistry::ResolveKey(RegistryRoot root, const QString &path,
                                                RegistryView view) const
{
    QStringList pending = viewPath(root, SplitKeyPath(path), view);
    const RegistryTreeKey *key = &tree(root).Root();
    int jumps = 0;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        key = key->Child(pending[i]);
        if (!key)
            return nullptr;
        if (!key->IsLink())
            continue;
        const std::optional<LinkTarget> target = linkTarget(*key);
        if (!target || ++jumps > kMaxLinkJumps)
            return nullptr;
        pending = target->components + pending.mid(i + 1);
        key = &tree(target->root).Root();
        i = -1;
    }
    return key;
}

std::unique_ptr<RegistryKey> TreeRegistry::OpenKey(RegistryRoot root, const QString &path,
                                                   RegistryView view) const
{
    const RegistryTreeKey *key = ResolveKey(root, path, view);
    if (!key)
        return nullptr;
    return std::make_unique<TreeRegistryKey>(m_machine, m_user, key);
}
