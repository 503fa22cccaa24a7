#pragma once

#include <QByteArray>
#include <QString>

// The machine's public address as an IP-echo web service sees it (the service answers the
// caller's address as plain text).

// The prefix of the external address text of an inspection file's PC_IP cell.
inline const QString kExternalIpPrefix = QStringLiteral("외부 IP : ");

// The address that an IP-echo reply names: the body with every CR and LF removed and surrounding
// blanks trimmed, when that is one IPv4 address in dotted-decimal form or one IPv6 address without
// a scope; IPv6 comes back in its canonical form. "" for any other reply.
QString ExternalAddressOfReply(const QByteArray &body);

// kExternalIpPrefix followed by the address that the service at url (http or https) answers, or
// kExternalIpPrefix alone when url is empty, the request fails (connect at most 5 s, 5 s in all, a
// body of at most 256 bytes, through the system's proxy as HttpGet asks) or the reply
// is no address. Blocks as HttpGet does.
QString GetExternalIpText(const QString &url);
