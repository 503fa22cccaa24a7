// Writing the usage reports as files in the RST folder: created when missing, code page 949,
// replaced whole, and "" when the file cannot be written.

#include "common/datafile/file_rst.h"
#include "common/platform/module_folder.h"
#include "common/report/cp949_html.h"
#include "common/report/pc_report.h"
#include "common/report/report_writer.h"
#include "common/report/sw_report.h"
#include "tests/support/data_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Chooses the report in the helpers and the data rows, so that both writers go through the same
// tests.
enum class Report { Sw, Pc };

// The path ends with a separator: callers append a file name directly or chop one character off.
// Asking for it does not create the folder, which writesIntoTheCreatedRstFolder relies on.
QString rstFolder()
{
    return CheckOutSubfolder(QString::fromUtf16(kRstFolder));
}

QString fileNameOf(Report report)
{
    return QString::fromUtf16(report == Report::Sw ? kSwReportFileName : kPcReportFileName);
}

// Must use the same default columns as expectedBytes, or the comparison of the two fails.
QString writeReport(Report report, const CFileRST &result)
{
    return report == Report::Sw ? WriteSwReport(result, SwReportColumns{}, rstFolder())
                                : WritePcReport(result, PcReportColumns{}, rstFolder());
}

// The expectation comes from the builders and the encoder themselves, so these tests check how a
// page is stored and not what it says.
QByteArray expectedBytes(Report report, const CFileRST &result)
{
    return ToCp949Html(report == Report::Sw ? BuildSwReport(result, SwReportColumns{})
                                            : BuildPcReport(result, PcReportColumns{}));
}

// A result of one PC with one program whose maker holds a character that code page 949 lacks.
bool fillResult(CFileRST &result)
{
    return result.UserInfo()->AddRow({u"0"_s, u"총무팀"_s, u"GA-01"_s, u"김똠"_s, u"Intel"_s,
                                      u"Windows 10 Pro"_s, u"0"_s, u"10.0.0.1"_s, u"i5"_s})
               >= 0
           && result.SwList()->AddRow({u"0"_s, u"1"_s, u"77"_s, u"Smile 😀 Soft"_s, u"Smile Draw"_s, u"1000"_s,
                                       u"1"_s, u"-"_s, u"0"_s, u"-"_s, u"-"_s, u"-"_s, u"0"_s})
                  >= 0
           && result.PcHistory()->AddRow(
                  {u"0"_s, u"0"_s, u"draw.exe"_s, u"C:\\Smile"_s, u"2024-01-02"_s, u"-"_s, u"2024-01-03"_s})
                  >= 0;
}

// Opening with WriteOnly empties an existing file, and comparing the count catches a partial
// write. QFile creates no folders, so the parent must exist before the call.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Needed for Report to serve as a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Report)

class TestReportWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesIntoTheCreatedRstFolder_data();
    void writesIntoTheCreatedRstFolder();
    void replacesTheOldReportWhole_data();
    void replacesTheOldReportWhole();
    void unwritableReportGivesEmptyPath_data();
    void unwritableReportGivesEmptyPath();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void bothReports();
};

// Fills the table of the _data slot that calls it.
void TestReportWriter::bothReports()
{
    QTest::addColumn<Report>("report");
    QTest::newRow("SW report") << Report::Sw;
    QTest::newRow("PC report") << Report::Pc;
}

void TestReportWriter::writesIntoTheCreatedRstFolder_data()
{
    bothReports();
}

void TestReportWriter::writesIntoTheCreatedRstFolder()
{
    QFETCH(Report, report);
    const ScopedProgramFolder program;
    CFileRST result;
    QVERIFY(fillResult(result));
    // Makes sure that the folder is missing beforehand; otherwise the test would not show that the
    // writer creates it.
    QVERIFY(!QDir(rstFolder()).exists());

    const QString path = writeReport(report, result);

    QCOMPARE(path, rstFolder() + fileNameOf(report));
    QCOMPARE(ReadFileBytes(path), expectedBytes(report, result));
    // Independent of expectedBytes: the emoji in the maker's name must arrive in the file as its
    // numeric reference.
    QVERIFY(ReadFileBytes(path).contains("&#128512;"));
}

void TestReportWriter::replacesTheOldReportWhole_data()
{
    bothReports();
}

void TestReportWriter::replacesTheOldReportWhole()
{
    QFETCH(Report, report);
    const ScopedProgramFolder program;
    QVERIFY(QDir().mkpath(rstFolder()));
    const QString path = rstFolder() + fileNameOf(report);
    // If the page is shorter than these 100,000 bytes, writing over the file without emptying it
    // would leave a tail of "x" and fail the comparison.
    QVERIFY(writeFile(path, QByteArray(100000, 'x')));
    CFileRST result;
    QVERIFY(fillResult(result));

    QCOMPARE(writeReport(report, result), path);

    QCOMPARE(ReadFileBytes(path), expectedBytes(report, result));
    // The report must be the sole file left, hidden ones included, so a temporary or backup file
    // would be noticed.
    QCOMPARE(QDir(rstFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{fileNameOf(report)});
}

void TestReportWriter::unwritableReportGivesEmptyPath_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<bool>("folderIsAFile");

    QTest::newRow("SW report, RST is a file") << Report::Sw << true;
    QTest::newRow("SW report, its name taken by a folder") << Report::Sw << false;
    QTest::newRow("PC report, RST is a file") << Report::Pc << true;
    QTest::newRow("PC report, its name taken by a folder") << Report::Pc << false;
}

void TestReportWriter::unwritableReportGivesEmptyPath()
{
    QFETCH(Report, report);
    QFETCH(bool, folderIsAFile);
    const ScopedProgramFolder program;
    // A file's path cannot end with a separator, so it is chopped off to put a file exactly where
    // the RST folder belongs.
    const QString blocker = folderIsAFile ? rstFolder().chopped(1) : rstFolder() + fileNameOf(report);
    // For a blocking file just its parent folder is made. Otherwise the report's own path becomes
    // a folder, and RST is created on the way.
    QVERIFY(QDir().mkpath(folderIsAFile ? CheckOutFolder() : blocker));
    if (folderIsAFile)
        QVERIFY(writeFile(blocker, "not a folder"));
    CFileRST result;
    QVERIFY(fillResult(result));

    // QString compares null and empty as equal, so either form of an empty path passes.
    QCOMPARE(writeReport(report, result), QString());

    // The failed write must not clear the way for itself: a folder in the report's place has to be
    // there still, and a file in the place of RST must not have become a folder.
    QCOMPARE(QFileInfo(blocker).isDir(), !folderIsAFile);
}

QTEST_GUILESS_MAIN(TestReportWriter)
#include "test_report_writer.moc"
