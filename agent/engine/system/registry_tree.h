#pragma once

#include "agent/engine/system/registry.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

// One key of a hive held in memory: its values and its subkeys, listed in the order Windows lists
// them (names compared without regard to case). Adding a subkey takes constant time; the subkeys
// are sorted once, when first listed after a change. Not thread-safe while it is being built; once
// built, any number of threads may read it.
class RegistryTreeKey
{
public:
    explicit RegistryTreeKey(QString name);

    const QString &Name() const { return m_name; }

    // The subkey of that name (any case); nullptr when there is none.
    const RegistryTreeKey *Child(const QString &name) const;
    RegistryTreeKey *Child(const QString &name);
    // The subkey of that name, created when missing (with the name's case as given).
    RegistryTreeKey &AddChild(const QString &name);

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    const RegistryTreeKey &ChildAt(int index) const;

    // The value of that name (empty: the default value); nullptr when absent.
    const RegistryValue *Value(const QString &name) const;
    void SetValue(const QString &name, const RegistryValue &value);
    // The names of the values in the order they were first set.
    QStringList ValueNames() const;

    // A link key (Wine's "#link") stands for the key named by its SymbolicLinkValue.
    bool IsLink() const { return m_isLink; }
    void SetLink(bool isLink) { m_isLink = isLink; }

private:
    void sortChildren() const;

    QString m_name;
    QString m_folded;
    mutable std::vector<std::unique_ptr<RegistryTreeKey>> m_children; // sorted by folded name when m_sorted
    QHash<QString, RegistryTreeKey *> m_childIndex;                   // folded name -> child
    mutable std::atomic<bool> m_sorted = true;
    std::vector<std::pair<QString, RegistryValue>> m_values; // name and value
    QHash<QString, size_t> m_valueIndex;                     // folded name -> index in values_
    bool m_isLink = false;
};

// A hive: a tree of keys under a nameless root.
class RegistryTree
{
public:
    RegistryTree();

    RegistryTreeKey &Root() { return *m_root; }
    const RegistryTreeKey &Root() const { return *m_root; }

    // The key at the components' path, with any missing keys on the way created.
    RegistryTreeKey &CreateKey(const QStringList &components);
    // The key at the components' path without following links; nullptr when missing.
    const RegistryTreeKey *FindKey(const QStringList &components) const;

private:
    std::unique_ptr<RegistryTreeKey> m_root;
};

// The components of a key path: split at "\", empty components dropped.
QStringList SplitKeyPath(const QString &path);
