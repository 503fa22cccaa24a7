#include "agent/engine/system/registry_tree.h"

#include <algorithm>

RegistryTreeKey::RegistryTreeKey(QString name) : name_(std::move(name)), folded_(name_.toCaseFolded()) {}

std::vector<std::unique_ptr<RegistryTreeKey>>::const_iterator RegistryTreeKey::findChild(
    const QString &folded) const
{
    return std::lower_bound(children_.begin(), children_.end(), folded,
                            [](const std::unique_ptr<RegistryTreeKey> &child, const QString &key) {
                                return child->folded_ < key;
                            });
}

const RegistryTreeKey *RegistryTreeKey::Child(const QString &name) const
{
    const QString folded = name.toCaseFolded();
    const auto at = findChild(folded);
    return at != children_.end() && (*at)->folded_ == folded ? at->get() : nullptr;
}

RegistryTreeKey *RegistryTreeKey::Child(const QString &name)
{
    return const_cast<RegistryTreeKey *>(std::as_const(*this).Child(name));
}

RegistryTreeKey &RegistryTreeKey::AddChild(const QString &name)
{
    const QString folded = name.toCaseFolded();
    const auto at = findChild(folded);
    if (at != children_.end() && (*at)->folded_ == folded)
        return **at;
    return **children_.insert(at, std::make_unique<RegistryTreeKey>(name));
}

const RegistryValue *RegistryTreeKey::Value(const QString &name) const
{
    const auto at = valueIndex_.constFind(name.toCaseFolded());
    return at == valueIndex_.constEnd() ? nullptr : &values_[*at].second;
}

void RegistryTreeKey::SetValue(const QString &name, const RegistryValue &value)
{
    const QString folded = name.toCaseFolded();
    if (const auto at = valueIndex_.constFind(folded); at != valueIndex_.constEnd()) {
        values_[*at].second = value;
        return;
    }
    valueIndex_.insert(folded, values_.size());
    values_.emplace_back(name, value);
}

QStringList RegistryTreeKey::ValueNames() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(values_.size()));
    for (const auto &value : values_)
        names.append(value.first);
    return names;
}

RegistryTree::RegistryTree() : root_(std::make_unique<RegistryTreeKey>(QString())) {}

RegistryTreeKey &RegistryTree::CreateKey(const QStringList &components)
{
    RegistryTreeKey *key = root_.get();
    for (const QString &component : components)
        key = &key->AddChild(component);
    return *key;
}

const RegistryTreeKey *RegistryTree::FindKey(const QStringList &components) const
{
    const RegistryTreeKey *key = root_.get();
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
