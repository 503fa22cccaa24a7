#pragma once

#include <QString>

// Texts the document views show for cells of the data files.

// PC_KINDS as the views show it: "0" 브랜드 (brand-name PC), "1" 조립 (assembled), any other value as it is.
QString PcKindText(const QString &pcKinds);

// PC_IP as one line: the "<BR>" markers between addresses become ", ".
QString PcIpText(const QString &pcIp);
