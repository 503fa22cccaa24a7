#pragma once

#include <QString>

// How cells of a result file become the text of the usage reports.

// The price of a PRICE cell: its number with every "," removed ("1,200" is 1200). "-", "null", any
// other text that is not a number, and negative or non-finite numbers read 0, as counts do.
double ReadReportPrice(const QString &cell);

// The type text of a SW_TYPE cell: "상용" for "0" or "상용", "쉐어" for "1" or "쉐어", "프리" for "2" or
// "프리", "-" for anything else.
QString ReportTypeText(const QString &swType);

// Whether the SW report leaves the program out when its 유형 column is off: SW_TYPE "1" or "2".
bool IsNonCommercialType(const QString &swType);

// The address of a PC_IP cell as the PC report shows it: a text that carries a web page (it holds
// "html", "HTML", "http" or "HTTP") keeps what stands before its first "<BR>", nothing when it has
// none; any other text stays whole.
QString ReportAddress(const QString &pcIp);

// text with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;".
QString EscapeHtml(const QString &text);

// As EscapeHtml, but the "<BR>" markers that separate the parts of an address stay line breaks.
QString EscapeHtmlKeepingBreaks(const QString &text);
