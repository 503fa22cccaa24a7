#include "common/datafile/file_ipt.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_rst.h"
#include "common/platform/file_system.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/rst_views.h"

#include <QFile>
#include <QTest>

#include <memory>

using RstFixture::Inspection;

namespace {

QString folder(const char16_t *name)
{
    QString path = CheckOutSubfolder(QString::fromUtf16(name));
    CreateFolder(path);
    return path;
}

const QString kPackageText = u"#HEADER_START\n2024-06-01\n#HEADER_END\n"
                             "#PACKAGE_START\n9001\tHanbit\tHanbit Office\t700000\t1\t40;12;\n#PACKAGE_END\n"
                             "#SUB_START\n9001\t12;40;\tPro\t650000\n#SUB_END\n"_qs;

} // namespace

class TestRstAddIpt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void countsAfterEachAddedFile_data();
    void countsAfterEachAddedFile();
    void newRowsOfAnInspection();
    void matchingByDisplayNames_data();
    void matchingByDisplayNames();
    void failingFileAsksWhetherToStop_data();
    void failingFileAsksWhetherToStop();
    void failuresAnsweredNoThenYes();
    void inspectionFilesAreOnlyRead();
    void packagesFoldIntoResultRows();
    void inspectionWithoutPcCannotBeAdded();

private:
    QString writeInspection(const QString &name, const QString &text);

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<CFileRST> m_result;
};

void TestRstAddIpt::init()
{
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    for (Inspection inspection : {RstFixture::kBrandPcA, RstFixture::kBrandPcB, RstFixture::kAssembled})
        writeInspection(RstFixture::InspectionFileName(inspection), RstFixture::InspectionText(inspection));
    const QString path = folder(kRstFolder) + u"own.rst"_qs;
    QVERIFY(WriteScrambledFixture(path, RstFixture::ResultText()));
    m_result = std::make_unique<CFileRST>();
    QVERIFY(m_result->Open(path, true));
}

void TestRstAddIpt::cleanup()
{
    m_result.reset();
    m_key.reset();
    m_program.reset();
}

QString TestRstAddIpt::writeInspection(const QString &name, const QString &text)
{
    return WriteCheckOutFixture(kIptFolder, name, text);
}

void TestRstAddIpt::countsAfterEachAddedFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("history");

    const QString a = RstFixture::InspectionFileName(RstFixture::kBrandPcA);
    const QString b = RstFixture::InspectionFileName(RstFixture::kBrandPcB);
    const QString c = RstFixture::InspectionFileName(RstFixture::kAssembled);
    // Programs 0-3 are the result's; 4 and 5 are created in the order of the sorted findings.
    QTest::newRow("brand-name PC: its new OS row starts licensed")
        << QStringList{a} << RstFixture::Words("0:3:2 1:3:1 2:3:2 3:1:0 4:1:1") << 4 << 11;
    QTest::newRow("second brand-name PC with the OS: one more licence")
        << QStringList{a, b} << RstFixture::Words("0:3:2 1:3:1 2:3:2 3:2:0 4:2:2") << 5 << 13;
    QTest::newRow("assembled PC with the OS: no licence")
        << QStringList{a, b, c} << RstFixture::Words("0:3:2 1:4:1 2:3:2 3:2:0 4:3:2 5:1:0") << 6 << 16;
    QTest::newRow("assembled PC alone: OS row without licence")
        << QStringList{c} << RstFixture::Words("0:3:2 1:3:1 2:2:2 3:1:0 4:1:0 5:1:0") << 4 << 11;
}

void TestRstAddIpt::countsAfterEachAddedFile()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, programs);
    QFETCH(int, users);
    QFETCH(int, history);
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->AddIPTs(files, nullptr, prompt));
    QCOMPARE(RstFixture::ProgramCounts(*m_result), programs);
    QCOMPARE(m_result->UserInfo()->GetRowCount(), users);
    QCOMPARE(m_result->PcHistory()->GetRowCount(), history);
    QCOMPARE(prompt.Shown(), QStringList());
}

void TestRstAddIpt::newRowsOfAnInspection()
{
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->AddIPTs({RstFixture::InspectionFileName(RstFixture::kBrandPcA)}, nullptr, prompt));
    QCOMPARE(m_result->UserInfo()->GetRowText(3),
             u"3\t영업팀\tSALES-01\t최지우\tIntel\tWindows 11 Pro\t0\t10.0.0.31\ti7-12700"_qs);
    QCOMPARE(m_result->SwList()->GetRowText(4),
             u"4\t1\t101\tMicrosoft\tWindows 11 Pro\t1000\t1\tOS\t1\t-\t-\t-\t1"_qs);
    // Findings are taken sorted by company: Bluefin, Hanbit, then the OS.
    QCOMPARE(m_result->PcHistory()->GetRowText(8),
             u"3\t2\tbpdf.exe\tC:\\Apps\\Bluefin\t2024-01-02\tSN-bpdf.exe\t2024-01-03"_qs);
    QCOMPARE(m_result->PcHistory()->GetRowText(9),
             u"3\t1\thword.exe\tC:\\Apps\\Hanbit\t2024-01-02\tSN-hword.exe\t2024-01-03"_qs);
    QCOMPARE(m_result->PcHistory()->GetRowText(10),
             u"3\t4\tntoskrnl.exe\tC:\\Apps\\Microsoft\t2024-01-02\tSN-ntoskrnl.exe\t2024-01-03"_qs);
}

void TestRstAddIpt::matchingByDisplayNames_data()
{
    QTest::addColumn<QString>("gubun");
    QTest::addColumn<QString>("company"); // display company; the raw one is "Other"
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("counted"); // "ID:INSTALL_CNT:RIGHT_CNT" of the program counted

    QTest::newRow("product in other case")
        << u"1"_qs << u"Hanbit"_qs << u"HANBIT WORD 2022"_qs << u"1:3:1"_qs;
    QTest::newRow("both names in other case")
        << u"1"_qs << u"HANBIT"_qs << u"hanbit word 2022"_qs << u"1:3:1"_qs;
    QTest::newRow("same names, other GUBUN: new row")
        << u"2"_qs << u"Hanbit"_qs << u"Hanbit Word 2022"_qs << u"4:1:0"_qs;
    QTest::newRow("another product: new row")
        << u"1"_qs << u"Hanbit"_qs << u"Hanbit Word 2024"_qs << u"4:1:0"_qs;
}

void TestRstAddIpt::matchingByDisplayNames()
{
    QFETCH(QString, gubun);
    QFETCH(QString, company);
    QFETCH(QString, product);
    QFETCH(QString, counted);
    QStringList finding = RstFixture::Finding(gubun, u"40"_qs, company, product, u"-"_qs, u"hword.exe"_qs);
    finding[2] = u"Other"_qs;
    finding[3] = u"Other"_qs;
    const QString path =
        writeInspection(u"one.ipt"_qs, RstFixture::InspectionWith(QStringList(8, u"-"_qs), {finding}));
    CFileIPT ipt;
    QVERIFY(ipt.Open(path, true, CFileFramework::Access::ReadOnly));
    QVERIFY(m_result->AddIPT(&ipt));
    QVERIFY2(RstFixture::ProgramCounts(*m_result).contains(counted),
             qPrintable(RstFixture::ProgramCounts(*m_result).join(u' ')));
    QCOMPARE(m_result->SwList()->GetRowCount(), counted.startsWith(u"4:"_qs) ? 5 : 4);
}

void TestRstAddIpt::failingFileAsksWhetherToStop_data()
{
    QTest::addColumn<QString>("failing"); // text of the failing file; null: no such file
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("users");

    const QString damaged = u"#HEADER_START\n#HEADER_END\n"_qs;
    const QString withoutPc = u"#HEADER_START\n#HEADER_END\n#USERINFO_START\n#USERINFO_END\n"
                              "#SWLIST_START\n#SWLIST_END\n"_qs;
    QTest::newRow("missing, No: goes on") << QString() << false << true << 5;
    QTest::newRow("missing, Yes: stops, the first file stays added") << QString() << true << false << 4;
    QTest::newRow("damaged, No: goes on") << damaged << false << true << 5;
    QTest::newRow("no PC row, Yes: stops") << withoutPc << true << false << 4;
}

void TestRstAddIpt::failingFileAsksWhetherToStop()
{
    QFETCH(QString, failing);
    QFETCH(bool, stop);
    QFETCH(bool, result);
    QFETCH(int, users);
    if (!failing.isNull())
        QVERIFY(!writeInspection(u"failing.ipt"_qs, failing).isEmpty());
    ScriptedMergePrompt prompt({stop});
    QCOMPARE(m_result->AddIPTs({RstFixture::InspectionFileName(RstFixture::kBrandPcA), u"failing.ipt"_qs,
                                RstFixture::InspectionFileName(RstFixture::kBrandPcB)},
                               nullptr, prompt),
             result);
    QCOMPARE(prompt.Shown(), QStringList{u"failing.ipt 파일을 취합할 수 없습니다. 중지하시겠습니까?"_qs});
    QCOMPARE(m_result->UserInfo()->GetRowCount(), users);
}

void TestRstAddIpt::failuresAnsweredNoThenYes()
{
    ScriptedMergePrompt prompt({false, true});
    QVERIFY(!m_result->AddIPTs({RstFixture::InspectionFileName(RstFixture::kBrandPcA), u"gone-1.ipt"_qs,
                                RstFixture::InspectionFileName(RstFixture::kBrandPcB), u"gone-2.ipt"_qs,
                                RstFixture::InspectionFileName(RstFixture::kAssembled)},
                               nullptr, prompt));
    QCOMPARE(prompt.Shown(), QStringList({u"gone-1.ipt 파일을 취합할 수 없습니다. 중지하시겠습니까?"_qs,
                                          u"gone-2.ipt 파일을 취합할 수 없습니다. 중지하시겠습니까?"_qs}));
    QCOMPARE(RstFixture::ProgramCounts(*m_result),
             RstFixture::Words("0:3:2 1:3:1 2:3:2 3:2:0 4:2:2")); // as after the first two files
    QCOMPARE(m_result->UserInfo()->GetRowCount(), 5);
}

void TestRstAddIpt::inspectionFilesAreOnlyRead()
{
    const QString path = folder(kIptFolder) + RstFixture::InspectionFileName(RstFixture::kBrandPcA);
    const QByteArray before = ReadFileBytes(path);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->AddIPTs({RstFixture::InspectionFileName(RstFixture::kBrandPcA)}, nullptr, prompt));
    QCOMPARE(m_result->UserInfo()->GetRowCount(), 4);
    QCOMPARE(ReadFileBytes(path), before); // its findings were sorted in memory only
}

void TestRstAddIpt::packagesFoldIntoResultRows()
{
    const QString packagePath = m_program->path() + CFilePackage::kFileName;
    QVERIFY(WriteScrambledFixture(packagePath, kPackageText));
    CFilePackage packages;
    QVERIFY(packages.Load(packagePath));
    ScriptedMergePrompt prompt;
    QVERIFY(m_result->AddIPTs({RstFixture::InspectionFileName(RstFixture::kBrandPcA)}, &packages, prompt));
    QCOMPARE(m_result->PackageFile(), &packages);
    // Hanbit Word (40) and Bluefin PDF (12) of the PC become one package row; the result's own rows stay.
    QCOMPARE(RstFixture::ProgramCounts(*m_result), RstFixture::Words("0:3:2 1:2:1 2:2:2 3:1:0 4:1:0 5:1:1"));
    QCOMPARE(m_result->SwList()->GetRowText(4),
             u"4\t0\t9001\tHanbit\tHanbit Office(Pro)\t650000\t1\t-\t1\t-\t-\t-\t0"_qs);
    QCOMPARE(m_result->PcHistory()->GetRowText(8),
             u"3\t4\thword.exe;bpdf.exe;\tC:\\Apps\\Hanbit;C:\\Apps\\Bluefin;\t2024-01-02;2024-01-02;\t"
             "SN-hword.exe;SN-bpdf.exe;\t2024-01-03;2024-01-03;"_qs);
}

void TestRstAddIpt::inspectionWithoutPcCannotBeAdded()
{
    QVERIFY(!m_result->AddIPT(nullptr));
    CFileIPT empty;
    QVERIFY(!m_result->AddIPT(&empty));
    QCOMPARE(m_result->UserInfo()->GetRowCount(), 3);
    QCOMPARE(m_result->PcHistory()->GetRowCount(), 8);
}

QTEST_GUILESS_MAIN(TestRstAddIpt)
#include "test_rst_add_ipt.moc"
