#pragma once

#include <QString>

// How cells of a result file become the text of the spreadsheet export.

// The address of a PC_IP cell as the export shows it: a text that holds "html" or "HTML" keeps what
// stands before its first "<BR>", nothing when it has none; any other text stays whole. Unlike
// the usage reports, "http" alone keeps the whole text.
QString ExportAddress(const QString &pcIp);

// The type text of a SW_TYPE cell: "상용", "쉐어", "프리", "폰트", "Conditional" for "0" to "4", "-"
// for anything else (the text "상용" itself too).
QString ExportTypeText(const QString &swType);

// The PC kind of a PC_KINDS cell: "브랜드" for "0", "조립" for "1", "-" for anything else.
QString ExportPcKindText(const QString &pcKinds);

// The remark of an ETC cell: empty for "-", else the cell.
QString ExportRemark(const QString &etc);
