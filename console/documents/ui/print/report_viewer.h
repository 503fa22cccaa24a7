#pragma once

#include <QTextBrowser>

// The viewer of a usage report (in place of a browser control): shows a report file as
// ShownReportPage makes it, and keeps the file's address as its document's DocumentUrl, so that a
// printed page can name it. GUI thread only.
class ReportViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ReportViewer(QWidget *parent = nullptr);

    // Where the print dialog and the print window put the viewer in a client area of size client:
    // at 15, 73, leaving 30 pixels of the width and 85 of the height.
    static QRect PlaceIn(const QSize &client);

    // Shows the report file at path. False, with the former page kept, when it cannot be read.
    bool ShowReport(const QString &path);
    // Whether a report is shown.
    bool HasReport() const { return m_hasReport; }

private:
    bool m_hasReport = false;
};
