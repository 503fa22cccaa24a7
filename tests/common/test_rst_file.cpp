#include "common/datafile/file_rst.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

QString rstFolder()
{
    return CheckOutSubfolder(QString::fromUtf16(kRstFolder));
}

// Writes text scrambled as CheckOut/RST/<name>; the full path.
QString writeResult(const QString &name, const QString &text)
{
    return WriteCheckOutFixture(kRstFolder, name, text);
}

QString userLine(int cells)
{
    QStringList values = {u"0"_qs,       u"총무팀"_qs,         u"GA-01"_qs, u"김철수"_qs,
                          u"Intel"_qs,   u"Windows 10 Pro"_qs, u"0"_qs,     u"10.0.0.11"_qs,
                          u"i5-8500"_qs, u"extra"_qs};
    return values.mid(0, cells).join(QLatin1Char('\t'));
}

} // namespace

class TestRstFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void loadsFiveSections();
    void loadAndSaveIsByteIdentical();
    void newResultSavesFiveEmptySections();
    void userInfoOfEightCellsGetsCpu_data();
    void userInfoOfEightCellsGetsCpu();
    void openFailures_data();
    void openFailures();
    void openWithoutFullPathLooksInRstFolder();
    void readOnlyResultIsNeverSaved();
    void resetTableHandsOverTheOldTable_data();
    void resetTableHandsOverTheOldTable();
    void resetTableOfUnknownSection();
    void setBaseInfoValueRewritesTheRow();
    void getNewId_data();
    void getNewId();

private:
    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
};

void TestRstFile::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
}

void TestRstFile::cleanup()
{
    m_key.reset();
    m_program.reset();
}

void TestRstFile::loadsFiveSections()
{
    CFileRST result;
    QVERIFY(result.Open(writeResult(u"own.rst"_qs, RstFixture::ResultText()), true));
    QCOMPARE(result.Header()->GetValue(0, u"QuillmarkVer"_qs), u"2024.03.01"_qs);
    QCOMPARE(result.BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"3"_qs);
    QCOMPARE(result.UserInfo()->GetRowCount(), 3);
    QCOMPARE(result.SwList()->GetRowCount(), 4);
    QCOMPARE(result.SwList()->GetColumns().size(), 13);
    QCOMPARE(result.PcHistory()->GetRowCount(), 8);
    for (const QString &name : {CFileRST::kHeader, CFileRST::kBaseInfo, CFileRST::kUserInfo,
                                CFileRST::kSwList, CFileRST::kPcHistory})
        QVERIFY(result.GetTable(name));
    QVERIFY(!result.GetTable(u"#swlist"_qs));
}

void TestRstFile::loadAndSaveIsByteIdentical()
{
    const QString path = writeResult(u"own.rst"_qs, RstFixture::ResultText());
    const QByteArray original = ReadFileBytes(path);
    CFileRST result;
    QVERIFY(result.Open(path, true));
    QVERIFY(result.Save());
    QCOMPARE(ReadFileBytes(path), original);
    QVERIFY(result.SaveAs(u"copy.rst"_qs, false));
    QCOMPARE(ReadFileBytes(rstFolder() + u"copy.rst"_qs), original);
    QCOMPARE(result.GetPath(), rstFolder() + u"copy.rst"_qs);
}

void TestRstFile::newResultSavesFiveEmptySections()
{
    CFileRST result;
    QVERIFY(result.SaveAs(u"new.rst"_qs, false)); // creates CheckOut/RST
    QCOMPARE(ReadScrambledFixture(rstFolder() + u"new.rst"_qs),
             u"#HEADER_START\n#HEADER_END\n#BASEINFO_START\n#BASEINFO_END\n#USERINFO_START\n#USERINFO_END\n"
             "#SWLIST_START\n#SWLIST_END\n#PCHISTORY_START\n#PCHISTORY_END\n"_qs);
    CFileRST reloaded;
    QVERIFY(reloaded.Open(u"new.rst"_qs, false));
    QCOMPARE(reloaded.BaseInfo()->GetRowCount(), 0);
}

void TestRstFile::userInfoOfEightCellsGetsCpu_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("cpu"); // empty: the line is refused

    QTest::newRow("nine cells: as written") << 9 << u"i5-8500"_qs;
    QTest::newRow("eight cells, written before PC_CPU: \"-\"") << 8 << u"-"_qs;
    QTest::newRow("seven cells: refused") << 7 << QString();
    QTest::newRow("ten cells: refused") << 10 << QString();
}

void TestRstFile::userInfoOfEightCellsGetsCpu()
{
    QFETCH(int, cells);
    QFETCH(QString, cpu);
    const QList<QStringList> users = {userLine(9).split(QLatin1Char('\t')),
                                      userLine(cells).split(QLatin1Char('\t')),
                                      userLine(9).split(QLatin1Char('\t'))};
    QString text = RstFixture::ResultWith(users, {}, {});
    CFileRST result;
    QVERIFY(result.Open(writeResult(u"old.rst"_qs, text), true));
    QCOMPARE(result.UserInfo()->GetRowCount(), cpu.isEmpty() ? 2 : 3);
    if (!cpu.isEmpty()) // in its place between the other two
        QCOMPARE(result.UserInfo()->GetValue(1, u"PC_CPU"_qs), cpu);
}

void TestRstFile::openFailures_data()
{
    QTest::addColumn<QString>("text"); // null: no file
    QTest::addColumn<QString>("error");

    QTest::newRow("no file") << QString() << u"RST FILE OPEN FAIL : "_qs;
    QTest::newRow("empty file") << u""_qs << u"RST DECRYPT FAIL"_qs;
    QTest::newRow("no #BASEINFO markers")
        << QString(RstFixture::ResultText()).remove(u"#BASEINFO_START\n"_qs).remove(u"#BASEINFO_END\n"_qs)
        << u"RST DAMAGED"_qs;
    QTest::newRow("#PCHISTORY end before start") << QString(RstFixture::ResultText())
                                                        .replace(u"#PCHISTORY_END"_qs, u"#PCHISTORY_X"_qs)
                                                        .replace(u"#PCHISTORY_START"_qs, u"#PCHISTORY_END"_qs)
                                                        .replace(u"#PCHISTORY_X"_qs, u"#PCHISTORY_START"_qs)
                                                 << u"RST DAMAGED"_qs;
}

void TestRstFile::openFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const QString path = rstFolder() + u"bad.rst"_qs;
    if (!text.isNull())
        QVERIFY(!writeResult(u"bad.rst"_qs, text).isEmpty());
    CFileRST result;
    QVERIFY(!result.Open(path, true));
    QVERIFY2(result.ErrorString().startsWith(error), qPrintable(result.ErrorString()));
    QCOMPARE(result.OpenedName(), path);
    QCOMPARE(result.UserInfo()->GetRowCount(), 0);
}

void TestRstFile::openWithoutFullPathLooksInRstFolder()
{
    writeResult(u"own.rst"_qs, RstFixture::ResultText());
    CFileRST result;
    QVERIFY(result.Open(u"own.rst"_qs, false));
    QCOMPARE(result.OpenedName(), u"own.rst"_qs);
    QCOMPARE(result.GetPath(), rstFolder() + u"own.rst"_qs);
    CFileRST outside;
    QVERIFY(!outside.Open(u"../RST/own.rst"_qs, false));
}

void TestRstFile::readOnlyResultIsNeverSaved()
{
    const QString path = writeResult(u"own.rst"_qs, RstFixture::ResultText());
    const QByteArray original = ReadFileBytes(path);
    CFileRST result;
    QVERIFY(result.Open(path, true, CFileFramework::Access::ReadOnly));
    QVERIFY(result.DeleteSwRows({0}));
    QVERIFY(!result.Save());
    QCOMPARE(ReadFileBytes(path), original);
}

void TestRstFile::resetTableHandsOverTheOldTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    QTest::newRow("#HEADER") << CFileRST::kHeader << 1 << 1;
    QTest::newRow("#BASEINFO") << CFileRST::kBaseInfo << 21 << 1;
    QTest::newRow("#USERINFO") << CFileRST::kUserInfo << 9 << 3;
    QTest::newRow("#SWLIST") << CFileRST::kSwList << 13 << 4;
    QTest::newRow("#PCHISTORY") << CFileRST::kPcHistory << 7 << 8;
}

void TestRstFile::resetTableHandsOverTheOldTable()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(int, rows);
    CFileRST result;
    QVERIFY(result.Open(writeResult(u"own.rst"_qs, RstFixture::ResultText()), true));
    const CTable *before = result.GetTable(name);

    QVERIFY(!result.ResetTable(name, false)); // cannot hand the table over: nothing changes
    QCOMPARE(result.GetTable(name), before);

    const std::unique_ptr<CTable> old = result.ResetTable(name);
    QCOMPARE(old.get(), before);
    QCOMPARE(old->GetRowCount(), rows);
    const CTable *fresh = result.GetTable(name);
    QVERIFY(fresh && fresh != before);
    QCOMPARE(fresh->GetName(), name);
    QCOMPARE(fresh->GetColumns(), old->GetColumns());
    QCOMPARE(fresh->GetColumns().size(), columns);
    QCOMPARE(fresh->GetRowCount(), 0);
    QCOMPARE(dynamic_cast<const CTableSingle *>(fresh) != nullptr,
             dynamic_cast<const CTableSingle *>(before) != nullptr);

    QVERIFY(result.ResetTable(name, true));
    QVERIFY(result.GetTable(name) != fresh);
}

void TestRstFile::resetTableOfUnknownSection()
{
    CFileRST result;
    QVERIFY(!result.ResetTable(u"#KEYLIST"_qs));
    QVERIFY(!result.ResetTable(u"#swlist"_qs, true));
    QCOMPARE(result.SwList()->GetColumns().size(), 13);
}

void TestRstFile::setBaseInfoValueRewritesTheRow()
{
    CFileRST result;
    QVERIFY(result.SetBaseInfoValue(u"PC_COUNT"_qs, u"7"_qs)); // no row yet: one of "-"
    QStringList expected(21, u"-"_qs);
    expected[16] = u"7"_qs;
    QCOMPARE(*result.BaseInfo()->GetRow(0), expected);
    QVERIFY(result.SetBaseInfoValue(u"CORP_NAME"_qs, u"한빛전자"_qs));
    QCOMPARE(result.BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"7"_qs);
    QCOMPARE(result.BaseInfo()->GetValue(0, u"CORP_NAME"_qs), u"한빛전자"_qs);
    QVERIFY(!result.SetBaseInfoValue(u"pc_count"_qs, u"1"_qs));
    QCOMPARE(result.BaseInfo()->GetValue(0, u"PC_COUNT"_qs), u"7"_qs);
}

void TestRstFile::getNewId_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("expected");

    QTest::newRow("no rows") << QStringList() << 0;
    QTest::newRow("largest + 1, in any order") << QStringList{u"0"_qs, u"5"_qs, u"2"_qs} << 6;
    QTest::newRow("all \"-\"") << QStringList{u"-"_qs, u"-"_qs} << 0;
    QTest::newRow("not all digits counts -1") << QStringList{u"3"_qs, u"12a"_qs, u"-4"_qs} << 4;
}

void TestRstFile::getNewId()
{
    QFETCH(QStringList, ids);
    QFETCH(int, expected);
    CFileRST result;
    for (const QString &id : ids)
        QVERIFY(result.UserInfo()->AddRow(QStringList{id} + QStringList(8, u"-"_qs)) >= 0);
    QCOMPARE(result.GetNewID(result.UserInfo()), expected);
    QCOMPARE(result.GetNewID(nullptr), -1);
    QCOMPARE(result.GetNewID(result.PcHistory()), -1); // no ID column
}

QTEST_GUILESS_MAIN(TestRstFile)
#include "test_rst_file.moc"
