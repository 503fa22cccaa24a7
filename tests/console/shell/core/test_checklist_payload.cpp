/*
 * Follows checklist rows from the data files to a drop: the rows of one kind are listed, filtered
 * by text, encoded as positions and decoded again against the table sizes. A row keeps its
 * position in the whole table through filtering and sorting, and that position is what travels in
 * the payload. Both data files are written and loaded once in initTestCase, and the tests only
 * read them, so they can run in any order. A payload that is malformed or does not fit the tables
 * must give its own error and no positions.
 */
#include "common/datafile/file_checklist.h"
#include "common/datafile/file_package.h"
#include "console/shell/core/checklist_payload.h"
#include "console/shell/core/checklist_rows.h"
#include "tests/support/checklist_fixture.h"
#include "tests/support/data_file_fixture.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Writes a payload by hand, because the cases below need ones the encoder would not produce. The
// layout is the tag, the count, the kind and then the positions, each number four bytes long. The
// stream version is fixed, since the reader must use the same encoding.
QByteArray payloadBytes(const QString &tag, const QList<qint32> &numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << tag;
    for (const qint32 number : numbers)
        stream << number;
    return bytes;
}

QStringList products(const QList<ChecklistRow> &rows)
{
    QStringList names;
    for (const ChecklistRow &row : rows)
        names << row.product;
    return names;
}

// Shares its name with a test column, as products does. Inside a test that fetches such a column
// the local variable hides the function, hence the calls with :: there.
QList<int> positions(const QList<ChecklistRow> &rows)
{
    QList<int> list;
    for (const ChecklistRow &row : rows)
        list << row.position;
    return list;
}

} // namespace

class TestChecklistPayload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The folder must exist before the fixtures are written, and they must be written before Load.
    // A failure here makes Qt Test skip all tests of the class.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString checklistPath = m_folder.filePath(u"windowchecklist.dat"_s);
        const QString packagePath = m_folder.filePath(u"windowpcklist.dat"_s);
        QVERIFY(WriteScrambledFixture(
            checklistPath,
            ListFileText(CFileCheckList::kCheckList, kChecklistFixtureColumns, ChecklistFixtureRows())));
        QVERIFY(WriteScrambledFixture(packagePath, PackageFixtureText()));
        QVERIFY(m_checklist.Load(checklistPath));
        QVERIFY(m_package.Load(packagePath));
    }

    void listsOfEachKind_data()
    {
        QTest::addColumn<ChecklistKind>("kind");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QStringList>("products");

        // The positions have gaps because the operating systems at 1 and 4 stay in the same table.
        // The two kinds together cover its six rows.
        QTest::newRow("programs: every checklist row but the operating systems")
            << ChecklistKind::Programs << QList<int>{0, 2, 3, 5}
            << QStringList{u"가람 워드"_s, u"Northwind Office"_s, u"Orchid Office Suite"_s, u"Bluefin CAD"_s};
        QTest::newRow("operating systems: SW_TYPE 0")
            << ChecklistKind::OperatingSystems << QList<int>{1, 4}
            << QStringList{u"Windows 11 Pro"_s, u"Windows Server 2022"_s};
        // Packages come from their own file, so their positions start at 0 again.
        QTest::newRow("packages") << ChecklistKind::Packages << QList<int>{0, 1}
                                  << QStringList{u"Bluefin Studio"_s, u"Northwind Creative Pack"_s};
    }
    void listsOfEachKind()
    {
        QFETCH(ChecklistKind, kind);
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, products);

        const QList<ChecklistRow> rows = ChecklistRows(kind, &m_checklist, &m_package);
        QCOMPARE(::positions(rows), positions);
        QCOMPARE(::products(rows), products);
        // The first row differs by kind: position 0 for programs, 1 for operating systems, and 0
        // of the other table for packages.
        QCOMPARE(rows.first().company, kind == ChecklistKind::OperatingSystems ? u"Microsoft"_s
                                       : kind == ChecklistKind::Packages       ? u"Bluefin"_s
                                                                               : u"가람소프트"_s);
    }

    // A missing file gives an empty list, even when the other file is there; the rows of one are
    // no substitute for those of the other.
    void withoutItsFileAListIsEmpty()
    {
        QCOMPARE(ChecklistRows(ChecklistKind::Programs, nullptr, &m_package).size(), 0);
        QCOMPARE(ChecklistRows(ChecklistKind::Packages, &m_checklist, nullptr).size(), 0);
    }

    void filter_data()
    {
        QTest::addColumn<ChecklistKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("products");

        // A null QString counts as empty text and filters nothing out.
        QTest::newRow("empty text: every row")
            << ChecklistKind::Programs << QString()
            << QStringList{u"가람 워드"_s, u"Northwind Office"_s, u"Orchid Office Suite"_s, u"Bluefin CAD"_s};
        // The text may stand anywhere in the name and in another case: OFFICE finds both products
        // with Office in them.
        QTest::newRow("product, other case") << ChecklistKind::Programs << u"OFFICE"_s
                                             << QStringList{u"Northwind Office"_s, u"Orchid Office Suite"_s};
        QTest::newRow("company") << ChecklistKind::Programs << u"bluefin"_s << QStringList{u"Bluefin CAD"_s};
        QTest::newRow("Korean company")
            << ChecklistKind::Programs << u"가람"_s << QStringList{u"가람 워드"_s};
        // Neither product name contains the text, so this case passes only if the company is
        // searched too. In the two company cases above, the product would match as well.
        QTest::newRow("company of every row") << ChecklistKind::OperatingSystems << u"microsoft"_s
                                              << QStringList{u"Windows 11 Pro"_s, u"Windows Server 2022"_s};
        QTest::newRow("package product")
            << ChecklistKind::Packages << u"pack"_s << QStringList{u"Northwind Creative Pack"_s};
        QTest::newRow("nothing matches") << ChecklistKind::Programs << u"zzz"_s << QStringList();
    }
    void filter()
    {
        QFETCH(ChecklistKind, kind);
        QFETCH(QString, text);
        QFETCH(QStringList, products);
        QCOMPARE(::products(FilterChecklistRows(ChecklistRows(kind, &m_checklist, &m_package), text)),
                 products);
    }

    // Shows why positions and not list rows are sent. The filter "i" leaves three programs, sorted
    // backwards by name. The first and third shown are dragged, and the payload holds 3 and 5,
    // their places in the table, rather than 0 and 2.
    void roundTripOfAFilteredSortedList()
    {
        const ChecklistTableSizes sizes = ChecklistTableSizesOf(&m_checklist, &m_package);
        QList<ChecklistRow> shown =
            FilterChecklistRows(ChecklistRows(ChecklistKind::Programs, &m_checklist, &m_package), u"i"_s);
        std::sort(shown.begin(), shown.end(),
                  [](const ChecklistRow &a, const ChecklistRow &b) { return a.product > b.product; });
        QCOMPARE(products(shown),
                 QStringList({u"Orchid Office Suite"_s, u"Northwind Office"_s, u"Bluefin CAD"_s}));
        const QList<ChecklistRow> dragged = {shown[0], shown[2]};

        const DecodedChecklistPayload decoded = DecodeChecklistPayload(
            EncodeChecklistPayload({ChecklistKind::Programs, positions(dragged)}), sizes);

        QCOMPARE(decoded.error, ChecklistPayloadError::None);
        QCOMPARE(decoded.payload.kind, ChecklistKind::Programs);
        QStringList droppedProducts;
        // Looks the products up in the raw table, as a receiver that has no filtered list would.
        for (const int position : decoded.payload.positions)
            droppedProducts << m_checklist.CheckList()->GetValue(position, u"DISP_PRODUCT"_s);
        QCOMPARE(droppedProducts, products(dragged));
    }

    void badPayloadsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ChecklistPayloadError>("error");

        const QString tag = u"FROM_CHECKLIST"_s;
        // Plain numbers instead of the enumerators, so that a renumbered ChecklistKind makes these
        // cases fail: the numbers are part of the payload format.
        const qint32 programs = 0;
        const qint32 packages = 1;
        // With no bytes there is no tag to recognise, so this counts as foreign data and not as a
        // truncated payload.
        QTest::newRow("empty") << QByteArray() << ChecklistPayloadError::NotFromChecklist;
        QTest::newRow("another tag") << payloadBytes(u"FROM_RSTLIST"_s, {1, programs, 0})
                                     << ChecklistPayloadError::NotFromChecklist;
        QTest::newRow("tag in other case")
            << payloadBytes(u"from_checklist"_s, {1, programs, 0}) << ChecklistPayloadError::NotFromChecklist;
        QTest::newRow("tag only") << payloadBytes(tag, {}) << ChecklistPayloadError::Truncated;
        QTest::newRow("count without kind") << payloadBytes(tag, {1}) << ChecklistPayloadError::Truncated;
        QTest::newRow("kind 3") << payloadBytes(tag, {1, 3, 0}) << ChecklistPayloadError::UnknownKind;
        QTest::newRow("negative count")
            << payloadBytes(tag, {-1, programs}) << ChecklistPayloadError::BadCount;
        // The count says three and only two positions follow. This is reported as a bad count, not
        // as truncation: the count is held against the remaining bytes.
        QTest::newRow("count larger than the bytes hold")
            << payloadBytes(tag, {3, programs, 0, 2}) << ChecklistPayloadError::BadCount;
        // Four bytes for each of 2,147,483,647 positions is more than 32 bits can hold, so a size
        // check done in 32-bit arithmetic would overflow.
        QTest::newRow("huge count") << payloadBytes(tag, {0x7fffffff, programs, 0})
                                    << ChecklistPayloadError::BadCount;
        // The checklist has positions 0 to 5, so 6 is the first one outside. The good position 0
        // before it does not save the payload.
        QTest::newRow("position at the table's size")
            << payloadBytes(tag, {2, programs, 0, 6}) << ChecklistPayloadError::PositionOutOfRange;
        QTest::newRow("negative position")
            << payloadBytes(tag, {1, programs, -1}) << ChecklistPayloadError::PositionOutOfRange;
        // Position 3 exists in the checklist but not among the packages: the range is that of the
        // table the kind names.
        QTest::newRow("checklist position in the package table")
            << payloadBytes(tag, {1, packages, 3}) << ChecklistPayloadError::PositionOutOfRange;
        // The payload itself is valid; a single extra byte is enough to refuse it.
        QTest::newRow("bytes after the last position")
            << payloadBytes(tag, {1, programs, 0}) + "x" << ChecklistPayloadError::TrailingBytes;
    }
    void badPayloadsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ChecklistPayloadError, error);

        const DecodedChecklistPayload decoded =
            DecodeChecklistPayload(bytes, ChecklistTableSizesOf(&m_checklist, &m_package));
        QCOMPARE(decoded.error, error);
        // No positions come back with an error, not even those read before it, so a caller cannot
        // use half a payload.
        QCOMPARE(decoded.payload.positions, QList<int>());
    }

    // The seeds of fuzz_checklist_payload are payloads as the encoder writes them.
    void fuzzSeedsAreEncodedPayloads_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<ChecklistKind>("kind");
        QTest::addColumn<QList<int>>("positions");

        QTest::newRow("programs") << u"programs-0-2-5.bin"_s << ChecklistKind::Programs
                                  << QList<int>{0, 2, 5};
        // An empty selection is still a payload: the tag, a count of 0 and the kind.
        QTest::newRow("no rows") << u"programs-none.bin"_s << ChecklistKind::Programs << QList<int>{};
        QTest::newRow("packages") << u"packages-1.bin"_s << ChecklistKind::Packages << QList<int>{1};
        QTest::newRow("operating systems")
            << u"operating-systems-3-4.bin"_s << ChecklistKind::OperatingSystems << QList<int>{3, 4};
    }
    void fuzzSeedsAreEncodedPayloads()
    {
        QFETCH(QString, seed);
        QFETCH(ChecklistKind, kind);
        QFETCH(QList<int>, positions);
        const QString path = QStringLiteral(QMK_SOURCE_DIR "/tests/data/checklist_payload/") + seed;
        QCOMPARE(ReadFileBytes(path), EncodeChecklistPayload({kind, positions}));
    }

private:
    // Declared before the other members, so it is constructed before them and destroyed after
    // them; the key holds while the data files are written and loaded.
    ScopedDataFileKey m_key;
    QTemporaryDir m_folder;
    CFileCheckList m_checklist;
    CFilePackage m_package;
};

QTEST_GUILESS_MAIN(TestChecklistPayload)
#include "test_checklist_payload.moc"
