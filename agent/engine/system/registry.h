#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The two hives the agent reads.
enum class RegistryRoot { LocalMachine, CurrentUser };

// The view a key is opened in. On a 64-bit system the 32-bit view of HKEY_LOCAL_MACHINE\Software
// is its subkey Wow6432Node; a system without that key has a single view, which both give.
// Default is the view of the agent itself, a 32-bit program on Windows: the 32-bit view.
enum class RegistryView { Default, Bits32, Bits64 };

// Value types, numbered as Windows numbers them.
enum RegistryValueType : quint32 {
    kRegNone = 0,
    kRegString = 1,
    kRegExpandString = 2,
    kRegBinary = 3,
    kRegDword = 4,
    kRegDwordBigEndian = 5,
    kRegLink = 6,
    kRegMultiString = 7,
    kRegQword = 11,
};

// One value as Windows holds it: its type and its bytes (text in UTF-16LE with a closing zero).
struct RegistryValue
{
    quint32 type = kRegNone;
    QByteArray data;

    static RegistryValue FromString(const QString &text, quint32 type = kRegString);
    static RegistryValue FromMultiString(const QStringList &strings);
    static RegistryValue FromDword(quint32 value);

    // The value as text: the text of the string types (up to the first zero; REG_EXPAND_SZ not
    // expanded), the strings of REG_MULTI_SZ joined by a line feed, numbers in decimal, and any
    // other bytes as two hex digits each, joined by commas.
    QString Text() const;

    // The number of a REG_DWORD (either byte order); nullopt for any other type.
    std::optional<quint32> Dword() const;
};

// What one step of a subkey enumeration gives.
enum class RegistryStatus { Ok, NoMoreItems, Failed };

// An open key. Thread-safe for reading; it keeps what it reads alive, so it may outlive its Registry.
class RegistryKey
{
public:
    virtual ~RegistryKey() = default;

    // The name of the subkey at index (from 0, in the key's order), whole however long.
    // NoMoreItems past the last subkey; Failed when this one index cannot be read.
    virtual RegistryStatus EnumSubkey(int index, QString *name) const = 0;

    // The value of that name (empty name: the default value); nullopt when the key has none.
    virtual std::optional<RegistryValue> ReadValue(const QString &name) const = 0;

    // The names of the key's values in their stored order ("" for a default value that is set).
    virtual QStringList ReadValueNames() const = 0;

    // Text() of the value; nullopt when absent, so an empty value stays "" and is told apart.
    std::optional<QString> ReadString(const QString &name) const;

    // Dword() of the value; nullopt when absent or not a REG_DWORD.
    std::optional<quint32> ReadDword(const QString &name) const;

    // Every subkey name in order: an index that fails is passed over; the walk stops only at
    // NoMoreItems.
    QStringList ReadSubkeyNames() const;
};

// A read-only registry. Keys are only ever opened for reading: the agent never writes, and a
// key that a user may read opens without administrator rights. Thread-safe.
class Registry
{
public:
    virtual ~Registry() = default;

    // The key at path (components separated by "\", names compared without regard to case; an
    // empty path is the hive's root). nullptr when there is no such key.
    virtual std::unique_ptr<RegistryKey> OpenKey(RegistryRoot root, const QString &path,
                                                 RegistryView view = RegistryView::Default) const = 0;

    // True when HKEY_LOCAL_MACHINE has a 32-bit view of its own (a 64-bit system).
    bool HasSeparate32BitView() const;
};
