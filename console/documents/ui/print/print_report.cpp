/*
 * Prints a text document page by page, with an optional header and footer between the margins and
 * the text. PrintReport sets the margins, builds a PageLoop, asks it for a Problem and only then
 * begins the painter and draws. That order is needed: the bands and the page count depend on the
 * printable area, which the margins change, and a job that cannot be printed should not be
 * started. Failures come back as a PrintResult with a reason for the caller to tell.
 */
#include "console/documents/ui/print/print_report.h"

#include "console/documents/core/page_margins.h"
#include "console/documents/core/page_text.h"
#include "console/shell/core/page_setup.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

const QString kPageTextFontFamily = QStringLiteral("굴림");
constexpr int kPageTextPointSize = 9;
// Between the header and the page's text, and between the text and the footer.
constexpr double kBandGapMillimetres = 3.0;
// Between the margin and the header or the footer, so that no glyph reaches into the margin.
constexpr double kBandPaddingMillimetres = 0.5;
constexpr double kMillimetresPerInch = 25.4;
// The resolution of a document's layout when there is no screen.
constexpr int kLayoutDpiWithoutScreen = 96;

const QString kMarginsRejectedReason = QStringLiteral("프린터가 이 여백으로 인쇄할 수 없습니다.");
const QString kNotStartedReason = QStringLiteral("프린터를 시작할 수 없습니다: %1");
const QString kNoRoomReason = QStringLiteral("여백과 머리글, 바닥글을 빼면 인쇄할 자리가 없습니다.");
const QString kEmptyRangeReason = QStringLiteral("고른 범위에 인쇄할 쪽이 없습니다.");
const QString kNewPageReason = QStringLiteral("새 쪽을 시작할 수 없습니다.");
const QString kPrinterErrorReason = QStringLiteral("프린터가 오류를 알렸습니다.");

PrintResult failed(const QString &reason)
{
    return {false, reason};
}

QString printerLabel(const QPrinter &printer)
{
    // A printer that writes to a file is named by that file in the failure message.
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

// The resolution at which a document without a paint device is laid out, as the text layout takes it.
double layoutDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : kLayoutDpiWithoutScreen;
}

// The header, the text and the footer of a page, in device pixels of the printable area.
struct PageBands
{
    QRectF header;
    QRectF body;
    QRectF footer;
};

double devicePixels(const QPrinter &printer, double millimetres)
{
    // At 600 dpi the gap of 3 mm becomes 3 / 25.4 * 600, about 71 pixels.
    return millimetres / kMillimetresPerInch * printer.logicalDpiY();
}

PageBands pageBands(const QPrinter &printer, double lineHeight, const PageSetup &setup)
{
    // Only the size is taken from pageRect, whose corner is measured on the paper; the painter's
    // origin is already the corner of the printable area.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    const double padding = devicePixels(printer, kBandPaddingMillimetres);
    const double band = padding + lineHeight + devicePixels(printer, kBandGapMillimetres);
    const double headerBand = setup.header.isEmpty() ? 0.0 : band;
    const double footerBand = setup.footer.isEmpty() ? 0.0 : band;
    return {QRectF(page.left(), page.top() + padding, page.width(), lineHeight),
            page.adjusted(0, headerBand, 0, -footerBand),
            QRectF(page.left(), page.bottom() - padding - lineHeight, page.width(), lineHeight)};
}

void drawPageText(QPainter &painter, const QRectF &band, const QString &codes, const PageTextContext &context)
{
    const PageTextParts parts = ExpandPageText(codes, context);
    // The three parts share the full width of the band, so long ones can run into each other.
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, parts.left);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, parts.centre);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, parts.right);
}

// The page loop over a copy of the document, laid out for the printer's pages.
class PageLoop
{
public:
    PageLoop(const QTextDocument &document, QPrinter &printer, const PageSetup &setup)
        : m_printer(printer),
          m_setup(setup),
          m_copy(document.clone()),
          m_scale(printer.logicalDpiY() / layoutDpi())
    {
        // The metrics are taken for the printer, which gives the line height in the same device
        // pixels as the bands.
        m_bands = pageBands(printer, QFontMetricsF(m_font, &printer).height(), setup);
        m_context = {document.metaInformation(QTextDocument::DocumentTitle),
                     document.metaInformation(QTextDocument::DocumentUrl), QDateTime::currentDateTime(), 1,
                     1};
        // Returning here leaves the range at 1 to 0, with no page in it; Problem looks at the body
        // first and so names the missing room as the reason.
        if (m_bands.body.isEmpty())
            return;
        // Margin and page size are set on the clone, so the caller's document keeps its own
        // layout.
        m_copy->setDocumentMargin(0);
        // The layout works at layoutDpi, not in printer pixels. With 600 dpi against 96 the scale
        // is 6.25, and a body 4500 pixels wide is laid out 720 wide.
        m_copy->setPageSize(m_bands.body.size() / m_scale);
        // Counted only now, because the page size decides where the text breaks.
        m_context.pages = m_copy->pageCount();
        std::tie(m_first, m_last) = pageRange();
    }

    // Why the document cannot be printed at all; empty when it can.
    QString Problem() const
    {
        if (m_bands.body.isEmpty())
            return kNoRoomReason;
        return m_first > m_last ? kEmptyRangeReason : QString();
    }

    // Draws the pages with painter, which is active on the printer.
    PrintResult Draw(QPainter &painter)
    {
        painter.setFont(m_font);
        for (int page = m_first; page <= m_last; ++page) {
            // begin has already opened the first page, so a new one is started only between pages;
            // otherwise the job would open with a blank sheet.
            if (page > m_first && !m_printer.newPage())
                return failed(kNewPageReason);
            drawPage(painter, page);
        }
        return {true, {}};
    }

private:
    std::pair<int, int> pageRange() const
    {
        if (m_printer.printRange() != QPrinter::PageRange)
            return {1, m_context.pages};
        // The chosen range is cut to the pages there are. Of 5 pages, 3 to 9 becomes 3 to 5, while
        // 7 to 9 becomes 7 to 5, which Problem reports as empty.
        return {std::max(1, m_printer.fromPage()), std::min(m_context.pages, m_printer.toPage())};
    }

    void drawPage(QPainter &painter, int page)
    {
        m_context.page = page;
        drawPageText(painter, m_bands.header, m_setup.header, m_context);
        drawBody(painter, page);
        drawPageText(painter, m_bands.footer, m_setup.footer, m_context);
    }

    void drawBody(QPainter &painter, int page) const
    {
        const QSizeF size = m_copy->pageSize();
        // The pages lie below one another in the layout: with a height of 1000, page 3 covers 2000
        // to 3000.
        const QRectF view(QPointF(0, (page - 1) * size.height()), size);
        painter.save();
        // The transformations act on a point in reverse order: the top of the page moves to 0, the
        // result is scaled to printer pixels, then shifted to the body's corner. The clip is set
        // after them and so is in layout coordinates; it keeps neighbouring pages out.
        painter.translate(m_bands.body.topLeft());
        painter.scale(m_scale, m_scale);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Default text prints black whatever the application's palette, which may be light on
        // dark.
        context.palette.setColor(QPalette::Text, Qt::black);
        m_copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }

    QPrinter &m_printer;
    const PageSetup &m_setup;
    const QFont m_font{kPageTextFontFamily, kPageTextPointSize};
    std::unique_ptr<QTextDocument> m_copy;
    double m_scale;
    PageBands m_bands;
    PageTextContext m_context;
    int m_first = 1;
    int m_last = 0;
};

} // namespace

PrintResult PrintReport(const QTextDocument &document, QPrinter &printer, const PageSetup &setup)
{
    if (!printer.setPageMargins(PageMarginsMillimetres(setup), QPageLayout::Millimeter))
        return failed(kMarginsRejectedReason);
    PageLoop pages(document, printer, setup);
    if (const QString problem = pages.Problem(); !problem.isEmpty())
        return failed(problem);
    // The name has to be set before begin starts the print job.
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(kNotStartedReason.arg(printerLabel(printer)));
    PrintResult result = pages.Draw(painter);
    painter.end();
    // The state is read after end has closed the job, and only if drawing succeeded, so that an
    // earlier failure keeps its more exact reason.
    if (result.printed && printer.printerState() == QPrinter::Error)
        return failed(kPrinterErrorReason);
    return result;
}
