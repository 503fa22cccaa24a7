/*
 * Packs the memo and e-mail into one cell without line breaks or tabs, and takes them apart again.
 * Decoding must cut off the e-mail before it replaces the markers, as the e-mail is recognised by
 * the "<BR>" behind it.
 */
#include "console/documents/core/corp_memo.h"

#include <QRegularExpression>

namespace {

const QString kBreak = QStringLiteral("<BR>");
const QString kTab = QStringLiteral("<TAB>");
const QString kNoValue = QStringLiteral("-");

// A leading "<e-mail><BR>": the e-mail holds no angle bracket and is no marker of its own.
const QRegularExpression kEmailPart(QStringLiteral("^<(?!BR>|TAB>)([^<>]*)><BR>"));
// CR LF comes first, so that the pair becomes one marker and not two.
const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n|\r"));

} // namespace

QString EncodeCorpMemo(const QString &memo, const QString &email)
{
    QString cell = memo;
    cell.replace(kLineBreak, kBreak).replace(QLatin1Char('\t'), kTab);
    if (!email.isEmpty())
        cell.prepend(QLatin1Char('<') + email + QLatin1Char('>') + kBreak);
    return cell;
}

CorpMemo DecodeCorpMemo(const QString &cell)
{
    if (cell == kNoValue)
        return {};
    CorpMemo decoded;
    QString memo = cell;
    const QRegularExpressionMatch email = kEmailPart.match(memo);
    if (email.hasMatch()) {
        decoded.email = email.captured(1);
        // The match includes the marker after the e-mail: from "<me><BR>x<BR>y" it removes 8
        // characters, leaving "x<BR>y".
        memo.remove(0, email.capturedLength());
    }
    decoded.memo = memo.replace(kBreak, QStringLiteral("\n")).replace(kTab, QStringLiteral("\t"));
    return decoded;
}
