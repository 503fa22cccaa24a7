#include "common/datafile/finding_index.h"
#include "common/datafile/finding_sort.h"
#include "common/datafile/table_cells.h"
#include "common/text/cell_text.h"

#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString kTab = u"\t"_s;

// A table of three key columns and a tag, from rows "a|b|c".
std::unique_ptr<CTableMulti> keyTable(const QStringList &rows)
{
    auto table = std::make_unique<CTableMulti>(u"#SWLIST"_s, u"GUBUN\tCOMPANY\tPRODUCT\tTAG"_s);
    for (int row = 0; row < rows.size(); ++row)
        table->InsertRow(QString(rows.at(row)).replace(u'|', kTab) + kTab + QString::number(row), kTab);
    return table;
}

// The rule the index stands in for: the first row whose three keys equal the query without regard
// to case.
int firstMatchByScan(const CTableMulti &table, const QStringList &keys)
{
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (CompareText(table.GetValue(row, u"GUBUN"_s), keys.at(0)) == 0
            && CompareText(table.GetValue(row, u"COMPANY"_s), keys.at(1)) == 0
            && CompareText(table.GetValue(row, u"PRODUCT"_s), keys.at(2)) == 0)
            return row;
    }
    return -1;
}

// The neighbour-swapping sort that SortRowsByKeys replaces: passes one row shorter each time, a swap
// when the left row is greater (ascending) or smaller (descending) by the first key, then the second.
QStringList bubbleSorted(const CTableMulti &table, const QString &first, const QString &second,
                         bool ascending)
{
    QStringList rows;
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.append(table.GetRowText(row));
    const int a = table.FindColumn(first);
    const int b = second.isEmpty() ? -1 : table.FindColumn(second);
    const auto compare = [&](const QString &left, const QString &right) {
        const QStringList l = left.split(kTab);
        const QStringList r = right.split(kTab);
        int result = a < 0 ? 0 : CompareText(l.at(a), r.at(a));
        if (result == 0 && b >= 0)
            result = CompareText(l.at(b), r.at(b));
        return result;
    };
    for (qsizetype end = rows.size() - 1; end > 0; --end) {
        for (qsizetype i = 0; i < end; ++i) {
            const int result = compare(rows.at(i), rows.at(i + 1));
            if (ascending ? result > 0 : result < 0)
                rows.swapItemsAt(i, i + 1);
        }
    }
    return rows;
}

QStringList rowTexts(const CTableMulti &table)
{
    QStringList rows;
    for (int row = 0; row < table.GetRowCount(); ++row)
        rows.append(table.GetRowText(row));
    return rows;
}

} // namespace

class TestTlsLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexFindsTheFirstMatchAsAScanDoes_data();
    void indexFindsTheFirstMatchAsAScanDoes();
    void indexTakesAppendedRows();
    void caseFoldingAgreesWithCaseInsensitiveComparison();
    void sortOrdersAsNeighbourSwapsDo_data();
    void sortOrdersAsNeighbourSwapsDo();
    void readCount_data();
    void readCount();
    void removeRowsWhereKeepsTheOrderOfTheOthers();
};

void TestTlsLookup::indexFindsTheFirstMatchAsAScanDoes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("exact") << QStringList{u"1"_s, u"Maple"_s, u"Paint"_s};
    QTest::newRow("other case: the first of two candidates") << QStringList{u"1"_s, u"MAPLE"_s, u"paint"_s};
    QTest::newRow("other GUBUN") << QStringList{u"2"_s, u"maple"_s, u"paint"_s};
    QTest::newRow("keys that only join to the same text") << QStringList{u"1"_s, u"ab"_s, u"c"_s};
    QTest::newRow("Korean and full-width letters") << QStringList{u"1"_s, u"한글 ＡＢ"_s, u"도구"_s};
    QTest::newRow("sharp s is not ss") << QStringList{u"1"_s, u"straße"_s, u"x"_s};
    QTest::newRow("final sigma") << QStringList{u"1"_s, u"ΟΔΟΣ"_s, u"x"_s};
    QTest::newRow("dotless i is not i") << QStringList{u"1"_s, u"ı"_s, u"x"_s};
    QTest::newRow("no row") << QStringList{u"1"_s, u"Nobody"_s, u"Nothing"_s};
    QTest::newRow("missing cell read as -") << QStringList{u"1"_s, u"-"_s, u"Lone"_s};
}

void TestTlsLookup::indexFindsTheFirstMatchAsAScanDoes()
{
    QFETCH(QStringList, keys);
    const std::unique_ptr<CTableMulti> table = keyTable({
        u"1|Maple|Paint"_s,
        u"1|maple|PAINT"_s,
        u"2|Maple|Paint"_s,
        u"1|a|bc"_s,
        u"1|ab|c"_s,
        u"1|한글 ａｂ|도구"_s,
        u"1|STRASSE|x"_s,
        u"1|strasse|x"_s,
        u"1|Straße|x"_s,
        u"1|οδος|x"_s,
        u"1|οδοσ|x"_s,
        u"1|I|x"_s,
        u"1|ı|x"_s,
        u"1||Lone"_s,
    });
    const FindingIndex index(*table, {u"GUBUN"_s, u"COMPANY"_s, u"PRODUCT"_s});
    QCOMPARE(index.FindFirst(keys), firstMatchByScan(*table, keys));
}

void TestTlsLookup::indexTakesAppendedRows()
{
    const std::unique_ptr<CTableMulti> table = keyTable({u"1|Maple|Paint"_s});
    FindingIndex index(*table, {u"GUBUN"_s, u"COMPANY"_s, u"PRODUCT"_s});
    const int row = table->InsertRow(u"1\tKite\tViewer\t1"_s, kTab);
    QCOMPARE(index.FindFirst({u"1"_s, u"kite"_s, u"viewer"_s}), -1);
    index.AddRow(row);
    table->InsertRow(u"1\tKITE\tVIEWER\t2"_s, kTab);
    index.AddRow(2);
    QCOMPARE(index.FindFirst({u"1"_s, u"kite"_s, u"viewer"_s}), 1);
    QCOMPARE(index.FindAll({u"1"_s, u"kite"_s, u"viewer"_s}), (QList<int>{1, 2}));
}

// The index keys on QString::toCaseFolded, the comparison of every merge rule folds each character
// itself: for the index to find what a scan finds, both must fold every character alike. Checked for
// every code point against the case variants that could fold together with it.
void TestTlsLookup::caseFoldingAgreesWithCaseInsensitiveComparison()
{
    int disagreements = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        const QString folded = text.toCaseFolded();
        const std::array<char32_t, 4> variants = {QChar::toUpper(c), QChar::toLower(c), QChar::toTitleCase(c),
                                                  QChar::toCaseFolded(c)};
        for (char32_t v : variants) {
            const QString variant = QString::fromUcs4(&v, 1);
            const bool equalByCompare = CompareText(text, variant) == 0;
            const bool equalByFolding = folded == variant.toCaseFolded();
            if (equalByCompare != equalByFolding && ++disagreements < 5)
                qWarning("U+%04X and U+%04X", unsigned(c), unsigned(v));
        }
    }
    QCOMPARE(disagreements, 0);
}

void TestTlsLookup::sortOrdersAsNeighbourSwapsDo_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("ascending");
    QTest::newRow("GUBUN then COMPANY, ascending (the totals)") << u"GUBUN"_s << u"COMPANY"_s << true;
    QTest::newRow("COMPANY then PRODUCT, descending") << u"COMPANY"_s << u"PRODUCT"_s << false;
    QTest::newRow("one key: equal keys keep their order") << u"COMPANY"_s << QString() << true;
    QTest::newRow("a key the table lacks changes nothing") << u"PRICE"_s << QString() << true;
}

void TestTlsLookup::sortOrdersAsNeighbourSwapsDo()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, ascending);
    QStringList rows = {u"2|maple|b"_s,   u"1|Maple|a"_s,   u"1|bluefin|z"_s, u"0|MAPLE|a"_s, u"1|maple|A"_s,
                        u"2|Bluefin|c"_s, u"1|Bluefin|Z"_s, u"0|kite|k"_s,    u"10|kite|k"_s, u"9|kite|k"_s};
    // Enough rows with equal keys in varying case that an unstable sort would reorder some.
    const QStringList names = {u"maple"_s, u"KITE"_s, u"Maple"_s, u"kite"_s, u"bluefin"_s};
    for (int i = 0; i < 60; ++i)
        rows.append(QString::number(i % 3) + u'|' + names.at(i % names.size()) + u'|' + QChar(u'a' + i % 4));
    const std::unique_ptr<CTableMulti> table = keyTable(rows);
    const QStringList expected = bubbleSorted(*table, first, second, ascending);
    SortRowsByKeys(*table, first, second, ascending);
    QCOMPARE(rowTexts(*table), expected);
}

void TestTlsLookup::readCount_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("count");
    QTest::newRow("number") << u"12"_s << 12;
    QTest::newRow("blanks around it") << u" 7 "_s << 7;
    QTest::newRow("missing value") << u"-"_s << 0;
    QTest::newRow("text") << u"three"_s << 0;
    QTest::newRow("negative") << u"-3"_s << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("too large for an int") << u"99999999999"_s << 0;
}

void TestTlsLookup::readCount()
{
    QFETCH(QString, cell);
    QFETCH(int, count);
    QCOMPARE(ReadCount(cell), count);
}

void TestTlsLookup::removeRowsWhereKeepsTheOrderOfTheOthers()
{
    const std::unique_ptr<CTableMulti> table =
        keyTable({u"1|a|x"_s, u"1|b|y"_s, u"1|c|x"_s, u"1|d|x"_s, u"1|e|y"_s});
    const int removed =
        RemoveRowsWhere(*table, [](const QStringList &cells) { return cells.at(2) == u"x"_s; });
    QCOMPARE(removed, 3);
    QCOMPARE(rowTexts(*table), (QStringList{u"1\tb\ty\t1"_s, u"1\te\ty\t4"_s}));
}

QTEST_GUILESS_MAIN(TestTlsLookup)
#include "test_tls_lookup.moc"
