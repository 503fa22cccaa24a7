#include "agent/engine/util/os_name.h"

#include <QRegularExpression>

namespace {

constexpr int kFirstWindows11Build = 22000;

int buildNumber(const RegistryKey &key)
{
    for (const QString &name : {QStringLiteral("CurrentBuildNumber"), QStringLiteral("CurrentBuild")}) {
        bool ok = false;
        const int build = key.ReadString(name).value_or(QString()).trimmed().toInt(&ok);
        if (ok)
            return build;
    }
    return 0;
}

} // namespace

QString GetOsName(const Registry &registry)
{
    const std::unique_ptr<RegistryKey> key = registry.OpenKey(RegistryRoot::LocalMachine,
        QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"), RegistryView::Bits64);
    if (!key)
        return QString();
    QString name = key->ReadString(QStringLiteral("ProductName")).value_or(QString()).trimmed();
    if (buildNumber(*key) >= kFirstWindows11Build) {
        static const QRegularExpression windows10(QStringLiteral("\\bWindows 10\\b"));
        name.replace(windows10, QStringLiteral("Windows 11"));
    }
    return name;
}
