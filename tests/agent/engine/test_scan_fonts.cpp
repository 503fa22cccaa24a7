/*
 * Exercises the lookup of listed fonts by name and the walk of a font folder. The map test works
 * on three list rows alone, while the folder tests build a small system, start a run on it and
 * compare what one search leaves behind: rows in the inspection file, the file counter and the
 * messages queued for a receiver. Files are written before the system is opened, and InitScan has
 * to succeed before the search is made.
 */
#include "agent/engine/fonts/font_map.h"
#include "agent/engine/fonts/font_only_search.h"
#include "agent/engine/scan/scan_context.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/datafile/file_ipt.h"
#include "tests/support/scan_fixture.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// DB_ID COMPANY PRODUCT VERSION ORIGINAL_FILE EXE_FILE DISP_COMPANY DISP_PRODUCT PRICE SW_TYPE ...
const QList<QStringList> kFontRows = {
    {u"201"_s, u"가람타입"_s, u"가람명조"_s, u"-"_s, u"GaramMyeongjo.ttf"_s, u"GaramMyeongjo.ttf"_s,
     u"가람타입"_s, u"가람명조"_s, u"0"_s, u"3"_s},
    {u"202"_s, u"Bluefin Type"_s, u"Bluefin Sans"_s, u"1.0"_s, u"BluefinSans.ttf"_s, u"BluefinSans.ttf"_s,
     u"Bluefin Type"_s, u"Bluefin Sans"_s, u"1000"_s, u"3"_s},
    {u"203"_s, u"Other Type"_s, u"BLUEFIN SANS"_s, u"-"_s, u"other.ttf"_s, u"other.ttf"_s, u"Other Type"_s,
     u"Other"_s, u"0"_s, u"3"_s},
};

std::shared_ptr<const CFileCheckList> LoadFonts()
{
    return LoadListFixture<CFileCheckList>(ListFileText(CFileCheckList::kCheckList, 17, kFontRows));
}

} // namespace

class TestScanFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontMap();
    void fontFolders_data();
    void fontFolders();
    void stoppedRunEndsTheWalk();

private:
    // Constructed with the test object and destroyed with it, so it is in place before the first
    // list is loaded and until the last slot has returned.
    ScopedDataFileKey m_key;
};

void TestScanFonts::fontMap()
{
    const std::shared_ptr<const CFileCheckList> fonts = LoadFonts();
    QVERIFY(fonts);
    FontMap map;
    map.Fill(*fonts);
    // Three rows give two entries: the product names of rows 202 and 203 differ only in case and
    // therefore share one key.
    QCOMPARE(map.Size(), 2);
    const FontItem *garam = map.Find(u"가람명조"_s);
    QVERIFY(garam);
    QCOMPARE(garam->dbId, u"201"_s);
    QCOMPARE(garam->originalFile, u"GaramMyeongjo.ttf"_s);
    // Any case; the first row of a name wins.
    QVERIFY(map.Find(u"bluefin sans"_s));
    QCOMPARE(map.Find(u"bluefin sans"_s)->dbId, u"202"_s);
    QCOMPARE(map.Find(u"Bluefin Sans"_s)->version, u"1.0"_s);
    QVERIFY(!map.Find(u"바탕"_s));
    QVERIFY(!map.Find(QString()));
}

void TestScanFonts::fontFolders_data()
{
    QTest::addColumn<QStringList>("files"); // written into C:\Windows\Fonts
    QTest::addColumn<bool>("skipDuplicates");
    QTest::addColumn<QStringList>("rows"); // DB_ID:EXE_FILE:PATH

    const QString fonts = u"C:\\Windows\\Fonts\\"_s;
    // Three files are met but only two are listed, so arial.ttf raises the file counter without
    // adding a row. The expected name is the list's spelling, BluefinSans.ttf, not the
    // bluefinsans.TTF found on the disk.
    QTest::newRow("listed fonts, any case of the file name")
        << QStringList{fonts + u"bluefinsans.TTF"_s, fonts + u"GaramMyeongjo.ttf"_s, fonts + u"arial.ttf"_s}
        << false
        << QStringList{u"202:BluefinSans.ttf:C:\\Windows\\Fonts"_s,
                       u"201:GaramMyeongjo.ttf:C:\\Windows\\Fonts"_s};
    QTest::newRow("subfolders are walked") << QStringList{fonts + u"Extra\\BluefinSans.ttf"_s} << false
                                           << QStringList{u"202:BluefinSans.ttf:C:\\Windows\\Fonts\\Extra"_s};
    QTest::newRow("one font in two folders, skip duplicates off")
        << QStringList{fonts + u"BluefinSans.ttf"_s, fonts + u"Old\\BluefinSans.ttf"_s} << false
        << QStringList{u"202:BluefinSans.ttf:C:\\Windows\\Fonts"_s,
                       u"202:BluefinSans.ttf:C:\\Windows\\Fonts\\Old"_s};
    // The second copy adds no row but is still counted as a file: two files, one row.
    QTest::newRow("one font in two folders, skip duplicates on")
        << QStringList{fonts + u"BluefinSans.ttf"_s, fonts + u"Old\\BluefinSans.ttf"_s} << true
        << QStringList{u"202:BluefinSans.ttf:C:\\Windows\\Fonts"_s};
}

void TestScanFonts::fontFolders()
{
    QFETCH(QStringList, files);
    QFETCH(bool, skipDuplicates);
    ScanTestSystem system;
    for (const QString &file : files)
        QVERIFY(system.WriteFile(file, "font"));
    QVERIFY(system.Open());
    ScanRunState state;
    CFileIPT ipt;
    RecordingReceiver receiver;
    ScanOptions options;
    options.fontOnly = true;
    options.skipDuplicates = skipDuplicates;
    // All zero, which means no drive letters; InitScan accepts that, and the search is given its
    // folder directly.
    const DriveBlock drives{};
    QVERIFY(state.InitScan(&receiver, &ipt, options, &drives, u"/tmp/x.ipt"_s, u"C:\\Windows"_s));
    const ScanContext context{state, system.System(), {nullptr, LoadFonts(), nullptr, nullptr, nullptr}};

    FontOnlySearch search(context);
    search.Search(u"C:\\Windows\\Fonts"_s);

    QStringList rows;
    for (int row = 0; row < ipt.SwList()->GetRowCount(); ++row) {
        const QStringList &cells = *ipt.SwList()->GetRow(row);
        QCOMPARE(cells[0], u"9"_s);
        // Cells 1, 6 and 10 are DB_ID, EXE_FILE and PATH, joined as the expected rows spell them.
        rows.append(cells[1] + u':' + cells[6] + u':' + cells[10]);
    }
    QTEST(rows, "rows");
    QCOMPARE(state.Counters().files, quint32(files.size()));
    // Messages are only queued while the search runs; before this call the receiver has none of
    // them.
    QCoreApplication::sendPostedEvents(&receiver);
    QStringList posted;
    for (const RecordedMessage &message : receiver.messages) {
        if (message.message == kMsgFinding) {
            posted.append(message.RowText());
            QCOMPARE(message.sha1, std::optional<QString>(QString())); // a SHA-1 part, empty
        } else
            QCOMPARE(message.message, kMsgProgress); // throttled status texts, never a step
        QCOMPARE(message.param, 0);
    }
    // One finding message for each stored row, so a duplicate that is skipped is neither stored
    // nor posted.
    QCOMPARE(posted.size(), rows.size());
    if (!posted.isEmpty())
        QCOMPARE(posted.first(), ipt.SwList()->GetRowText(0));
}

void TestScanFonts::stoppedRunEndsTheWalk()
{
    ScanTestSystem system;
    QVERIFY(system.WriteFile(u"C:\\Windows\\Fonts\\BluefinSans.ttf"_s, "font"));
    QVERIFY(system.Open());
    ScanRunState state;
    CFileIPT ipt;
    const DriveBlock drives{};
    QVERIFY(state.InitScan(nullptr, &ipt, {}, &drives, u"/tmp/x.ipt"_s, u"C:\\Windows"_s));
    // Has to follow InitScan, which marks the run as running and would undo an earlier stop.
    state.StopRun();
    const ScanContext context{state, system.System(), {nullptr, LoadFonts(), nullptr, nullptr, nullptr}};
    FontOnlySearch search(context);
    search.Search(u"C:\\Windows\\Fonts"_s);
    QCOMPARE(ipt.SwList()->GetRowCount(), 0);
    // The counter stays at zero as well, so the stop takes effect before the first file is
    // counted, not merely before a row is added.
    QCOMPARE(state.Counters().files, 0u);
}

QTEST_GUILESS_MAIN(TestScanFonts)
#include "test_scan_fonts.moc"
