/*
 * Checks that registry text, in Wine's hive format or as a regedit export, parses into a
 * RegistryTree and reads back correctly through the Registry interface. Most tests feed bytes to
 * ParseRegistryFile, wrap the tree in a TreeRegistry, open a key and compare what it returns. Two
 * tests use a MemoryRegistry instead, to provoke an enumeration failure and to store oversized
 * names, and one works on the tree directly. Tests share constant fixtures but build their own
 * registry, so they don't depend on the order in which they run.
 */
#include "agent/engine/system/registry_tree.h"
#include "agent/engine/system/tree_registry.h"
#include "agent/engine/system/wine_registry_file.h"
#include "common/text/code_page.h"
#include "tests/support/memory_registry.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

// Declared before the fixtures: moc does not read raw string literals.
Q_DECLARE_METATYPE(RegistryRoot)

class TestRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a slot with its data function by name: the one ending in _data runs first, and
    // the test then runs once per row. Renaming one of the two without the other breaks the pair.
    void readsEveryValueType_data();
    void readsEveryValueType();
    void absentValueIsNotEmpty();
    void keysAndValuesIgnoreCase();
    void viewsOfWow6432Node();
    void hiveWithoutWow6432NodeHasOneView();
    void followsLinkKeys();
    void skipsDamagedLines();
    void rejectsFilesOfOtherFormats_data();
    void rejectsFilesOfOtherFormats();
    void readsRegeditExports_data();
    void readsRegeditExports();
    void enumerationPassesOverAFailedIndex();
    void longNamesAndValuesAreReadWhole();
    void subkeysAreListedInOrderHoweverAdded();
};

namespace {

// A hive of Wine's own format with every value type the agent meets.
const QByteArray kMachineFile = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Values] 1717200000
#time=1dab3c1e2f4a5b0
@="default text"
"Plain"="C:\\Program Files\\App"
"Escapes"="tab\there \"quoted\" \x00c4\x00df"
"Empty"=""
"Expand"=str(2):"%ProgramFiles%\\App"
"ExpandHex"=hex(2):25,00,57,00,49,00,4e,00,44,00,49,00,52,00,25,00,00,00
"Multi"=hex(7):61,00,00,00,62,00,63,00,00,00,00,00
"MultiText"=str(7):"one\0two\0"
"Count"=dword:0000002a
"Binary"=hex:de,ad,\
  be,ef
"Quad"=hex(b):00,01,00,00,00,00,00,00
"Korean"="가람 워드"

[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\App64] 1717200000
"DisplayName"="App 64"

[Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\App32] 1717200000
"DisplayName"="App 32"

[System\\ControlSet001\\Control\\Session Manager\\Environment] 1717200000
"OS"="Windows_NT"

[System\\CurrentControlSet] 1717200000
#link
"SymbolicLinkValue"=hex(6):5c,00,52,00,65,00,67,00,69,00,73,00,74,00,72,00,79,00,5c,00,4d,00,61,00,63,00,\
  68,00,69,00,6e,00,65,00,5c,00,53,00,79,00,73,00,74,00,65,00,6d,00,5c,00,43,00,6f,00,6e,00,74,00,72,00,\
  6f,00,6c,00,53,00,65,00,74,00,30,00,30,00,31,00
)";

// Parses the given hive texts into trees and wraps them in a registry. The parse results are
// dropped here, so a fixture that fails to load shows up later as a key that cannot be opened.
TreeRegistry registryOf(const QByteArray &machineFile, const QByteArray &userFile = QByteArray())
{
    auto machine = std::make_shared<RegistryTree>();
    auto user = std::make_shared<RegistryTree>();
    ParseRegistryFile(machineFile, RegistryRoot::LocalMachine, *machine);
    // Without a user file the user tree stays empty but is still passed, so the registry gets two
    // real trees. Other tests pass nullptr for the hive they don't need.
    if (!userFile.isEmpty())
        ParseRegistryFile(userFile, RegistryRoot::CurrentUser, *user);
    return TreeRegistry(machine, user);
}

// Lists the subkeys of a LocalMachine path in one view. A key that cannot be opened yields the
// single entry <no key>, so a failed comparison tells a missing key from a key without subkeys.
QStringList subkeysIn(const Registry &registry, const QString &path, RegistryView view)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(RegistryRoot::LocalMachine, path, view);
    return key ? key->ReadSubkeyNames() : QStringList{u"<no key>"_s};
}

// The path is written without Wow6432Node. Choosing between the 64-bit and the 32-bit branch is
// left to the view passed to OpenKey.
const QString kUninstall = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"_s;

} // namespace

// The fixture is a raw string literal, so its backslashes reach the parser as they stand, while
// the expected texts here are ordinary literals in which a doubled backslash means one.
void TestRegistry::readsEveryValueType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QString>("text");

    // The unnamed value, written as @ in the hive, is read with an empty name.
    QTest::newRow("default value") << QString() << quint32(kRegString) << u"default text"_s;
    QTest::newRow("string with escaped backslashes")
        << u"Plain"_s << quint32(kRegString) << u"C:\\Program Files\\App"_s;
    // \t and \" are undone as in C, and \x takes four hex digits here: \x00c4 becomes U+00C4.
    QTest::newRow("C escapes and \\x code points")
        << u"Escapes"_s << quint32(kRegString) << u"tab\there \"quoted\" \u00c4\u00df"_s;
    // The type tells the caller that the text holds variables; Text() returns %ProgramFiles% as
    // stored, so expanding is the caller's task.
    QTest::newRow("str(2): expandable, not expanded")
        << u"Expand"_s << quint32(kRegExpandString) << u"%ProgramFiles%\\App"_s;
    QTest::newRow("hex(2): expandable in UTF-16")
        << u"ExpandHex"_s << quint32(kRegExpandString) << u"%WINDIR%"_s;
    // The terminating zeros add no empty entries: two stored strings give two lines and no
    // trailing line feed.
    QTest::newRow("hex(7): strings joined by line feeds")
        << u"Multi"_s << quint32(kRegMultiString) << u"a\nbc"_s;
    QTest::newRow("str(7): with \\0 escapes") << u"MultiText"_s << quint32(kRegMultiString) << u"one\ntwo"_s;
    // Text() gives numbers in decimal: the file's hex digits 2a are 2 * 16 + 10 = 42.
    QTest::newRow("dword in decimal") << u"Count"_s << quint32(kRegDword) << u"42"_s;
    // In the hive a backslash ends the line after de,ad and the bytes go on in the next one.
    // Text() must show the four bytes as one list, without the break or the indent.
    QTest::newRow("hex continued on the next line") << u"Binary"_s << quint32(kRegBinary) << u"de,ad,be,ef"_s;
    // Bytes are stored lowest first, so 00,01 followed by zeros is 0 + 1 * 256 = 256.
    QTest::newRow("hex(b): qword") << u"Quad"_s << quint32(kRegQword) << u"256"_s;
    QTest::newRow("UTF-8 text") << u"Korean"_s << quint32(kRegString) << u"가람 워드"_s;
}

void TestRegistry::readsEveryValueType()
{
    QFETCH(QString, name);
    QFETCH(quint32, type);
    QFETCH(QString, text);

    const TreeRegistry registry = registryOf(kMachineFile);
    const std::unique_ptr<RegistryKey> key =
        registry.OpenKey(RegistryRoot::LocalMachine, u"Software\\Values"_s, RegistryView::Bits64);
    // QVERIFY returns from the test function when it fails, so the pointer is not used when the
    // key could not be opened. The check on the optional value below works the same way.
    QVERIFY(key);
    const std::optional<RegistryValue> value = key->ReadValue(name);
    QVERIFY(value);
    QCOMPARE(value->type, type);
    QCOMPARE(value->Text(), text);
}

void TestRegistry::absentValueIsNotEmpty()
{
    const TreeRegistry registry = registryOf(kMachineFile);
    const std::unique_ptr<RegistryKey> key =
        registry.OpenKey(RegistryRoot::LocalMachine, u"Software\\Values"_s, RegistryView::Bits64);
    QVERIFY(key);

    // Qt compares a null and an empty QString as equal. What matters here is that the optional
    // holds a value, which sets "Empty" apart from "Missing" on the next line.
    QCOMPARE(key->ReadString(u"Empty"_s), std::optional<QString>(QString()));
    QCOMPARE(key->ReadString(u"Missing"_s), std::nullopt);
    QCOMPARE(key->ReadDword(u"Count"_s), std::optional<quint32>(42));
    // "Plain" exists but is a string. Asking for it as a number gives no value, not 0.
    QCOMPARE(key->ReadDword(u"Plain"_s), std::nullopt);
    // OpenKey reports an absent key with a null pointer, so callers must test the result before
    // using it.
    QVERIFY(!registry.OpenKey(RegistryRoot::LocalMachine, u"Software\\Missing"_s));
}

void TestRegistry::keysAndValuesIgnoreCase()
{
    const TreeRegistry registry = registryOf(kMachineFile);
    // The hive spells these names Software\\Values and Plain. Both the key path and the value name
    // are looked up in a different case.
    const std::unique_ptr<RegistryKey> key =
        registry.OpenKey(RegistryRoot::LocalMachine, u"SOFTWARE\\values"_s, RegistryView::Bits64);
    QVERIFY(key);
    QCOMPARE(key->ReadString(u"PLAIN"_s), std::optional<QString>(u"C:\\Program Files\\App"_s));
}

void TestRegistry::viewsOfWow6432Node()
{
    const TreeRegistry registry = registryOf(kMachineFile);
    // This hive has keys under Software\\Wow6432Node, so the two views can differ.
    QVERIFY(registry.HasSeparate32BitView());

    // The same path leads to different keys: App64 is stored directly under Software, App32 below
    // Wow6432Node. Default must give the 32-bit list here, so a caller that wants the 64-bit
    // programs has to ask for Bits64.
    QCOMPARE(subkeysIn(registry, kUninstall, RegistryView::Bits64), QStringList{u"App64"_s});
    QCOMPARE(subkeysIn(registry, kUninstall, RegistryView::Bits32), QStringList{u"App32"_s});
    QCOMPARE(subkeysIn(registry, kUninstall, RegistryView::Default), QStringList{u"App32"_s});
    // Keys outside Software are the same in both views.
    QVERIFY(registry.OpenKey(RegistryRoot::LocalMachine, u"System\\ControlSet001"_s, RegistryView::Bits32));
}

void TestRegistry::hiveWithoutWow6432NodeHasOneView()
{
    // A hive with neither a Wow6432Node key nor an #arch line.
    const TreeRegistry registry = registryOf(QByteArray(R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\First] 1
"DisplayName"="First"

[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Second] 1
"DisplayName"="Second"
)"));
    QVERIFY(!registry.HasSeparate32BitView());

    // With one view, the choice of view must not hide anything: a scan over both views of such a
    // hive meets the same two keys twice.
    const QStringList both{u"First"_s, u"Second"_s};
    QCOMPARE(subkeysIn(registry, kUninstall, RegistryView::Bits32), both);
    QCOMPARE(subkeysIn(registry, kUninstall, RegistryView::Bits64), both);
    QCOMPARE(subkeysIn(registry, kUninstall, RegistryView::Default), both);
}

void TestRegistry::followsLinkKeys()
{
    const TreeRegistry registry = registryOf(kMachineFile);
    // The hive stores Environment under ControlSet001 only, while CurrentControlSet is a key
    // marked #link. Finding the value "OS" through this path therefore proves that the link is
    // followed in the middle of a path, not just at its end.
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(
        RegistryRoot::LocalMachine, u"System\\CurrentControlSet\\Control\\Session Manager\\Environment"_s);
    QVERIFY(key);
    QCOMPARE(key->ReadString(u"OS"_s), std::optional<QString>(u"Windows_NT"_s));
}

void TestRegistry::skipsDamagedLines()
{
    RegistryTree tree;
    // Apart from "Before", "Also" and the headers of Good and Next, each non-empty line after the
    // file header is damaged in its own way.
    const RegistryFileResult result = ParseRegistryFile(QByteArray(R"(WINE REGISTRY Version 2

"Orphan"="before any key"
[Software\\Good] 1
"Before"="kept"
"Unclosed="value
"NoEquals" "value"
"BadDword"=dword:xyz
"BadHex"=hex:1,zz,3
"Truncated"="no end
garbage line
[Software\\Unclosed
"UnderBrokenKey"="not given to the key above"
[Software\\Next] 1
"Also"=dword:00000001
)"),
                                                        RegistryRoot::LocalMachine, tree);

    // Damage does not make the file fail: it counts as loaded, and the bad lines are only counted.
    QVERIFY(result.loaded);
    // The nine are Orphan, Unclosed, NoEquals, BadDword, BadHex, Truncated, the garbage line, the
    // key header without its bracket and the value below that header.
    QCOMPARE(result.damagedLines, 9);
    // The tree is moved into the registry, so the local variable must not be read after this line.
    const TreeRegistry registry(std::make_shared<RegistryTree>(std::move(tree)), nullptr);
    const std::unique_ptr<RegistryKey> good =
        registry.OpenKey(RegistryRoot::LocalMachine, u"Software\\Good"_s);
    QVERIFY(good);
    // A broken key header ends the key before it. If it did not, "UnderBrokenKey" would appear
    // here as a value of Good.
    QCOMPARE(good->ReadValueNames(), QStringList{u"Before"_s});
    const std::unique_ptr<RegistryKey> next =
        registry.OpenKey(RegistryRoot::LocalMachine, u"Software\\Next"_s);
    // Parsing recovers at the next intact key header.
    QVERIFY(next);
    QCOMPARE(next->ReadDword(u"Also"_s), std::optional<quint32>(1));
}

void TestRegistry::rejectsFilesOfOtherFormats_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no header") << QByteArray("[Software\\\\Key]\n\"A\"=\"b\"\n");
    // The literal is split after \x7f because E is a hex digit and would otherwise be read as part
    // of the escape. The length is given explicitly: four characters and three bytes make 7.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01",
                                          7);
}

void TestRegistry::rejectsFilesOfOtherFormats()
{
    QFETCH(QByteArray, bytes);
    RegistryTree tree;
    const RegistryFileResult result = ParseRegistryFile(bytes, RegistryRoot::LocalMachine, tree);
    QVERIFY(!result.loaded);
    QVERIFY(!result.error.isEmpty());
    // A rejected file must leave the caller's tree as it was, here without any key.
    QCOMPARE(tree.Root().ChildCount(), 0);
}

void TestRegistry::readsRegeditExports_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RegistryRoot>("root");

    // Besides values to read, this export holds a value deletion ("Gone"=-), a key of another hive
    // and a key deletion. They are valid syntax, so the test below expects no damaged lines from
    // them.
    const QString export5 = QString::fromUtf8(R"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Garam Soft\Garam Word]
"SerialNo"="GW-1234"
"Name"="가람 워드"
"Path"=hex(2):43,00,3a,00,5c,00,00,00
"Seats"=dword:00000005
"Gone"=-

[HKEY_CURRENT_USER\Software\Other Hive]
"Skipped"="yes"

[-HKEY_LOCAL_MACHINE\SOFTWARE\Deleted]
)");
    // The encoder writes no byte order mark by default, so the two bytes are put in front by hand.
    QTest::newRow("version 5.00 in UTF-16LE")
        << QByteArray("\xff\xfe") + QStringEncoder(QStringEncoder::Utf16LE).encode(export5)
        << RegistryRoot::LocalMachine;
    QTest::newRow("version 5.00 in UTF-8") << export5.toUtf8() << RegistryRoot::LocalMachine;

    // The older format stores hex(2) text with one byte per character, unlike the two in the
    // export above. The file's text is pure ASCII; the code page matters only for the hex(1) bytes
    // of "Name", which must decode to the same Korean text.
    const QString regedit4 = QString::fromUtf8(R"(REGEDIT4

[HKEY_CURRENT_USER\SOFTWARE\Garam Soft\Garam Word]
"SerialNo"="GW-1234"
"Name"=hex(1):b0,a1,b6,f7,20,bf,f6,b5,e5,00
"Path"=hex(2):43,3a,5c,00
"Seats"=dword:00000005
)");
    QTest::newRow("REGEDIT4 in code page 949") << ToCp949(regedit4) << RegistryRoot::CurrentUser;
}

void TestRegistry::readsRegeditExports()
{
    QFETCH(QByteArray, bytes);
    QFETCH(RegistryRoot, root);

    auto tree = std::make_shared<RegistryTree>();
    const RegistryFileResult result = ParseRegistryFile(bytes, root, *tree);
    QVERIFY2(result.loaded, qPrintable(result.error));
    QCOMPARE(result.damagedLines, 0);
    // The tree has to go into the slot of the hive it was parsed for; the other hive is absent.
    const TreeRegistry registry =
        root == RegistryRoot::LocalMachine ? TreeRegistry(tree, nullptr) : TreeRegistry(nullptr, tree);
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(root, u"Software\\Garam Soft\\Garam Word"_s);
    QVERIFY(key);
    QCOMPARE(key->ReadString(u"SerialNo"_s), std::optional<QString>(u"GW-1234"_s));
    QCOMPARE(key->ReadString(u"Name"_s), std::optional<QString>(u"가람 워드"_s));
    QCOMPARE(key->ReadValue(u"Path"_s)->type, quint32(kRegExpandString));
    QCOMPARE(key->ReadString(u"Path"_s), std::optional<QString>(u"C:\\"_s));
    QCOMPARE(key->ReadDword(u"Seats"_s), std::optional<quint32>(5));
    // A deletion entry leaves no value behind, not even an empty one.
    QCOMPARE(key->ReadString(u"Gone"_s), std::nullopt);
    // Software is the one key below the root, so the HKEY_ prefix of the section names has not
    // become a key itself.
    QCOMPARE(tree->Root().ChildCount(), 1);
}

void TestRegistry::enumerationPassesOverAFailedIndex()
{
    MemoryRegistry registry;
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s})
        registry.AddKey(RegistryRoot::LocalMachine, kUninstall + u'\\' + name);
    // B keeps its place in the enumeration but cannot be read: index 0 is A, 1 fails, 2 is C and 3
    // is past the end.
    registry.FailSubkeyEnumeration(RegistryRoot::LocalMachine, kUninstall, u"B"_s);

    const std::unique_ptr<RegistryKey> key = registry.OpenKey(RegistryRoot::LocalMachine, kUninstall);
    QVERIFY(key);
    QString name;
    QCOMPARE(key->EnumSubkey(1, &name), RegistryStatus::Failed);
    QCOMPARE(key->EnumSubkey(3, &name), RegistryStatus::NoMoreItems);
    // The listing must stop at NoMoreItems and not at Failed, or C would be lost behind B. The
    // extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    QCOMPARE(key->ReadSubkeyNames(), (QStringList{u"A"_s, u"C"_s}));
}

void TestRegistry::longNamesAndValuesAreReadWhole()
{
    // Far beyond the 255 characters Windows allows for a key name. A reader that cuts names or
    // values at a fixed size fails the comparisons below.
    const QString longName = QString(5000, u'k');
    const QString longText = QString(10000, u'v');
    MemoryRegistry registry;
    registry.SetString(RegistryRoot::LocalMachine, kUninstall + u'\\' + longName, u"DisplayName"_s, longText);

    const std::unique_ptr<RegistryKey> uninstall = registry.OpenKey(RegistryRoot::LocalMachine, kUninstall);
    QVERIFY(uninstall);
    QCOMPARE(uninstall->ReadSubkeyNames(), QStringList{longName});
    const std::unique_ptr<RegistryKey> entry =
        registry.OpenKey(RegistryRoot::LocalMachine, kUninstall + u'\\' + longName);
    QVERIFY(entry);
    QCOMPARE(entry->ReadString(u"DisplayName"_s), std::optional<QString>(longText));
}

void TestRegistry::subkeysAreListedInOrderHoweverAdded()
{
    RegistryTree tree;
    RegistryTreeKey &parent = tree.CreateKey({u"Software"_s});
    for (const QString &name : {u"delta"_s, u"Alpha"_s, u"charlie"_s})
        parent.AddChild(name);
    // Adding a name that exists in another case returns the existing child, so the two addresses
    // are equal and no second key appears.
    QCOMPARE(&parent.AddChild(u"ALPHA"_s), parent.Child(u"alpha"_s));
    // Reads the children afresh by index on each call, so it can be used again after another child
    // is added.
    const auto names = [&parent] {
        QStringList listed;
        for (int index = 0; index < parent.ChildCount(); ++index)
            listed << parent.ChildAt(index).Name();
        return listed;
    };
    QCOMPARE(names(), (QStringList{u"Alpha"_s, u"charlie"_s, u"delta"_s}));

    // A child added after the others goes to its sorted place, index 1 of 4, and not to the end.
    parent.AddChild(u"Bravo"_s);
    QCOMPARE(names(), (QStringList{u"Alpha"_s, u"Bravo"_s, u"charlie"_s, u"delta"_s}));
    // Lookup ignores case, but Name() keeps the spelling the key was created with.
    QCOMPARE(parent.Child(u"BRAVO"_s)->Name(), u"Bravo"_s);
    QCOMPARE(parent.Child(u"echo"_s), nullptr);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRegistry)
#include "test_registry.moc"
