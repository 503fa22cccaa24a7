/*
 * Checks how a folder listing keeps files recorded in full beside files recorded by name and
 * attributes, and how it orders and hands them out. Most tests start from one mixed listing that
 * is filled, sorted and then read by index. At() takes a scratch entry from the caller, which is
 * filled for name-only files and left alone for files listed in full. The sort is also held
 * against a plain Qt comparison, and TakeAll() against the sorted order.
 */
#include "agent/engine/system/walk_entries.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The path and the size of 7 give a fully listed entry values that a name-only one lacks, so the
// tests can tell the two apart.
FolderEntry listedEntry(const QString &name, quint32 attributes)
{
    FolderEntry entry;
    entry.name = name;
    entry.windowsPath = u"C:\\"_s + name;
    entry.attributes = attributes;
    entry.size = 7;
    return entry;
}

// "b.exe", "A.txt" and "a.txt" listed in full, "B.dat" and "c" by name only.
WalkEntries mixedListing()
{
    WalkEntries entries;
    entries.Append(listedEntry(u"b.exe"_s, kFileAttributeArchive));
    entries.AppendNameOnly(u"c", kFileAttributeHidden);
    entries.Append(listedEntry(u"a.txt"_s, kFileAttributeArchive));
    entries.AppendNameOnly(u"B.dat", kFileAttributeSystem);
    entries.Append(listedEntry(u"A.txt"_s, kFileAttributeReadOnly));
    // Sorting comes after the last append, and the indexes used by the tests refer to the sorted
    // order.
    entries.SortByName();
    return entries;
}

} // namespace

class TestWalkEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortsListedAndNameOnlyEntriesTogether();
    void sortsAsQtComparesWithoutCase();
    void reusesOneScratchEntryForNameOnlyFiles();
    void takeAllGivesEveryEntryInOrder();
};

void TestWalkEntries::sortsListedAndNameOnlyEntriesTogether()
{
    const WalkEntries entries = mixedListing();
    // "A.txt" and "a.txt" are equal without case, so the exact comparison decides: 'A' (0x41)
    // comes before 'a' (0x61), although "a.txt" was appended first.
    const QStringList expected{u"A.txt"_s, u"a.txt"_s, u"B.dat"_s, u"b.exe"_s, u"c"_s};
    const QList<bool> listed{true, true, false, true, false};
    QCOMPARE(entries.size(), expected.size());
    FolderEntry scratch;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        QCOMPARE(entries.At(index, scratch).name, expected[index]);
        QCOMPARE(entries.Listed(index) != nullptr, listed[index]);
    }
}

// ASCII letters against the punctuation between the cases, names one of which starts the other,
// and letters that case folding makes ASCII (the Kelvin sign, the long s) or that fold
// outside ASCII.
void TestWalkEntries::sortsAsQtComparesWithoutCase()
{
    QStringList names{u"abc"_s, u"ABCD"_s, u"abc_"_s, u"ABC["_s, u"abc`"_s, u"Abc1"_s, u"_"_s, u"~"_s};
    names << u"\u212Aey"_s << u"key"_s << u"kez"_s << u"\u017Fa"_s << u"sb"_s << u"Sa"_s;
    names << u"\u00C9t\u00E9"_s << u"\u00E9T\u00C9x"_s << u"et"_s << u"a\U0001F600"_s << u"A\U0001F601"_s;
    names << u"\uD55C\uAE00"_s << u"a\uD55C"_s << u"A\uAE00b"_s;
    WalkEntries entries;
    for (const QString &name : names)
        entries.AppendNameOnly(name, 0);
    entries.SortByName();
    // The reference order: without case first, then by exact code units. The second step leaves no
    // ties between different names, so an unstable sort still has one possible result.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    FolderEntry scratch;
    for (qsizetype index = 0; index < entries.size(); ++index)
        QCOMPARE(entries.At(index, scratch).name, names[index]);
}

void TestWalkEntries::reusesOneScratchEntryForNameOnlyFiles()
{
    const WalkEntries entries = mixedListing();
    FolderEntry scratch;
    const FolderEntry &longer = entries.At(2, scratch);
    // The same address shows that the name-only entry was built in scratch, so the reference holds
    // its values until scratch is filled again.
    QCOMPARE(&longer, &scratch);
    QCOMPARE(longer.name, u"B.dat"_s);
    QCOMPARE(longer.attributes, kFileAttributeSystem);
    const QString kept = scratch.name; // a walker that keeps a name keeps it unchanged
    const FolderEntry &shorter = entries.At(4, scratch);
    QCOMPARE(shorter.name, u"c"_s);
    QCOMPARE(shorter.attributes, kFileAttributeHidden);
    QCOMPARE(kept, u"B.dat"_s);
    // Index 0 was listed in full: At() returns the stored entry itself, and scratch still holds
    // "c" from the call before.
    QCOMPARE(&entries.At(0, scratch), entries.Listed(0));
    QCOMPARE(scratch.name, u"c"_s);
}

void TestWalkEntries::takeAllGivesEveryEntryInOrder()
{
    const QList<FolderEntry> all = mixedListing().TakeAll();
    QStringList names;
    for (const FolderEntry &entry : all)
        names.append(entry.name);
    QCOMPARE(names, (QStringList{u"A.txt"_s, u"a.txt"_s, u"B.dat"_s, u"b.exe"_s, u"c"_s}));
    QCOMPARE(all[0].attributes, kFileAttributeReadOnly);
    QCOMPARE(all[0].size, 7);
    QCOMPARE(all[2].attributes, kFileAttributeSystem);
    // Name-only entries come out of TakeAll() with an empty path and size 0; the name and
    // attributes are what they carry.
    QCOMPARE(all[2].windowsPath, QString());
    QCOMPARE(all[2].size, 0);
}

QTEST_GUILESS_MAIN(TestWalkEntries)
#include "test_walk_entries.moc"
