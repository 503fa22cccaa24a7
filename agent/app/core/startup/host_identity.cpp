#include "agent/app/core/startup/host_identity.h"

#include "agent/engine/system/target_system.h"

#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace {

constexpr qint64 kMaxCpuInfoBytes = qint64(64) * 1024;

bool isInUse(const QNetworkInterface &face)
{
    const auto flags = face.flags();
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
           && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

} // namespace

QString HostComputerName()
{
    return QHostInfo::localHostName();
}

QString HostInternalAddress()
{
    for (const QNetworkInterface &face : QNetworkInterface::allInterfaces()) {
        if (!isInUse(face))
            continue;
        for (const QNetworkAddressEntry &entry : face.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
        }
    }
    return QString();
}

QString HostCpuText()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return CpuModelFromCpuInfo(file.read(kMaxCpuInfoBytes));
}

QString CpuModelFromCpuInfo(const QByteArray &cpuInfo)
{
    for (const QByteArray &line : cpuInfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return QString::fromUtf8(line.mid(colon + 1)).trimmed();
    }
    return QString();
}

QStringList DriveTextsOf(const TargetSystem &system)
{
    QStringList drives;
    for (const QChar letter : system.GetDriveLetters())
        drives << QString(letter) + QStringLiteral(":\\");
    return drives;
}
