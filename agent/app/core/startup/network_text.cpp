#include "agent/app/core/startup/network_text.h"

#include "agent/app/core/agent_dialog_texts.h"
#include "common/net/connection_check.h"
#include "common/net/external_address.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace {

bool hasIpv4Address(const QNetworkInterface &adapter)
{
    for (const QNetworkAddressEntry &entry : adapter.addressEntries())
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return entry.ip() != QHostAddress(QHostAddress::AnyIPv4);
    return false;
}

} // namespace

QString AdapterListText(const QList<QNetworkInterface> &adapters)
{
    QString text;
    for (const QNetworkInterface &adapter : adapters) {
        if (adapter.type() == QNetworkInterface::Loopback || adapter.hardwareAddress().isEmpty())
            continue;
        text += QStringLiteral("<BR>") + adapter.hardwareAddress().toUpper();
        if (hasIpv4Address(adapter))
            text += QStringLiteral("(사용중)");
    }
    return text;
}

QString NetworkText(const QString &externalIpUrl, const ReachabilityCheck &isServerReachable)
{
    const QString external =
        isServerReachable(kReachabilityTimeoutMs) ? GetExternalIpText(externalIpUrl) : kExternalIpOffline;
    return external + AdapterListText(QNetworkInterface::allInterfaces());
}

QString NetworkText(const QString &externalIpUrl)
{
    return NetworkText(externalIpUrl, IsUpdateServerReachable);
}
