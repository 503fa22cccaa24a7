#include "agent/engine/system/target_environment.h"

#include <QSet>

namespace {

const QString kCurrentVersionKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
const QString kProfileListKey =
    QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList");
const QString kSessionEnvironmentKey =
    QStringLiteral("System\\CurrentControlSet\\Control\\Session Manager\\Environment");
const QString kUserEnvironmentKey = QStringLiteral("Environment");

void setVariable(TargetEnvironment &environment, const QString &name, const QString &value)
{
    environment.insert(name.toUpper(), value);
}

// The value as a variable holds it: REG_EXPAND_SZ expanded with what is set so far.
QString variableValue(const RegistryValue &value, const TargetEnvironment &environment)
{
    return value.type == kRegExpandString ? ExpandEnvironmentText(value.Text(), environment) : value.Text();
}

// A folder named by a value of key, or fallback when the value is absent or empty.
QString folderValue(const RegistryKey *key, const QString &name, const QString &fallback,
                    const TargetEnvironment &environment)
{
    const std::optional<RegistryValue> value = key ? key->ReadValue(name) : std::nullopt;
    const QString folder = value ? variableValue(*value, environment) : QString();
    return folder.isEmpty() ? fallback : folder;
}

void setProgramFolders(const Registry &registry, TargetEnvironment &environment, const QString &drive)
{
    const std::unique_ptr<RegistryKey> key =
        registry.OpenKey(RegistryRoot::LocalMachine, kCurrentVersionKey, RegistryView::Bits64);
    const QString programFiles = folderValue(key.get(), QStringLiteral("ProgramFilesDir"),
                                             drive + QStringLiteral("\\Program Files"), environment);
    const QString commonFiles = folderValue(key.get(), QStringLiteral("CommonFilesDir"),
                                            programFiles + QStringLiteral("\\Common Files"), environment);
    if (!registry.HasSeparate32BitView()) {
        setVariable(environment, QStringLiteral("ProgramFiles"), programFiles);
        setVariable(environment, QStringLiteral("CommonProgramFiles"), commonFiles);
        return;
    }
    const QString programFiles32 = folderValue(key.get(), QStringLiteral("ProgramFilesDir (x86)"),
                                               drive + QStringLiteral("\\Program Files (x86)"), environment);
    const QString commonFiles32 = folderValue(key.get(), QStringLiteral("CommonFilesDir (x86)"),
                                              programFiles32 + QStringLiteral("\\Common Files"), environment);
    setVariable(environment, QStringLiteral("ProgramFiles"), programFiles32);
    setVariable(environment, QStringLiteral("ProgramFiles(x86)"), programFiles32);
    setVariable(environment, QStringLiteral("ProgramW6432"), programFiles);
    setVariable(environment, QStringLiteral("CommonProgramFiles"), commonFiles32);
    setVariable(environment, QStringLiteral("CommonProgramFiles(x86)"), commonFiles32);
    setVariable(environment, QStringLiteral("CommonProgramW6432"), commonFiles);
}

void setProfileFolders(const Registry &registry, TargetEnvironment &environment, const QString &drive)
{
    const std::unique_ptr<RegistryKey> key =
        registry.OpenKey(RegistryRoot::LocalMachine, kProfileListKey, RegistryView::Bits64);
    const QString programData = folderValue(key.get(), QStringLiteral("ProgramData"),
                                            drive + QStringLiteral("\\ProgramData"), environment);
    setVariable(environment, QStringLiteral("ProgramData"), programData);
    setVariable(environment, QStringLiteral("ALLUSERSPROFILE"), programData);
    setVariable(environment, QStringLiteral("PUBLIC"),
                folderValue(key.get(), QStringLiteral("Public"), drive + QStringLiteral("\\Users\\Public"),
                            environment));
}

// Plain values first, then the expandable ones, as Windows sets them; variables already set are
// kept unless replaceSet.
void setKeyVariables(const RegistryKey &key, TargetEnvironment &environment, bool replaceSet)
{
    const QSet<QString> preset =
        replaceSet ? QSet<QString>() : QSet<QString>(environment.keyBegin(), environment.keyEnd());
    const QStringList names = key.ReadValueNames();
    for (const bool expandable : {false, true}) {
        for (const QString &name : names) {
            const std::optional<RegistryValue> value = key.ReadValue(name);
            if (name.isEmpty() || !value || (value->type == kRegExpandString) != expandable
                || preset.contains(name.toUpper()))
                continue;
            setVariable(environment, name, variableValue(*value, environment));
        }
    }
}

void setUserVariables(const TargetFolders &folders, TargetEnvironment &environment)
{
    setVariable(environment, QStringLiteral("USERNAME"), folders.userName);
    setVariable(environment, QStringLiteral("USERPROFILE"), folders.userFolder);
    setVariable(environment, QStringLiteral("HOMEDRIVE"), folders.userFolder.left(2));
    setVariable(environment, QStringLiteral("HOMEPATH"), folders.userFolder.mid(2));
    setVariable(environment, QStringLiteral("APPDATA"),
                folders.userFolder + QStringLiteral("\\AppData\\Roaming"));
    setVariable(environment, QStringLiteral("LOCALAPPDATA"),
                folders.userFolder + QStringLiteral("\\AppData\\Local"));
}

void setUserEnvironment(const Registry &registry, TargetEnvironment &environment)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(RegistryRoot::CurrentUser, kUserEnvironmentKey);
    if (!key)
        return;
    const QString systemPath = environment.value(QStringLiteral("PATH"));
    setKeyVariables(*key, environment, true);
    const QString userPath = environment.value(QStringLiteral("PATH"));
    if (!systemPath.isEmpty() && userPath != systemPath)
        setVariable(environment, QStringLiteral("PATH"), systemPath + QLatin1Char(';') + userPath);
}

} // namespace

TargetEnvironment BuildTargetEnvironment(const Registry &registry, const TargetFolders &folders)
{
    TargetEnvironment environment;
    const QString drive = folders.windowsFolder.left(2);
    setVariable(environment, QStringLiteral("SystemRoot"), folders.windowsFolder);
    setVariable(environment, QStringLiteral("windir"), folders.windowsFolder);
    setVariable(environment, QStringLiteral("SystemDrive"), drive);
    setProgramFolders(registry, environment, drive);
    setProfileFolders(registry, environment, drive);
    if (const std::unique_ptr<RegistryKey> key =
            registry.OpenKey(RegistryRoot::LocalMachine, kSessionEnvironmentKey, RegistryView::Bits64))
        setKeyVariables(*key, environment, false);
    setUserVariables(folders, environment);
    setUserEnvironment(registry, environment);
    return environment;
}

QString ExpandEnvironmentText(const QString &text, const TargetEnvironment &environment)
{
    QString expanded;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        if (close < 0) {
            expanded += text.mid(at);
            break;
        }
        expanded += text.mid(at, open - at);
        const auto value = environment.constFind(text.mid(open + 1, close - open - 1).toUpper());
        if (close > open + 1 && value != environment.constEnd()) {
            expanded += *value;
            at = close + 1;
        } else {
            expanded += text.mid(open, close - open);
            at = close;
        }
    }
    return expanded;
}
