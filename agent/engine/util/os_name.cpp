#include "agent/engine/util/os_name.h"

#include "common/text/number_text.h"

#include <QRegularExpression>

namespace {

constexpr int kFirstWindows11Build = 22000;

int buildNumber(const RegistryKey &key)
{
    for (const QString &name : {QStringLiteral("CurrentBuildNumber"), QStringLiteral("CurrentBuild")}) {
        const int build = ParseInt(key.ReadString(name).value_or(QString()));
        if (build >= 0)
            return build;
    }
    return 0;
}

} // namespace

QString GetOsName(const Registry &registry)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(
        RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
        RegistryView::Bits64);
    if (!key)
        return QString();
    QString name = key->ReadString(QStringLiteral("ProductName")).value_or(QString()).trimmed();
    if (buildNumber(*key) >= kFirstWindows11Build) {
        static const QRegularExpression windows10(QStringLiteral("\\bWindows 10\\b"));
        name.replace(windows10, QStringLiteral("Windows 11"));
    }
    return name;
}

QString GetProductId(const Registry &registry)
{
    const QString subkey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    for (const RegistryView view : {RegistryView::Default, RegistryView::Bits64}) {
        const std::unique_ptr<RegistryKey> key = registry.OpenKey(RegistryRoot::LocalMachine, subkey, view);
        if (const std::optional<QString> id =
                key ? key->ReadString(QStringLiteral("ProductId")) : std::nullopt)
            return *id;
    }
    return QString();
}
