#pragma once

#include <QList>
#include <QString>

#include <functional>

class QNetworkInterface;

// The network part of an inspection file's PC_IP cell.

// For every adapter with a hardware address, in order: "<BR>", the address as upper-case hex pairs
// joined by ":", and "(사용중)" when its first IPv4 address is set. Loopback adapters are left out.
QString AdapterListText(const QList<QNetworkInterface> &adapters);

// How long the update server's reachability check may take before the offline form is used.
inline constexpr int kReachabilityTimeoutMs = 3000;

// Whether the update server answers within timeoutMs (IsUpdateServerReachable).
using ReachabilityCheck = std::function<bool(int timeoutMs)>;

// The external address part followed by AdapterListText of this host's adapters. The external
// address is GetExternalIpText(externalIpUrl) when isServerReachable answers true within
// kReachabilityTimeoutMs, else the offline form "외부 IP : 0.0.0.0" (nothing is asked then).
// Blocks for at most the check's bound and the address request's.
QString NetworkText(const QString &externalIpUrl, const ReachabilityCheck &isServerReachable);

// NetworkText with IsUpdateServerReachable.
QString NetworkText(const QString &externalIpUrl);
