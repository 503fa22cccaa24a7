/*
 * Holds a hive in memory as a tree of keys, looked up through hashes of case-folded names.
 * CreateKey and FindKey walk the tree one component at a time from the root, the first adding what
 * is missing. Subkeys are appended unsorted and put in order when ChildAt first needs it, so a
 * const read may still reorder them under the shared mutex.
 */
#include "agent/engine/system/registry_tree.h"

#include <algorithm>
#include <mutex>

// The folded name is taken from m_name because name has already been moved from; this needs m_name
// declared before m_folded.
RegistryTreeKey::RegistryTreeKey(QString name) : m_name(std::move(name)), m_folded(m_name.toCaseFolded()) {}

namespace {

// Guards the first sort of a key's subkeys against readers on other threads.
std::mutex sortMutex;

} // namespace

void RegistryTreeKey::sortChildren() const
{
    // The acquire pairs with the release store below: a thread that sees true also sees the sorted
    // vector and skips the lock.
    if (m_sorted.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(sortMutex);
    // Another thread may have sorted while this one waited for the lock.
    if (m_sorted.load(std::memory_order_relaxed))
        return;
    // Only the owning pointers change places, so the keys stay put and the pointers in
    // m_childIndex remain valid.
    std::sort(m_children.begin(), m_children.end(),
              [](const std::unique_ptr<RegistryTreeKey> &left,
                 const std::unique_ptr<RegistryTreeKey> &right) { return left->m_folded < right->m_folded; });
    m_sorted.store(true, std::memory_order_release);
}

const RegistryTreeKey &RegistryTreeKey::ChildAt(int index) const
{
    sortChildren();
    // The index is not checked: it must lie from 0 to ChildCount() - 1.
    return *m_children[static_cast<size_t>(index)];
}

const RegistryTreeKey *RegistryTreeKey::Child(const QString &name) const
{
    return m_childIndex.value(name.toCaseFolded());
}

RegistryTreeKey *RegistryTreeKey::Child(const QString &name)
{
    return m_childIndex.value(name.toCaseFolded());
}

RegistryTreeKey &RegistryTreeKey::AddChild(const QString &name)
{
    const QString folded = name.toCaseFolded();
    // A name differing only in case finds the existing key, which keeps its first spelling.
    if (RegistryTreeKey *existing = m_childIndex.value(folded))
        return *existing;
    RegistryTreeKey *child = m_children.emplace_back(std::make_unique<RegistryTreeKey>(name)).get();
    m_childIndex.insert(folded, child);
    m_sorted.store(false, std::memory_order_relaxed);
    return *child;
}

const RegistryValue *RegistryTreeKey::Value(const QString &name) const
{
    const auto at = m_valueIndex.constFind(name.toCaseFolded());
    // The pointer leads into the vector, so a later SetValue that adds a name may invalidate it.
    return at == m_valueIndex.constEnd() ? nullptr : &m_values[*at].second;
}

void RegistryTreeKey::SetValue(const QString &name, const RegistryValue &value)
{
    const QString folded = name.toCaseFolded();
    if (const auto at = m_valueIndex.constFind(folded); at != m_valueIndex.constEnd()) {
        m_values[*at].second = value;
        return;
    }
    // The size before the append is the new value's index; an index, unlike a pointer, survives
    // the vector's growth.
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
