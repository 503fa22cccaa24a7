/*
 * Reads the registry value that a text cell names. ReadRegistryPath has ParseRegistryPath split
 * the cell into hive, key path and value name, then tries the two views in turn. A cell that
 * cannot be parsed and a value found in neither view both end as "-".
 */
#include "agent/engine/system/registry_path.h"

#include "agent/engine/system/registry_tree.h"

namespace {

QString withoutQuotes(const QString &cell)
{
    QString text = cell.trimmed();
    while (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

std::optional<RegistryRoot> ParseHiveName(const QString &name)
{
    const QString hive = name.toUpper();
    if (hive == QLatin1String("HKEY_LOCAL_MACHINE") || hive == QLatin1String("HKLM"))
        return RegistryRoot::LocalMachine;
    if (hive == QLatin1String("HKEY_CURRENT_USER") || hive == QLatin1String("HKCU"))
        return RegistryRoot::CurrentUser;
    return std::nullopt;
}

std::optional<RegistryPath> ParseRegistryPath(const QString &cell)
{
    const QString text = withoutQuotes(cell);
    const qsizetype hiveEnd = text.indexOf(QLatin1Char('\\'));
    const qsizetype valueSeparator = text.lastIndexOf(QLatin1Char('\\'));
    // In HKLM\Software\App\Ver the separators are at 4 and 17, so the key path is the 12
    // characters from 5. HKLM\Ver has a single separator, hence no key, and is refused.
    if (hiveEnd < 0 || valueSeparator <= hiveEnd + 1)
        return std::nullopt;
    const std::optional<RegistryRoot> root = ParseHiveName(text.left(hiveEnd));
    const QString keyPath = text.mid(hiveEnd + 1, valueSeparator - hiveEnd - 1);
    // A key path of backslashes alone has no components and would mean the hive's root.
    if (!root || SplitKeyPath(keyPath).isEmpty())
        return std::nullopt;
    return RegistryPath{*root, keyPath, text.mid(valueSeparator + 1)};
}

QString ReadRegistryPath(const Registry &registry, const QString &cell)
{
    const std::optional<RegistryPath> path = ParseRegistryPath(cell);
    if (!path)
        return QStringLiteral("-");
    for (const RegistryView view : {RegistryView::Bits32, RegistryView::Bits64}) {
        const std::unique_ptr<RegistryKey> key = registry.OpenKey(path->root, path->keyPath, view);
        // A key that opens without holding the value does not end the search; the next view is
        // still tried.
        if (const std::optional<QString> text = key ? key->ReadString(path->valueName) : std::nullopt)
            return *text;
    }
    return QStringLiteral("-");
}
