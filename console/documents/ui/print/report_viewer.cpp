#include "console/documents/ui/print/report_viewer.h"

#include "console/documents/core/shown_report_page.h"

#include <QFile>
#include <QUrl>

namespace {

constexpr QPoint kPlace{15, 73};
constexpr QSize kInset{30, 85};

} // namespace

ReportViewer::ReportViewer(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
}

QRect ReportViewer::PlaceIn(const QSize &client)
{
    return {kPlace, client - kInset};
}

bool ReportViewer::ShowReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray page = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    setHtml(ShownReportPage(page));
    document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(path).toString());
    m_hasReport = true;
    return true;
}
