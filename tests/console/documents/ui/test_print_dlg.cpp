// The print dialog offscreen: the report shown, its column boxes, the report list, the viewer's
// place, a report that cannot be written, the page setup.

#include "common/platform/profile_file.h"
#include "common/text/code_page.h"
#include "console/documents/core/page_margins.h"
#include "tests/console/documents/ui/print_dlg_fixture.h"
#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// In the order of the boxes, so a position in this list is a box index: 7 is the price and 8 the
// remark.
const QStringList kSwCaptions = {
    u"순번"_s, u"유형(비상용포함)"_s, u"SW명"_s, u"저작사"_s, u"설치"_s, u"정품"_s,
    u"복제"_s, u"소비자가"_s,         u"비고"_s, u"제출용"_s};
// The captions ticked at the start, in box order, because the checked captions are compared as an
// ordered list. The price is left out, which the price test relies on.
const QStringList kSwDefaults = {u"순번"_s, u"SW명"_s, u"저작사"_s, u"설치"_s,
                                 u"정품"_s, u"복제"_s, u"비고"_s};
// The batch box, last in this list, is ticked from the start in the PC report, so a click on it
// turns it off.
const QStringList kPcDefaults = {u"회사(부서)명"_s, u"사용자"_s, u"SW명"_s, u"저작사"_s, u"일괄인쇄"_s};
// Column indexes of the boxes the tests click.
constexpr int kSwPrice = 7;
constexpr int kSwRemark = 8;
// Valid only while the PC report is shown. Both reports use the same row of boxes, so one index
// stands for different columns in each.
constexpr int kPcSerial = 5;

// A file that cannot be opened gives the same empty array as an empty file. The callers look for
// text that must be there, so either case fails their check.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a file where the RST folder belongs, so that no report can be written.
void blockRstFolder(const QString &rstFolder)
{
    // The folder has to go first, since a file cannot take the name of an existing folder.
    // cleanPath drops the trailing slash, without which the path would still name a folder.
    QDir(rstFolder).removeRecursively();
    WriteFixtureFile(QDir::cleanPath(rstFolder), "not a folder");
}

// QVERIFY returns only from this helper. A picture that cannot be saved marks the test as failed
// but does not stop it.
void savePicture(QWidget &window, const QString &name)
{
    QVERIFY(window.grab().save(QStringLiteral(QMK_BINARY_DIR "/") + name));
}

} // namespace

class TestPrintDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheSwReportWithItsDefaultColumns();
    void priceBoxAddsPriceTotalAndPriceSum();
    void eachReportKeepsItsOwnColumnChoices();
    void viewerFollowsTheDialogsSize();
    void unwritableRstFolderIsToldAndNothingIsPrinted();
    void failedRewriteKeepsTheFormerPage();
    void pageSetup_data();
    void pageSetup();
};

void TestPrintDlg::opensOnTheSwReportWithItsDefaultColumns()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();

    QCOMPARE(dialog->objectName(), u"28913"_s);
    const auto *list = Numbered<QComboBox>(*dialog, kIdcReportList);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), u"SW별 사용현황"_s);
    QCOMPARE(list->itemText(1), u"PC별 사용현황"_s);
    QCOMPARE(list->currentIndex(), 0);
    const QList<std::pair<int, QString>> buttons = {
        {kIdPrint, u"인 쇄"_s},       {kIdClose, u"닫기"_s},           {kIdcPageSetup, u"페이지설정"_s},
        {kIdcPreview, u"미리보기"_s}, {kIdcBatchPrint, u"일괄인쇄"_s},
    };
    for (const auto &[id, text] : buttons)
        QCOMPARE(Numbered<QPushButton>(*dialog, id)->text(), text);
    // The second argument of ColumnCaptions picks out the ticked boxes: false gives all ten
    // captions, true only the seven defaults.
    QCOMPARE(ColumnCaptions(*dialog, false), kSwCaptions);
    QCOMPARE(ColumnCaptions(*dialog, true), kSwDefaults);
    QCOMPARE(ColumnBox(*dialog, 1)->geometry(), QRect(75, 45, 120, 20));

    const QString shown = ViewerText(*dialog);
    QVERIFY2(shown.contains(u"SW별 사용현황"_s) && shown.contains(u"Hanbit Word"_s), qPrintable(shown));
    // The price box is not ticked at the start, so its caption must be missing from the page.
    QVERIFY(!shown.contains(u"소비자가"_s) && !shown.contains(u"Northwind Free"_s));
    // The page on disk writes empty cells as &nbsp without the semicolon. The viewer has to show
    // that as a blank, while the file must keep it unchanged, so both sides are checked.
    QVERIFY2(!shown.contains(u"&nbsp"_s), "an incomplete &nbsp is shown as text");
    QVERIFY2(readFile(fixture.RstFolder() + u"SW별 사용현황.html"_s).contains("<td>&nbsp</td>"),
             "the file keeps the page as written");
    QVERIFY(fixture.prompt.messages.isEmpty());
    savePicture(*dialog, u"print_dialog.png"_s);
}

void TestPrintDlg::priceBoxAddsPriceTotalAndPriceSum()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();

    // One click has to redraw the viewer and rewrite the file. The file is checked separately,
    // decoded from code page 949, because the viewer alone would not show that it was saved.
    QTest::mouseClick(ColumnBox(*dialog, kSwPrice), Qt::LeftButton);
    QVERIFY(ColumnBox(*dialog, kSwPrice)->isChecked());
    QString shown = ViewerText(*dialog);
    QVERIFY2(shown.contains(u"소비자가"_s) && shown.contains(u"합계"_s)
                 && shown.contains(UsageResult::kPriceTotal),
             qPrintable(shown));
    QVERIFY(FromCp949(readFile(fixture.RstFolder() + u"SW별 사용현황.html"_s))
                .contains(UsageResult::kPriceTotal));

    // The second click unticks the box again. The viewer's text is a copy and has to be fetched
    // anew after each click.
    QTest::mouseClick(ColumnBox(*dialog, kSwPrice), Qt::LeftButton);
    shown = ViewerText(*dialog);
    QVERIFY(!shown.contains(u"소비자가"_s) && !shown.contains(UsageResult::kPriceTotal));
    QVERIFY(fixture.prompt.messages.isEmpty());
}

void TestPrintDlg::eachReportKeepsItsOwnColumnChoices()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    QTest::mouseClick(ColumnBox(*dialog, kSwPrice), Qt::LeftButton);
    QTest::mouseClick(ColumnBox(*dialog, kSwRemark), Qt::LeftButton);
    // The expected list is built in box order. Without the remark the defaults end at index 5, so
    // the price goes in at 6, giving the six remaining defaults followed by the price.
    QStringList swChoices = kSwDefaults;
    swChoices.removeOne(u"비고"_s);
    swChoices.insert(swChoices.indexOf(u"복제"_s) + 1, u"소비자가"_s);

    ChooseReport(*dialog, UsageReport::Pc);
    QCOMPARE(dialog->CurrentReport(), UsageReport::Pc);
    QCOMPARE(ColumnCaptions(*dialog, true), kPcDefaults);
    // The PC report has eight columns for ten boxes, so the boxes with index 8 and 9 are left
    // over. They must not keep showing the SW report's last two columns.
    QCOMPARE(ColumnCaptions(*dialog, false).size(), 8);
    QVERIFY(!ColumnBox(*dialog, 8)->isVisible() && ColumnBox(*dialog, 9)->text().isEmpty());
    QVERIFY2(ViewerText(*dialog).contains(u"PC별 사용현황"_s) && ViewerText(*dialog).contains(u"김똠"_s),
             qPrintable(ViewerText(*dialog)));
    // This box is off by default. Ticking it gives the PC report a choice of its own, which has to
    // survive the change to the SW report and back.
    QTest::mouseClick(ColumnBox(*dialog, kPcSerial), Qt::LeftButton);
    savePicture(*dialog, u"print_dialog_pc.png"_s);

    ChooseReport(*dialog, UsageReport::Sw);
    QCOMPARE(ColumnCaptions(*dialog, true), swChoices);
    QVERIFY(ViewerText(*dialog).contains(UsageResult::kPriceTotal));

    ChooseReport(*dialog, UsageReport::Pc);
    // The serial number has index 5 and the batch box index 7, so the new choice appears between
    // the maker and the batch caption and not at the end.
    const QStringList pcChoices = {u"회사(부서)명"_s, u"사용자"_s,     u"SW명"_s,
                                   u"저작사"_s,       u"제품시리얼"_s, u"일괄인쇄"_s};
    QCOMPARE(ColumnCaptions(*dialog, true), pcChoices);
    QVERIFY(ViewerText(*dialog).contains(u"제품시리얼"_s));
    QVERIFY(fixture.prompt.messages.isEmpty());
}

void TestPrintDlg::viewerFollowsTheDialogsSize()
{
    PrintDlgFixture fixture;
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    const auto *viewer = Numbered<ReportViewer>(*dialog, kIdcReportViewer);
    // The viewer keeps 15 pixels free on the left and right, 73 above and 12 below. At 735 x 705
    // that leaves 705 x 620, and at 900 x 800 it leaves 870 x 715.
    QCOMPARE(dialog->size(), QSize(735, 705));
    QCOMPARE(viewer->geometry(), QRect(15, 73, 705, 620));

    dialog->resize(900, 800);
    QCOMPARE(viewer->geometry(), QRect(15, 73, 870, 715));
    // Smaller than the dialog's minimum, so the size stops at the starting 735 x 705 and the
    // viewer returns to its first place.
    dialog->resize(500, 400);
    QCOMPARE(dialog->size(), QSize(735, 705));
    QCOMPARE(viewer->geometry(), QRect(15, 73, 705, 620));
}

void TestPrintDlg::unwritableRstFolderIsToldAndNothingIsPrinted()
{
    PrintDlgFixture fixture;
    // Blocked before the dialog opens, because opening it already writes the first report. That
    // explains the one message expected before any click.
    blockRstFolder(fixture.RstFolder());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    QCOMPARE(fixture.prompt.messages, QStringList{u"인쇄 페이지 생성에 실패하였습니다."_s});
    QVERIFY(ViewerText(*dialog).isEmpty());

    Click(*dialog, kIdPrint);
    Click(*dialog, kIdcPreview);
    Click(*dialog, kIdcBatchPrint);
    // Each report of the batch, then the SW report shown again.
    QTRY_COMPARE(fixture.prompt.messages, QStringList(6, u"인쇄 페이지 생성에 실패하였습니다."_s));
    QVERIFY(fixture.ranDialogs.isEmpty());
    QCOMPARE(PrintDlgFixture::PrintWindows(), 0);
    QVERIFY(fixture.Printers().files.isEmpty());
    QCOMPARE(Numbered<QComboBox>(*dialog, kIdcReportList)->currentIndex(), 0);
    // The batch must give its button back even when none of its reports could be written.
    QVERIFY(Numbered<QPushButton>(*dialog, kIdcBatchPrint)->isEnabled());
}

void TestPrintDlg::failedRewriteKeepsTheFormerPage()
{
    PrintDlgFixture fixture;
    QVERIFY(fixture.IsFilled());
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();
    const QString before = ViewerText(*dialog);
    // Blocked only after the first page was written and shown, so the failure hits the rewrite
    // that the click causes. The viewer must keep the old page and not go blank.
    blockRstFolder(fixture.RstFolder());

    QTest::mouseClick(ColumnBox(*dialog, kSwPrice), Qt::LeftButton);
    QCOMPARE(fixture.prompt.messages, QStringList{u"인쇄 페이지 생성에 실패하였습니다."_s});
    QCOMPARE(ViewerText(*dialog), before);
}

void TestPrintDlg::pageSetup_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("header");
    // True only where the answer is OK and some value differs from the present setup. An unchanged
    // OK and a cancelled change both leave the disk alone.
    QTest::addColumn<bool>("written");

    QTest::newRow("OK, nothing changed: nothing written")
        << int(QDialog::Accepted) << kDefaultMarginMillimetres << u""_s << false;
    QTest::newRow("top margin changed, cancelled") << int(QDialog::Rejected) << 25 << u""_s << false;
    QTest::newRow("top margin changed") << int(QDialog::Accepted) << 25 << u""_s << true;
    QTest::newRow("header changed") << int(QDialog::Accepted) << kDefaultMarginMillimetres << u"&w&b&p/&P"_s
                                    << true;
}

void TestPrintDlg::pageSetup()
{
    QFETCH(int, answer);
    QFETCH(int, top);
    QFETCH(QString, header);
    QFETCH(bool, written);
    PrintDlgFixture fixture;
    // A comment line and a foreign section with a Korean value. Saving the page setup must keep
    // them byte for byte, in code page 949.
    const QString otherLines = u"; kept\r\n[Other]\r\nname=값\r\n"_s;
    // Only the rows that write get a file to start from, since the others prove their case by the
    // file not existing at all.
    if (written)
        WriteFixtureFile(fixture.PropertyPath(), ToCp949(otherLines));
    fixture.pageSetupAnswer = answer;
    // The hook fills in the dialog as a user would. Its fields are found by object name, which is
    // the same text as the key they have in the profile.
    fixture.editPageSetup = [&](CPageSetupDlg &setup) {
        setup.findChild<QSpinBox *>(QString::fromUtf16(kMarginTopKey))->setValue(top);
        setup.findChild<QLineEdit *>(QString::fromUtf16(kHeaderKey))->setText(header);
    };
    const std::unique_ptr<CPrintDlg> dialog = fixture.Open();

    Click(*dialog, kIdcPageSetup);
    QCOMPARE(fixture.ranDialogs, QStringList{u"CPageSetupDlg"_s});
    QVERIFY(fixture.prompt.messages.isEmpty());
    if (!written) {
        QVERIFY(!QFile::exists(fixture.PropertyPath()));
        return;
    }
    // The calls of arg belong to the section text alone, not to the kept lines before it. With a
    // top margin of 25 the section begins with margin_top=25, and it is added after the lines
    // already there.
    const QString expected =
        otherLines
        + u"[Print]\r\nmargin_top=%1\r\nmargin_bottom=19\r\nmargin_left=19\r\nmargin_right=19\r\n"
          "footer=\r\nheader=%2\r\n"_s.arg(top)
              .arg(header);
    QCOMPARE(FromCp949(readFile(fixture.PropertyPath())), expected);
    // The open dialog has to use the new setup too and not only save it. The margin is turned back
    // into profile text so that it can be compared in millimetres.
    QCOMPARE(MarginProfileText(dialog->CurrentPageSetup().marginTop), QString::number(top));
    QCOMPARE(dialog->CurrentPageSetup().header, header);
}

QTEST_MAIN(TestPrintDlg)
#include "test_print_dlg.moc"
