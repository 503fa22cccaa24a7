#include "agent/app/core/results/font_checker_row.h"
#include "agent/app/core/results/result_link.h"
#include "common/results/result_row.h"

#include "common/text/code_page.h"
#include "tests/support/scan_fixture.h"

#include <QFileInfo>
#include <QTest>

Q_DECLARE_METATYPE(ResultLinkAction::Kind)

namespace {

// The inspected system of these tests holds one folder, C:\Ga (any case).
std::optional<QString> existingFolder(const QString &windowsPath)
{
    if (windowsPath.compare(u"C:\\Ga"_qs, Qt::CaseInsensitive) == 0)
        return u"/prefix/drive_c/Ga"_qs;
    return std::nullopt;
}

QString checkerDate(const QString &windowsPath)
{
    return windowsPath == u"C:\\Windows\\Fonts\\nanum.ttf"_qs ? u"2024-03-03"_qs : QString();
}

} // namespace

class TestResultsLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkRule_data();
    void linkRule();
    void foldersOfTheInspectedSystem();
    void fontCheckerRow();
    void fontCheckerFieldCount_data();
    void fontCheckerFieldCount();
};

void TestResultsLinks::linkRule_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exeFile");
    QTest::addColumn<ResultLinkAction::Kind>("kind");
    QTest::addColumn<QString>("opened");

    const int company = kResultCompany;
    const int product = kResultProduct;
    const auto openUrl = ResultLinkAction::OpenUrl;
    const auto nothing = ResultLinkAction::Nothing;
    QTest::newRow("https address") << company << u"https://ga.example/buy?x=1"_qs << u"C:\\Ga"_qs
                                   << u"a.exe"_qs << openUrl << u"https://ga.example/buy?x=1"_qs;
    QTest::newRow("http address, upper-case scheme")
        << company << u"HTTP://ga.example"_qs << QString() << QString() << openUrl << u"http://ga.example"_qs;
    QTest::newRow("no link: -") << company << u"-"_qs << u"C:\\Ga"_qs << u"a.exe"_qs << nothing << QString();
    QTest::newRow("row of a run: empty")
        << company << QString() << u"C:\\Ga"_qs << u"a.exe"_qs << nothing << QString();
    QTest::newRow("two addresses") << company << u"http://a.example http://b.example"_qs << QString()
                                   << QString() << nothing << QString();
    QTest::newRow("switch after the address")
        << company << u"http://a.example\t--new-window"_qs << QString() << QString() << nothing << QString();
    QTest::newRow("leading blank") << company << u" http://a.example"_qs << QString() << QString() << nothing
                                   << QString();
    QTest::newRow("file scheme") << company << u"file:///etc/passwd"_qs << QString() << QString() << nothing
                                 << QString();
    QTest::newRow("javascript") << company << u"javascript:alert(1)"_qs << QString() << QString() << nothing
                                << QString();
    QTest::newRow("program path") << company << u"C:\\Windows\\calc.exe"_qs << QString() << QString()
                                  << nothing << QString();
    QTest::newRow("no host") << company << u"http:///path"_qs << QString() << QString() << nothing
                             << QString();
    QTest::newRow("overlong") << company << u"https://a.example/"_qs + QString(2100, u'a') << QString()
                              << QString() << nothing << QString();
    QTest::newRow("folder exists") << product << u"https://ga.example"_qs << u"c:\\ga"_qs << u"a.exe"_qs
                                   << ResultLinkAction::OpenFolder << u"/prefix/drive_c/Ga"_qs;
    QTest::newRow("folder missing: with the file")
        << int(kResultPath) << QString() << u"C:\\Na"_qs << u"n.exe"_qs << ResultLinkAction::ShowMessage
        << u"C:\\Na\\n.exe 가 존재하지 않습니다."_qs;
    QTest::newRow("folder missing, no file")
        << int(kResultNumber) << QString() << u"C:\\Na"_qs << u"-"_qs << ResultLinkAction::ShowMessage
        << u"C:\\Na 가 존재하지 않습니다."_qs;
    QTest::newRow("a file is no folder")
        << product << QString() << u"C:\\Ga\\a.exe"_qs << QString() << ResultLinkAction::ShowMessage
        << u"C:\\Ga\\a.exe 가 존재하지 않습니다."_qs;
}

void TestResultsLinks::linkRule()
{
    QFETCH(int, column);
    QFETCH(QString, link);
    QFETCH(QString, folder);
    QFETCH(QString, exeFile);
    QFETCH(ResultLinkAction::Kind, kind);
    QFETCH(QString, opened);

    const ResultLinkAction action = DecideResultLink(column, link, folder, exeFile, existingFolder);
    QCOMPARE(action.kind, kind);
    if (kind == ResultLinkAction::OpenUrl)
        QCOMPARE(action.url.toString(), opened);
    if (kind == ResultLinkAction::OpenFolder)
        QCOMPARE(action.folder, opened);
    if (kind == ResultLinkAction::ShowMessage)
        QCOMPARE(action.message, opened);
}

void TestResultsLinks::foldersOfTheInspectedSystem()
{
    ScanTestSystem fixture;
    QVERIFY(fixture.WriteFile(u"C:\\Program Files\\Ga\\a.exe"_qs, "x"));
    const TargetSystem *system = fixture.Open();
    QVERIFY(system);
    const ExistingFolderLookup lookup = ExistingFolderOn(*system);

    const ResultLinkAction open =
        DecideResultLink(kResultPath, QString(), u"c:\\program files\\GA"_qs, u"a.exe"_qs, lookup);
    QCOMPARE(open.kind, ResultLinkAction::OpenFolder);
    QCOMPARE(QFileInfo(open.folder).canonicalFilePath(),
             QFileInfo(fixture.HostPathOf(u"C:\\Program Files\\Ga"_qs)).canonicalFilePath());
    QCOMPARE(
        DecideResultLink(kResultPath, QString(), u"C:\\Program Files\\Ga\\a.exe"_qs, QString(), lookup).kind,
        ResultLinkAction::ShowMessage);
    QCOMPARE(DecideResultLink(kResultPath, QString(), u"C:\\..\\..\\etc"_qs, QString(), lookup).kind,
             ResultLinkAction::ShowMessage);
}

void TestResultsLinks::fontCheckerRow()
{
    const QByteArray payload =
        ToCp949(u"'3','비고 한 줄','나눔고딕','nanum.ttf','네이버'"_qs) + QByteArray("\0junk", 5);
    const std::optional<FindingRow> finding =
        BuildFontCheckerFinding(payload, u"C:\\Windows"_qs, checkerDate);
    QVERIFY(finding);
    const QStringList fields = finding->Cells();
    const QStringList expected{u"9"_qs,
                               u"-"_qs,
                               u"네이버"_qs,
                               u"나눔고딕"_qs,
                               u"-"_qs,
                               u"nanum.ttf"_qs,
                               u"nanum.ttf"_qs,
                               u"네이버"_qs,
                               u"나눔고딕"_qs,
                               u"-"_qs,
                               u"C:\\Windows\\Fonts\\"_qs,
                               u"2024-03-03"_qs,
                               u"-"_qs,
                               u"3"_qs,
                               u"0"_qs,
                               u"-"_qs,
                               u"0"_qs,
                               u"비고 한 줄"_qs,
                               u"2024-03-03"_qs,
                               u"-"_qs,
                               u"-"_qs,
                               u"-"_qs};
    QCOMPARE(fields, expected);

    const ResultRow row = BuildLiveResultRow(*finding, 0);
    QCOMPARE(row.cells[kResultGubun], u"9"_qs);
    QCOMPARE(row.cells[kResultType], u"폰트"_qs);
    QCOMPARE(row.cells[kResultCompany], u"네이버"_qs);
    QCOMPARE(row.cells[kResultProduct], u"나눔고딕"_qs);
    QCOMPARE(row.cells[kResultExeFile], u"nanum.ttf"_qs);
}

void TestResultsLinks::fontCheckerFieldCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("added");

    QTest::newRow("four fields") << u"3,a,b,c"_qs << false;
    QTest::newRow("six fields") << u"3,a,b,c,d,e"_qs << false;
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("five, one empty") << u"3,,b,c,d"_qs << true;
    QTest::newRow("tab and line break flattened") << u"3,a\tx,b\ny,c,d"_qs << true;
}

void TestResultsLinks::fontCheckerFieldCount()
{
    QFETCH(QString, text);
    QFETCH(bool, added);

    const std::optional<FindingRow> finding =
        BuildFontCheckerFinding(ToCp949(text), u"C:\\Windows"_qs, checkerDate);
    QCOMPARE(bool(finding), added);
    if (finding)
        QCOMPARE(finding->Flattened(), *finding);
}

QTEST_GUILESS_MAIN(TestResultsLinks)
#include "test_results_links.moc"
