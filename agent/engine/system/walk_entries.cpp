#include "agent/engine/system/walk_entries.h"

#include "common/text/ascii_case.h"

#include <algorithm>

namespace {

// Room made at the first entry, enough for most folders: they then grow no buffer entry by entry.
constexpr size_t kFirstSlots = 32;
constexpr qsizetype kFirstNameCharacters = 512;

// a.compare(b, Qt::CaseInsensitive), without its case folding over the ASCII start of the two.
int compareIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype at = 0;
    for (; at < common && a[at].unicode() < 0x80 && b[at].unicode() < 0x80; ++at) {
        const char16_t x = AsciiLower(a[at].unicode());
        const char16_t y = AsciiLower(b[at].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.sliced(at).compare(b.sliced(at), Qt::CaseInsensitive);
}

} // namespace

void WalkEntries::addSlot(const Slot &slot)
{
    if (m_slots.empty()) {
        m_slots.reserve(kFirstSlots);
        m_names.reserve(kFirstNameCharacters);
    }
    m_slots.push_back(slot);
}

void WalkEntries::Append(FolderEntry entry)
{
    addSlot({m_listed.size(), 0, 0, 0});
    m_listed.append(std::move(entry));
}

void WalkEntries::AppendNameOnly(QStringView name, quint32 attributes)
{
    addSlot({-1, m_names.size(), name.size(), attributes});
    m_names.append(name);
}

void WalkEntries::AppendNameOnly(QLatin1StringView name, quint32 attributes)
{
    addSlot({-1, m_names.size(), name.size(), attributes});
    m_names.append(name);
}

QStringView WalkEntries::nameOf(const Slot &slot) const
{
    if (slot.listed >= 0)
        return m_listed.at(slot.listed).name;
    return QStringView(m_names).sliced(slot.nameStart, slot.nameSize);
}

void WalkEntries::SortByName()
{
    std::sort(m_slots.begin(), m_slots.end(), [this](const Slot &a, const Slot &b) {
        const QStringView aName = nameOf(a);
        const QStringView bName = nameOf(b);
        const int order = compareIgnoringCase(aName, bName);
        return order != 0 ? order < 0 : aName < bName;
    });
}

const FolderEntry *WalkEntries::Listed(qsizetype index) const
{
    const Slot &slot = m_slots[static_cast<size_t>(index)];
    return slot.listed >= 0 ? &m_listed.at(slot.listed) : nullptr;
}

const FolderEntry &WalkEntries::At(qsizetype index, FolderEntry &scratch) const
{
    if (const FolderEntry *listed = Listed(index))
        return *listed;
    const Slot &slot = m_slots[static_cast<size_t>(index)];
    const QStringView name = nameOf(slot);
    scratch.name.resize(name.size()); // keeps its buffer when nobody else holds it
    std::copy(name.begin(), name.end(), scratch.name.data());
    scratch.attributes = slot.attributes;
    return scratch;
}

QList<FolderEntry> WalkEntries::TakeAll() &&
{
    QList<FolderEntry> all;
    all.reserve(size());
    for (const Slot &slot : m_slots) {
        if (slot.listed >= 0) {
            all.append(std::move(m_listed[slot.listed]));
        } else {
            FolderEntry entry;
            entry.name = nameOf(slot).toString();
            entry.attributes = slot.attributes;
            all.append(std::move(entry));
        }
    }
    return all;
}
