#include "agent/engine/programs/program_array.h"

#include "agent/engine/programs/office_suites.h"
#include "common/platform/debug_log.h"

#include <array>
#include <optional>

namespace {

const QString kUninstallKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

// The values an entry may have besides DisplayName.
struct EntryValue
{
    QString CProgramInfo::*field;
    QString name;
};

const std::array<EntryValue, 5> kEntryValues{{
    {&CProgramInfo::DisplayVersion, QStringLiteral("DisplayVersion")},
    {&CProgramInfo::InstallLocation, QStringLiteral("InstallLocation")},
    {&CProgramInfo::ProductID, QStringLiteral("ProductID")},
    {&CProgramInfo::Publisher, QStringLiteral("Publisher")},
    {&CProgramInfo::InstallDate, QStringLiteral("InstallDate")},
}};

struct UninstallEntry
{
    CProgramInfo info;
    std::array<bool, kEntryValues.size()> present{};
};

std::optional<UninstallEntry> readEntry(const RegistryKey &key)
{
    const std::optional<QString> displayName = key.ReadString(QStringLiteral("DisplayName"));
    if (!displayName)
        return std::nullopt;
    UninstallEntry entry;
    entry.info.DisplayName = *displayName;
    for (size_t i = 0; i < kEntryValues.size(); ++i) {
        const std::optional<QString> value = key.ReadString(kEntryValues[i].name);
        entry.present[i] = value.has_value();
        entry.info.*kEntryValues[i].field = value.value_or(QString());
    }
    if (IsOfficeSuiteName(*displayName))
        DebugLog(QStringLiteral("found MS-Office... \r\n"));
    return entry;
}

void mergeEntry(QList<CProgramInfo> &programs, UninstallEntry entry)
{
    for (CProgramInfo &earlier : programs) {
        if (earlier.DisplayName != entry.info.DisplayName)
            continue;
        for (size_t i = 0; i < kEntryValues.size(); ++i) {
            const QString &known = earlier.*kEntryValues[i].field;
            if (!entry.present[i] && !known.isEmpty())
                entry.info.*kEntryValues[i].field = known;
        }
        earlier = entry.info;
        return;
    }
    programs.append(entry.info);
}

} // namespace

CProgramArray::CProgramArray(const Registry &registry)
{
    LoadUninstall(registry, RegistryView::Bits32, m_programs32);
    LoadUninstall(registry, RegistryView::Bits64, m_programs64);
}

void CProgramArray::LoadUninstall(const Registry &registry, RegistryView view, QList<CProgramInfo> &programs)
{
    programs.clear();
    const std::unique_ptr<RegistryKey> uninstall =
        registry.OpenKey(RegistryRoot::LocalMachine, kUninstallKey, view);
    if (!uninstall)
        return;
    for (const QString &name : uninstall->ReadSubkeyNames()) {
        const std::unique_ptr<RegistryKey> key =
            registry.OpenKey(RegistryRoot::LocalMachine, kUninstallKey + QLatin1Char('\\') + name, view);
        if (!key)
            continue;
        if (std::optional<UninstallEntry> entry = readEntry(*key))
            mergeEntry(programs, std::move(*entry));
    }
}
