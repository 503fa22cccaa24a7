#include "agent/app/ui/dialog/network_text.h"

#include "agent/app/ui/dialog/agent_dialog_texts.h"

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

QString NetworkText()
{
    return kExternalIpOffline + AdapterListText(QNetworkInterface::allInterfaces());
}
