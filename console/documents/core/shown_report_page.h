#pragma once

#include <QByteArrayView>
#include <QString>

// A report file's bytes (code page 949) as the report viewer is given them: decoded with FromCp949
// (the page's own "euc-kr" would lose extended Hangul such as "똠"), with every "&nbsp" that lacks
// its ";" completed, since the viewer shows an incomplete one as text. The file itself keeps them.
QString ShownReportPage(QByteArrayView page);
