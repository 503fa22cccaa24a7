// The search of the "RST 검색" dialog over a list of rows, and its case setting in QmkSetting.ini.
//
// The SW list (cells 3 and 4 searched):      The PC list (cells 1, 2 and 3 searched):
//   0  MICROSOFT  Windows 10 Pro               0  총무팀  김철수  GA-01
//   1  Hanbit     Hanbit Word                  1  개발팀  박민수  DEV-01
//   2  Microsoft  Office                       2  개발팀  이영희  DEV-02

#include "common/platform/profile_file.h"
#include "console/documents/core/rst_search.h"
#include "console/documents/core/rst_search_setting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets Qt Test carry the two types as test data through addColumn, the << operators and QFETCH.
Q_DECLARE_METATYPE(RstSearchList)
Q_DECLARE_METATYPE(RstSearchDirection)

namespace {

// As firstSelected it means that no row is selected, and as the expected value that no row was
// found. Rows count from 0, so it cannot clash with one.
constexpr int kNone = -1;

// Rows 0 and 2 hold the same word in different case, so the case setting decides which one is
// found.
const QList<QStringList> kPrograms = {
    {u"001"_s, u"1"_s, u"상용"_s, u"MICROSOFT"_s, u"Windows 10 Pro"_s},
    {u"002"_s, u"1"_s, u"상용"_s, u"Hanbit"_s, u"Hanbit Word"_s},
    {u"003"_s, u"1"_s, u"상용"_s, u"Microsoft"_s, u"Office"_s},
};

const QList<QStringList> kComputers = {
    {u"001"_s, u"총무팀"_s, u"김철수"_s, u"GA-01"_s, u"10.0.0.1"_s},
    {u"002"_s, u"개발팀"_s, u"박민수"_s, u"DEV-01"_s, u"10.0.0.2"_s},
    {u"003"_s, u"개발팀"_s, u"이영희"_s, u"DEV-02"_s, u"10.0.0.3"_s},
};

// Takes the rows that belong to list and hands FindRstRow a reader for single cells. value() gives
// an empty string for a column past the end of a row, while the row index must stay below the row
// count passed along. The result is empty when no row matches.
std::optional<int> find(RstSearchList list, const RstSearchQuery &query, int firstSelected)
{
    const QList<QStringList> &rows = list == RstSearchList::Programs ? kPrograms : kComputers;
    return FindRstRow(
        list, static_cast<int>(rows.size()), [&rows](int row, int column) { return rows[row].value(column); },
        query, firstSelected);
}

} // namespace

class TestRstSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with find() by the _data suffix and runs find() once for each row added,
    // so both names must change together.
    void find_data();
    void find();
    void notFoundMessage();
    void caseSetting();
};

void TestRstSearch::find_data()
{
    // The << values of a row follow this column order, and their types must match the columns.
    QTest::addColumn<RstSearchList>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<RstSearchDirection>("direction");
    QTest::addColumn<int>("firstSelected");
    QTest::addColumn<int>("found");

    const auto sw = RstSearchList::Programs;
    const auto pc = RstSearchList::Computers;
    const auto next = RstSearchDirection::Next;
    const auto previous = RstSearchDirection::Previous;
    QTest::newRow("lower-case text finds capitals without case")
        << sw << u"microsoft"_s << false << next << kNone << 0;
    QTest::newRow("capitals in the text still find without case")
        << sw << u"HANBIT"_s << false << next << kNone << 1;
    QTest::newRow("case-sensitive: only the same spelling")
        << sw << u"Microsoft"_s << true << next << kNone << 2;
    QTest::newRow("case-sensitive lower case finds nothing")
        << sw << u"microsoft"_s << true << next << kNone << kNone;
    // The search begins at row 1, which does not match, and goes on to row 2.
    QTest::newRow("next starts below the selection") << sw << u"microsoft"_s << false << next << 0 << 2;
    // Row 0 holds the text too, so a search that wrapped round would give 0.
    QTest::newRow("next on the last row: no wrap-around")
        << sw << u"microsoft"_s << false << next << 2 << kNone;
    QTest::newRow("previous without selection starts at the last row")
        << sw << u"microsoft"_s << false << previous << kNone << 2;
    QTest::newRow("previous starts above the selection")
        << sw << u"microsoft"_s << false << previous << 2 << 0;
    QTest::newRow("previous on row 0: no wrap-around")
        << sw << u"office"_s << false << previous << 0 << kNone;
    // Cells 3 and 4 of row 1 are searched as "Hanbit;Hanbit Word", so the text matches over the
    // joint.
    QTest::newRow("; matches across two cells") << sw << u"hanbit;hanbit"_s << false << next << kNone << 1;
    QTest::newRow("the last cell ends with ;") << sw << u"office;"_s << false << next << kNone << 2;
    QTest::newRow("an unsearched cell does not match") << sw << u"상용"_s << false << next << kNone << kNone;
    QTest::newRow("PC: user name") << pc << u"이영희"_s << false << next << kNone << 2;
    QTest::newRow("PC: group across user") << pc << u"개발팀;박"_s << false << next << kNone << 1;
    QTest::newRow("PC: computer name without case") << pc << u"dev-0"_s << false << previous << kNone << 2;
    QTest::newRow("PC: the address is not searched") << pc << u"10.0.0"_s << false << next << kNone << kNone;
}

void TestRstSearch::find()
{
    QFETCH(RstSearchList, list);
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(RstSearchDirection, direction);
    QFETCH(int, firstSelected);
    QFETCH(int, found);
    // The :: is needed because the member find() hides the helper of the same name. An empty
    // result becomes kNone, so one int column covers both outcomes.
    QCOMPARE(::find(list, {text, caseSensitive, direction}, firstSelected).value_or(kNone), found);
}

void TestRstSearch::notFoundMessage()
{
    // Without case the message shows the text in lower case; with case it keeps the spelling.
    QCOMPARE(SearchNotFoundMessage({u"MicroSoft"_s, false, RstSearchDirection::Next}),
             u"다음의 지정된 텍스트를 찾을 수 없습니다.\nmicrosoft"_s);
    QCOMPARE(SearchNotFoundMessage({u"MicroSoft"_s, true, RstSearchDirection::Previous}),
             u"다음의 지정된 텍스트를 찾을 수 없습니다.\nMicroSoft"_s);
}

void TestRstSearch::caseSetting()
{
    const QTemporaryDir dir;
    ProfileFile settings(dir.filePath(u"QmkSetting.ini"_s));
    QVERIFY2(!ReadSearchCaseSensitive(settings), "missing key: not case-sensitive");
    QVERIFY(WriteSearchCaseSensitive(settings, true));
    // Checks the stored text itself, which a round trip through the writer and the reader alone
    // would not show.
    QCOMPARE(settings.Read(kRstSection, kSearchCaseSensitiveKey), u"1"_s);
    QVERIFY(ReadSearchCaseSensitive(settings));
    QVERIFY(WriteSearchCaseSensitive(settings, false));
    QCOMPARE(settings.Read(kRstSection, kSearchCaseSensitiveKey), u"0"_s);
    QVERIFY(!ReadSearchCaseSensitive(settings));
    QVERIFY(settings.Write(kRstSection, kSearchCaseSensitiveKey, u"2"_s));
    QVERIFY2(ReadSearchCaseSensitive(settings), "any value but 0 ticks the box");
}

QTEST_GUILESS_MAIN(TestRstSearch)
#include "test_rst_search.moc"
