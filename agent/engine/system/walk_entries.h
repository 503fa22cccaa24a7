#pragma once

#include "agent/engine/system/folder_entry.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// The entries of a listing made for a walk, in listing order. A file whose facts the walk does not
// read is kept as its name (in one buffer for all such names) and attributes only: no FolderEntry
// of its own, so that a listing made on one thread costs few allocations to free on another.
class WalkEntries
{
public:
    void Append(FolderEntry entry);
    // A file with only a name and attributes.
    void AppendNameOnly(QStringView name, quint32 attributes);
    void AppendNameOnly(QLatin1StringView name, quint32 attributes);

    qsizetype size() const { return static_cast<qsizetype>(m_slots.size()); }
    bool isEmpty() const { return m_slots.empty(); }

    // Sorts by name without regard to case, then by name.
    void SortByName();

    // Entry index as it was appended, or nullptr for a file kept by name only.
    const FolderEntry *Listed(qsizetype index) const;
    // Entry index: the listed one, or scratch filled with the name and attributes of a file kept by
    // name only (scratch keeps its other fields, so that it is reused for such files alone).
    const FolderEntry &At(qsizetype index, FolderEntry &scratch) const;

    // All entries in order, each a FolderEntry.
    QList<FolderEntry> TakeAll() &&;

private:
    struct Slot
    {
        qsizetype listed;    // index in m_listed; -1: kept by name only
        qsizetype nameStart; // in m_names
        qsizetype nameSize;
        quint32 attributes;
    };

    void addSlot(const Slot &slot);
    QStringView nameOf(const Slot &slot) const;

    QList<FolderEntry> m_listed;
    QString m_names;
    std::vector<Slot> m_slots;
};
