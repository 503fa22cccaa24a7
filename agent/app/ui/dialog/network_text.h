#pragma once

#include <QList>
#include <QString>

class QNetworkInterface;

// The network part of an inspection file's PC_IP cell.

// For every adapter with a hardware address, in order: "<BR>", the address as upper-case hex pairs
// joined by ":", and "(사용중)" when its first IPv4 address is set. Loopback adapters are left out.
QString AdapterListText(const QList<QNetworkInterface> &adapters);

// The external address part followed by AdapterListText of this host's adapters. The external
// address is not asked of any service yet, so it is the offline form "외부 IP : 0.0.0.0".
QString NetworkText();
