#include "agent/engine/system/registry_tree.h"

#include <algorithm>

RegistryTreeKey::RegistryTreeKey(QString name) : m_name(std::move(name)), m_folded(m_name.toCaseFolded()) {}

std::vector<std::unique_ptr<RegistryTreeKey>>::const_iterator RegistryTreeKey::findChild(
    const QString &folded) const
{
    return std::lower_bound(m_children.begin(), m_children.end(), folded,
                            [](const std::unique_ptr<RegistryTreeKey> &child, const QString &key) {
                                return child->m_folded < key;
                            });
}

const RegistryTreeKey *RegistryTreeKey::Child(const QString &name) const
{
    const QString folded = name.toCaseFolded();
    const auto at = findChild(folded);
    return at != m_children.end() && (*at)->m_folded == folded ? at->get() : nullptr;
}

RegistryTreeKey *RegistryTreeKey::Child(const QString &name)
{
    return const_cast<RegistryTreeKey *>(std::as_const(*this).Child(name));
}

RegistryTreeKey &RegistryTreeKey::AddChild(const QString &name)
{
    const QString folded = name.toCaseFolded();
    const auto at = findChild(folded);
    if (at != m_children.end() && (*at)->m_folded == folded)
        return **at;
    return **m_children.insert(at, std::make_unique<RegistryTreeKey>(name));
}

const RegistryValue *RegistryTreeKey::Value(const QString &name) const
{
    const auto at = m_valueIndex.constFind(name.toCaseFolded());
    return at == m_valueIndex.constEnd() ? nullptr : &m_values[*at].second;
}

void RegistryTreeKey::SetValue(const QString &name, const RegistryValue &value)
{
    const QString folded = name.toCaseFolded();
    if (const auto at = m_valueIndex.constFind(folded); at != m_valueIndex.constEnd()) {
        m_values[*at].second = value;
        return;
    }
    m_valueIndex.insert(folded, m_values.size());
    m_values.emplace_back(name, value);
}

QStringList RegistryTreeKey::ValueNames() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_values.size()));
    for (const auto &value : m_values)
        names.append(value.first);
    return names;
}

RegistryTree::RegistryTree() : m_root(std::make_unique<RegistryTreeKey>(QString())) {}

RegistryTreeKey &RegistryTree::CreateKey(const QStringList &components)
{
    RegistryTreeKey *key = m_root.get();
    for (const QString &component : components)
        key = &key->AddChild(component);
    return *key;
}

const RegistryTreeKey *RegistryTree::FindKey(const QStringList &components) const
{
    const RegistryTreeKey *key = m_root.get();
    for (const QString &component : components) {
        key = key->Child(component);
        if (!key)
            return nullptr;
    }
    return key;
}

QStringList SplitKeyPath(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}
