#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

// The fixed HTML texts that both usage reports write alike. Each is written as it stands,
// one after the other, without line breaks between them.
namespace ReportHtml {

inline constexpr QStringView kMetaCharset =
    u"<meta http-equiv='Content-Type' content='text/html; charset=euc-kr'>";
inline constexpr QStringView kStyleOpen = u"<style>";
inline constexpr QStringView kCellRule =
    u"  td { font-size: 10pt; line-height: 15pt; word-break:break-all; }";
inline constexpr QStringView kTitleRule =
    u"  .title { font-family: '굴림'; font-size: 22pt; line-height: 25pt; color: #000000; font-weight: bold; "
    u"border-bottom-width:3; border-bottom-style:double; border-color:black;}";
inline constexpr QStringView kTotalRule = u"  .total { font-family: '굴림'; font-size: 15pt; line-height: "
                                          u"20pt; color: #000000; font-weight: bold; }";
inline constexpr QStringView kStyleClose = u"</style>";
inline constexpr QStringView kHeadClose = u"</head>";
inline constexpr QStringView kBodyOpen =
    u"<body bgcolor='#FFFFFF' text='#000000' cellspacing='0' cellpadding='0'>";
inline constexpr QStringView kCenterOpen = u"<center>";
inline constexpr QStringView kCenterClose = u"</center>";
inline constexpr QStringView kDataTableOpen =
    u"<table width='100%' cellspacing='0' cellpadding='0' border='1' "
    u"bordercolordark='white' bordercolorlight='black'>";
inline constexpr QStringView kRowClose = u"  </tr>";
inline constexpr QStringView kNotice =
    u"<br><center><font color=#ff0000>영리 및 민/형사상 증거자료로 활용할 수 없습니다.</font></center><br>";

// Appends the texts in order.
template <std::size_t N> void AppendAll(QString &html, const QStringView (&texts)[N])
{
    for (const QStringView text : texts)
        html += text;
}

// pattern with its "%1" replaced by value.
QString FillIn(QStringView pattern, const QString &value);

// The framed title box around titleLine ("        <tr><td class='title'>...</td></tr>").
void AppendTitleBox(QString &html, QStringView titleLine);
// "    <td align='center'>text</td>"; text is written as given.
void AppendCenteredCell(QString &html, QStringView text);
// "<td align='right' style='font-size:8pt'>1,200&nbsp;</td>" with FormatThousands of price.
void AppendPriceCell(QString &html, double price);

} // namespace ReportHtml
