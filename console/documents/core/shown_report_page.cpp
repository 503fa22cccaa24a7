#include "console/documents/core/shown_report_page.h"

#include "common/text/code_page.h"

#include <QRegularExpression>

QString ShownReportPage(QByteArrayView page)
{
    static const QRegularExpression incompleteSpace(QStringLiteral("&nbsp(?!;)"));
    return FromCp949(page).replace(incompleteSpace, QStringLiteral("&nbsp;"));
}
