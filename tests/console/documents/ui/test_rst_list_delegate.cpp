/*
 * Paints the program list of a result view, grabs the pixels and compares them with expected
 * colours and text positions. Each test row gets a fresh, active fixture window, since the
 * selection colour depends on focus and window activation. The colour test puts the focus
 * somewhere, saves a picture of the whole frame and samples cells in frame coordinates. The
 * placement test grabs just the list's viewport, so cell rectangles apply unchanged, and measures
 * the blank margins around the drawn text. Both rely on small helpers that classify pixels by
 * colour distance.
 */
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_list_base.h"
#include "console/documents/ui/rst/rst_view.h"
#include "tests/console/documents/ui/rst_view_fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr int kSwListId = 26636;
constexpr int kNameFieldId = 46720; // a field of the company form: the focus outside the lists
constexpr int kWindowsRow = 3;      // "Windows 10 Pro", sorted by PRODUCT
constexpr int kCompanyColumn = 3;   // left-aligned, its text well short of the cell's right edge
constexpr int kProductColumn = 4;
constexpr int kLicenceColumn = 6;
constexpr QRgb kUnfocusedSelection = qRgb(255, 222, 173);
constexpr QRgb kShade = qRgb(230, 230, 230);

// Sum of the three channel differences, from 0 to 765, with alpha ignored. White against kShade
// gives 25 + 25 + 25 = 75, just above the limit of 60 used below, so the two backgrounds count as
// different colours.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Whether some pixel of area is close to colour: the text drawn there has that colour.
bool hasInk(const QImage &image, const QRect &area, QRgb colour)
{
    // QRect's right() and bottom() are the last pixels inside the rectangle, hence the inclusive
    // loops. The tolerance of 60 accepts pixels that smoothing has blended slightly.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (distance(image.pixel(x, y), colour) < 60)
                return true;
        }
    }
    return false;
}

// The columns of area holding a pixel that differs from its background: the text drawn there.
std::pair<int, int> inkSpan(const QImage &image, const QRect &area, QRgb background)
{
    // Starting values lie crossed outside the area, so an area without ink returns first > last,
    // which the caller must check before using the span.
    int first = area.right() + 1;
    int last = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (distance(image.pixel(x, y), background) > 60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

// The painting of the result lists, on the SW view of the fixture result. The colour cases save a
// picture of the view in the build folder and check that picture.
class TestRstListDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void selectionColours_data();
    void selectionColours();
    void textPlacement_data();
    void textPlacement();

private:
    CRstView &view() const { return *m_view->frame->View(); }
    CRstListBase &programs() const { return *view().findChild<CRstListBase *>(QString::number(kSwListId)); }
    QRect cell(int row, int column) const
    {
        return programs().visualRect(programs().model()->index(row, column));
    }
    // cell in the frame's coordinates, which the pictures of the frame use.
    QRect inFrame(const QRect &viewportCell) const
    {
        // The size carries over unchanged because mapTo only shifts the origin. The frame has to
        // be an ancestor of the viewport.
        return {programs().viewport()->mapTo(m_view->frame.get(), viewportCell.topLeft()),
                viewportCell.size()};
    }

    std::unique_ptr<RstViewFixture> m_view;
};

void TestRstListDelegate::init()
{
    m_view = std::make_unique<RstViewFixture>();
    QVERIFY(m_view->ShowResult());
    m_view->frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view->frame.get()));
}

void TestRstListDelegate::cleanup()
{
    m_view.reset();
}

void TestRstListDelegate::selectionColours_data()
{
    QTest::addColumn<QString>("focus"); // where the focus goes once the row is clicked
    QTest::addColumn<bool>("focused");  // whether the selection is painted as focused
    QTest::addColumn<QString>("picture");

    QTest::newRow("list focused") << u"list"_qs << true << u"rst_list_selected_focused.png"_qs;
    QTest::newRow("focus in the company form")
        << u"form"_qs << false << u"rst_list_selected_unfocused.png"_qs;
    // Here the focus is in the line edit, a child of the list, and the selection must still look
    // focused. In the next row the list is not clicked away from; only the active window changes.
    QTest::newRow("editor open") << u"editor"_qs << true << u"rst_list_editor_open.png"_qs;
    QTest::newRow("another window active") << u"window"_qs << false << u"rst_list_other_window.png"_qs;
}

void TestRstListDelegate::selectionColours()
{
    QFETCH(QString, focus);
    QFETCH(bool, focused);
    QFETCH(QString, picture);

    QTest::mouseClick(programs().viewport(), Qt::LeftButton, {}, cell(kWindowsRow, kProductColumn).center());
    // Declared outside the branch so that it stays open and active until the picture is taken; a
    // window local to the branch would be gone by then.
    QWidget otherWindow;
    if (focus == u"form"_qs) {
        view().findChild<QWidget *>(QString::number(kNameFieldId))->setFocus(Qt::MouseFocusReason);
    } else if (focus == u"editor"_qs) {
        QTest::mouseDClick(programs().viewport(), Qt::LeftButton, {},
                           cell(kWindowsRow, kLicenceColumn).center());
        QVERIFY(programs().findChild<QLineEdit *>()->hasFocus());
    } else if (focus == u"window"_qs) {
        otherWindow.show();
        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    }
    const QString path = QStringLiteral(QMK_BINARY_DIR "/") + picture;
    // The picture goes through a PNG file, which is lossless, so the exact colour comparisons
    // below still hold after reading it back.
    QVERIFY(m_view->frame->grab().save(path));
    const QImage image(path);
    QVERIFY(!image.isNull());

    const QPalette &palette = programs().palette();
    const QRgb fill =
        focused ? palette.color(QPalette::Active, QPalette::Highlight).rgb() : kUnfocusedSelection;
    const QRgb text =
        focused ? palette.color(QPalette::Active, QPalette::HighlightedText).rgb() : qRgb(0, 0, 0);
    // Sampled one pixel in from the right edge, where this left-aligned column has no text, so the
    // pixel shows the bare fill.
    const QRect selected = inFrame(cell(kWindowsRow, kCompanyColumn));
    QCOMPARE(QColor(image.pixel(selected.right() - 1, selected.center().y())), QColor(fill));
    QVERIFY(hasInk(image, inFrame(cell(kWindowsRow, kProductColumn)), text));
    // Row 0 is not selected and shows the ordinary backgrounds: shade in the licence column,
    // sampled at the left because its text is centred, and white in the company column.
    const QRect shaded = inFrame(cell(0, kLicenceColumn));
    QCOMPARE(QColor(image.pixel(shaded.left() + 1, shaded.center().y())), QColor(kShade));
    const QRect plain = inFrame(cell(0, kCompanyColumn));
    QCOMPARE(QColor(image.pixel(plain.right() - 1, plain.center().y())), QColor(Qt::white));
}

void TestRstListDelegate::textPlacement_data()
{
    QTest::addColumn<bool>("switchedBack"); // to PC view and back: "복제율(%)" is right-aligned
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("alignment");

    QTest::newRow("left: 프로그램명") << false << kProductColumn << int(Qt::AlignLeft);
    QTest::newRow("centred: 정품수량, shaded") << false << kLicenceColumn << int(Qt::AlignHCenter);
    QTest::newRow("right: 복제율(%) after switching back") << true << 8 << int(Qt::AlignRight);
}

void TestRstListDelegate::textPlacement()
{
    QFETCH(bool, switchedBack);
    QFETCH(int, column);
    QFETCH(int, alignment);

    if (switchedBack) {
        QTest::mouseClick(view().findChild<QRadioButton *>(u"26664"_qs), Qt::LeftButton);
        QTest::mouseClick(view().findChild<QRadioButton *>(u"26663"_qs), Qt::LeftButton);
    }
    // The mask drops the vertical flags, which would otherwise make the comparison with a purely
    // horizontal value fail.
    QCOMPARE(int(programs().GetColumnAlignment(column) & Qt::AlignHorizontal_Mask), alignment);
    const QImage image = programs().viewport()->grab().toImage();
    const QRect area = cell(0, column);
    // The span is measured against the column's own background. Against white, each shaded pixel
    // would be 75 away and count as text.
    const QRgb background = column == kLicenceColumn ? kShade : qRgb(255, 255, 255);
    const auto [first, last] = inkSpan(image, area, background);
    // Needed before the margins are computed: without ink both margins would equal the cell width,
    // and the centred case would pass with a difference of 0.
    QVERIFY2(first <= last, "no text drawn");
    const int inset = 6;
    // Blank pixels on each side. In a cell from 100 to 149 with ink from 106 to 120, before is 6
    // and after is 29, which passes as left-aligned because 6 to 8 is allowed.
    const int before = first - area.left();
    const int after = area.right() - last;
    const QString offsets = QStringLiteral("left %1, right %2").arg(before).arg(after);
    if (alignment == Qt::AlignLeft)
        QVERIFY2(before >= inset && before <= inset + 2, qPrintable(offsets));
    else if (alignment == Qt::AlignRight)
        QVERIFY2(after >= inset && after <= inset + 2, qPrintable(offsets));
    else
        QVERIFY2(std::abs(before - after) <= 3, qPrintable(offsets));
}

QTEST_MAIN(TestRstListDelegate)
#include "test_rst_list_delegate.moc"
