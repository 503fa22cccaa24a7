// The rules of the spreadsheet export that do not need a result: the address rule, the type and
// PC-kind texts, the kind of export, the choice of a list row and the file name.

#include "common/report/export_cells.h"
#include "common/report/export_table.h"
#include "common/report/export_writer.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs each slot once per row of the slot with the same name and "_data";
// pcKindAndRemark() has no such partner and runs once.
class TestExportCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void address_data();
    void address();
    void typeText_data();
    void typeText();
    void pcKindAndRemark();
    void kind_data();
    void kind();
    void choice_data();
    void choice();
    void filePath_data();
    void filePath();
};

// A text counts as a web page only when it holds "<html>" or "<HTML>", not "Html" and not "http".
// A page is cut before its first "<BR>", and without one nothing is left; a text that is no page
// is kept whole, its "<BR>" included.
void TestExportCells::address_data()
{
    QTest::addColumn<QString>("pcIp");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain address unchanged") << u"10.0.0.7"_s << u"10.0.0.7"_s;
    QTest::newRow("html and <BR>: cut before the first <BR>") << u"1.2.3.4<BR><html><BR>x"_s << u"1.2.3.4"_s;
    QTest::newRow("HTML without <BR>: empty") << u"<HTML>page"_s << QString();
    QTest::newRow("http alone keeps the whole text") << u"http://x<BR>y"_s << u"http://x<BR>y"_s;
    QTest::newRow("address parts without a page stay whole")
        << u"10.0.0.3<BR>AA-BB"_s << u"10.0.0.3<BR>AA-BB"_s;
    QTest::newRow("Html in other case is no page") << u"1.2.3.4<BR>Html"_s << u"1.2.3.4<BR>Html"_s;
}

void TestExportCells::address()
{
    QFETCH(QString, pcIp);
    QFETCH(QString, shown);
    QCOMPARE(ExportAddress(pcIp), shown);
}

// Only the digits 0 to 4 have a text. Other input gives "-", even a cell that already holds one of
// the texts, so the conversion must not be applied twice.
void TestExportCells::typeText_data()
{
    QTest::addColumn<QString>("swType");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << u"0"_s << u"상용"_s;
    QTest::newRow("1") << u"1"_s << u"쉐어"_s;
    QTest::newRow("2") << u"2"_s << u"프리"_s;
    QTest::newRow("3") << u"3"_s << u"폰트"_s;
    QTest::newRow("4") << u"4"_s << u"Conditional"_s;
    QTest::newRow("the text 상용 itself") << u"상용"_s << u"-"_s;
    QTest::newRow("8, a font of a run elsewhere") << u"8"_s << u"-"_s;
    QTest::newRow("-") << u"-"_s << u"-"_s;
}

void TestExportCells::typeText()
{
    QFETCH(QString, swType);
    QFETCH(QString, text);
    QCOMPARE(ExportTypeText(swType), text);
}

// Kinds other than 0 and 1 show as "-", while a remark goes the other way: its "-" becomes an
// empty cell.
void TestExportCells::pcKindAndRemark()
{
    QCOMPARE(ExportPcKindText(u"0"_s), u"브랜드"_s);
    QCOMPARE(ExportPcKindText(u"1"_s), u"조립"_s);
    QCOMPARE(ExportPcKindText(u"2"_s), u"-"_s);
    QCOMPARE(ExportRemark(u"-"_s), QString());
    QCOMPARE(ExportRemark(u"OS"_s), u"OS"_s);
}

// The kind is told from the column text alone, which must equal the PC columns exactly. Any
// difference, even one more "|" at the end, means the export is not a PC export.
void TestExportCells::kind_data()
{
    QTest::addColumn<QString>("columnText");
    QTest::addColumn<bool>("pc");
    const QString pcColumns = QString::fromUtf16(kPcExportColumns);
    QTest::newRow("the PC export's columns") << pcColumns << true;
    QTest::newRow("the SW export's columns") << QString::fromUtf16(kSwExportColumns) << false;
    QTest::newRow("PC columns with a trailing |") << pcColumns + u"|"_s << false;
    // The constant has to contain 실팽 for this row to test anything: if replace() found nothing,
    // the text would stay equal to the PC columns and the row would fail.
    QTest::newRow("PC columns spelt 실행파일명") << QString(pcColumns).replace(u"실팽"_s, u"실행"_s) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestExportCells::kind()
{
    QFETCH(QString, columnText);
    QFETCH(bool, pc);
    QCOMPARE(ExportKindOf(columnText) == ExportKind::Pc, pc);
}

// The table row is the number in column 0 less one, read as decimal: "002" gives 1 and "0010"
// gives 9, where an octal reading would give 7. The caption joins columns 3 and 4 for a SW export
// and columns 2 and 4 for a PC export.
void TestExportCells::choice_data()
{
    QTest::addColumn<bool>("pc");
    QTest::addColumn<QStringList>("listCells");
    QTest::addColumn<int>("tableRow");
    QTest::addColumn<QString>("caption");
    // The caption keeps < and & as they are; escaping them is left to the building of the table.
    QTest::newRow("SW: company and product")
        << false << QStringList{u"002"_s, u"1"_s, u"상용"_s, u"Acme"_s, u"<A&B>"_s, u"3"_s} << 1
        << u"Acme <A&B>"_s;
    QTest::newRow("PC: user and address")
        << true << QStringList{u"001"_s, u"총무팀"_s, u"김똠"_s, u"GA-01"_s, u"10.0.0.7"_s} << 0
        << u"김똠 10.0.0.7"_s;
    QTest::newRow("PC: address through the address rule")
        << true << QStringList{u"0010"_s, u"총무팀"_s, u"김똠"_s, u"GA-01"_s, u"1.2.3.4<BR><html>"_s} << 9
        << u"김똠 1.2.3.4"_s;
    // A cell that is no number gives -2, and the caption is still made.
    QTest::newRow("no number in column 0: no table row")
        << false << QStringList{u"-"_s, u"1"_s, u"상용"_s, u"Acme"_s, u"Draw"_s} << -2 << u"Acme Draw"_s;
}

void TestExportCells::choice()
{
    QFETCH(bool, pc);
    QFETCH(QStringList, listCells);
    QFETCH(int, tableRow);
    QFETCH(QString, caption);
    const ExportChoice choice = ExportChoiceOf(pc ? ExportKind::Pc : ExportKind::Sw, listCells);
    QCOMPARE(choice.tableRow, tableRow);
    QCOMPARE(choice.caption, caption);
}

// Month, day, hour, minute and second are padded to two digits, so hour 9, minute 5 and second 3
// become 09, 05 and 03, and midnight is written 00.
void TestExportCells::filePath_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("path");
    QTest::newRow("afternoon") << QString::fromUtf16(kSwExportTitle) << QDateTime({2024, 3, 5}, {14, 7, 9})
                               << u"/out/SW별 설치내역_2024년03월05일14시07분09초.xls"_s;
    QTest::newRow("two digits everywhere but the year")
        << QString::fromUtf16(kPcExportTitle) << QDateTime({2025, 2, 1}, {9, 5, 3})
        << u"/out/PC별 설치내역_2025년02월01일09시05분03초.xls"_s;
    QTest::newRow("midnight") << QString::fromUtf16(kPcExportTitle) << QDateTime({2025, 12, 31}, {0, 0, 0})
                              << u"/out/PC별 설치내역_2025년12월31일00시00분00초.xls"_s;
}

// The time is passed in rather than read from the clock, which is what lets the path be compared
// as a whole.
void TestExportCells::filePath()
{
    QFETCH(QString, title);
    QFETCH(QDateTime, time);
    QFETCH(QString, path);
    QCOMPARE(ExportFilePath(u"/out"_s, title, time), path);
}

QTEST_GUILESS_MAIN(TestExportCells)
#include "test_export_cells.moc"
