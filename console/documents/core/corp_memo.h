#pragma once

#include <QString>

// The MEMO cell of "#BASEINFO": the memo with each line break (CR LF, LF or CR) as "<BR>" and each
// tab as "<TAB>", preceded by "<" e-mail "><BR>" when an e-mail is given.
QString EncodeCorpMemo(const QString &memo, const QString &email);

// The memo ("\n" line breaks) and e-mail of a MEMO cell; "-" is an empty memo.
struct CorpMemo
{
    QString memo;
    QString email;
};
CorpMemo DecodeCorpMemo(const QString &cell);
