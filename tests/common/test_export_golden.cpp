// The spreadsheet export as written files, byte for byte, against the golden files in
// tests/data/export/ (code page 949). Set QMK_REGENERATE_EXPORTS=1 to rewrite them from the
// current builder; read them a tag a line before keeping them:
//   iconv -f cp949 -t utf-8 tests/data/export/sw_export.xls | sed 's/>/>\n/g'
//
// The result (RstFixture::ResultWith and rows added after loading):
//   PCs       0 총무팀 GA-01 김똠, brand-name, address "1.2.3.4<BR><html>"   (shown 1.2.3.4)
//             1 "R&D <개발>" DEV-01 이영희, assembled, address 10.0.0.7
//             2 영업팀 SALES-01 박민수, PC_KINDS "2", address "10.0.0.3<BR>AA-BB" (a line break)
//   programs  0 Microsoft Windows 10 Pro  SW_TYPE 0     ETC OS
//             1 Acme "<A&B>"              SW_TYPE 상용  ETC -
//             2 Northwind Viewer          SW_TYPE 3     no installation
//             3 "Smile 😀 Soft" Smile Draw SW_TYPE 4     ETC "무료 배포"   (😀 is not in code page 949)
//   history   (PC, program): (0,0) (1,1) (0,1) (2,0) (2,3) (1,0), an unknown PC 9 with program 1,
//             PC 1 with an unknown program 7.
// SW export: programs 1, 0, 2 in that order; PC export: PCs 0, 1, 2.

#include "common/datafile/file_rst.h"
#include "common/report/export_writer.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr char kRegenerateVariable[] = "QMK_REGENERATE_EXPORTS";
const QString kGoldenFolder = QStringLiteral(QMK_SOURCE_DIR "/tests/data/export/");
const QDateTime kExportTime({2025, 2, 1}, {9, 5, 3});

QStringList pc(const QString &id, const QString &group, const QString &name, const QString &user,
               const QString &kinds, const QString &ip)
{
    return {id, group, name, user, u"Intel"_s, u"Windows 10 Pro"_s, kinds, ip, u"i5-8500"_s};
}

QStringList program(const QString &id, const QString &company, const QString &product, const QString &etc,
                    const QString &swType)
{
    return {id,  u"1"_s, u"100"_s, company, product, u"1000"_s, u"1"_s,
            etc, swType, u"-"_s,   u"-"_s,  u"-"_s,  u"0"_s};
}

QStringList installation(const QString &user, const QString &sw, const QString &exe, const QString &serial)
{
    return {user, sw, exe, u"C:\\Apps\\"_s + exe, u"2024-01-02"_s, serial, u"2024-01-03"_s};
}

// The fixture above; rows that the scrambled text cannot carry (😀) or that a loader might refuse
// (unknown ids) are added after loading.
bool loadFixture(const QString &folder, CFileRST &result)
{
    const QList<QStringList> pcs = {
        pc(u"0"_s, u"총무팀"_s, u"GA-01"_s, u"김똠"_s, u"0"_s, u"1.2.3.4<BR><html>"_s),
        pc(u"1"_s, u"R&D <개발>"_s, u"DEV-01"_s, u"이영희"_s, u"1"_s, u"10.0.0.7"_s),
        pc(u"2"_s, u"영업팀"_s, u"SALES-01"_s, u"박민수"_s, u"2"_s, u"10.0.0.3<BR>AA-BB"_s),
    };
    const QList<QStringList> programs = {
        program(u"0"_s, u"Microsoft"_s, u"Windows 10 Pro"_s, u"OS"_s, u"0"_s),
        program(u"1"_s, u"Acme"_s, u"<A&B>"_s, u"-"_s, u"상용"_s),
        program(u"2"_s, u"Northwind"_s, u"Northwind Viewer"_s, u"-"_s, u"3"_s),
    };
    const QList<QStringList> history = {
        installation(u"0"_s, u"0"_s, u"ntoskrnl.exe"_s, u"-"_s),
        installation(u"1"_s, u"1"_s, u"ab.exe"_s, u"A&B-1"_s),
        installation(u"0"_s, u"1"_s, u"ab.exe"_s, u"<SN>"_s),
        installation(u"2"_s, u"0"_s, u"ntoskrnl.exe"_s, u"-"_s),
    };
    const QString path = QDir(folder).filePath(u"result.rst"_s);
    if (!WriteScrambledFixture(path, RstFixture::ResultWith(pcs, programs, history))
        || !result.Open(path, true))
        return false;
    const QList<QStringList> lateHistory = {
        installation(u"2"_s, u"3"_s, u"smile.exe"_s, u"-"_s),
        installation(u"1"_s, u"0"_s, u"ntoskrnl.exe"_s, u"-"_s),
        installation(u"9"_s, u"1"_s, u"ab.exe"_s, u"-"_s),
        installation(u"1"_s, u"7"_s, u"x.exe"_s, u"-"_s),
    };
    bool added =
        result.SwList()->AddRow(program(u"3"_s, u"Smile 😀 Soft"_s, u"Smile Draw"_s, u"무료 배포"_s, u"4"_s))
        >= 0;
    for (const QStringList &row : lateHistory)
        added = added && result.PcHistory()->AddRow(row) >= 0;
    return added;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExportGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void writtenExport_data();
    void writtenExport();
    void oneTableAlone();
    void unwritableFolder();

private:
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CFileRST> m_result;
};

void TestExportGolden::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_result = std::make_unique<CFileRST>();
    QVERIFY(loadFixture(m_dir->path(), *m_result));
}

void TestExportGolden::cleanup()
{
    m_result.reset();
    m_dir.reset();
    m_key.reset();
}

void TestExportGolden::writtenExport_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QList<QStringList>>("listRows");
    QTest::addColumn<int>("tables");

    QTest::newRow("SW export: <A&B>, the OS, a program without installations")
        << u"sw_export.xls"_s << QString::fromUtf16(kSwExportTitle) << QString::fromUtf16(kSwExportColumns)
        << QList<QStringList>{{u"002"_s, u"1"_s, u"-"_s, u"Acme"_s, u"<A&B>"_s},
                              {u"001"_s, u"1"_s, u"상용"_s, u"Microsoft"_s, u"Windows 10 Pro"_s},
                              {u"003"_s, u"1"_s, u"폰트"_s, u"Northwind"_s, u"Northwind Viewer"_s}}
        << 3;
    QTest::newRow("PC export: 김똠 with a web-page address, R&D <개발>, 😀 as a reference")
        << u"pc_export.xls"_s << QString::fromUtf16(kPcExportTitle) << QString::fromUtf16(kPcExportColumns)
        << QList<QStringList>{{u"001"_s, u"총무팀"_s, u"김똠"_s, u"GA-01"_s, u"1.2.3.4<BR><html>"_s},
                              {u"002"_s, u"R&D <개발>"_s, u"이영희"_s, u"DEV-01"_s, u"10.0.0.7"_s},
                              {u"003"_s, u"영업팀"_s, u"박민수"_s, u"SALES-01"_s, u"10.0.0.3<BR>AA-BB"_s}}
        << 3;
}

void TestExportGolden::writtenExport()
{
    QFETCH(QString, golden);
    QFETCH(QString, title);
    QFETCH(QString, columns);
    QFETCH(QList<QStringList>, listRows);
    QFETCH(int, tables);
    std::vector<ExportChoice> choices;
    for (const QStringList &cells : listRows)
        choices.push_back(ExportChoiceOf(ExportKindOf(columns), cells));
    const QTemporaryDir out;
    const QString written = WriteExport(*m_result, out.path(), title, columns, choices, kExportTime);
    QCOMPARE(written, ExportFilePath(out.path(), title, kExportTime));
    const QByteArray actual = readBytes(written);
    QCOMPARE(actual.count("<table border=1>"), tables);
    QVERIFY2(!actual.startsWith("\xEF\xBB\xBF"), "no byte-order mark");
    if (qEnvironmentVariableIntValue(kRegenerateVariable) == 1) {
        QFile file(kGoldenFolder + golden);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(actual) == actual.size());
        QSKIP(qPrintable(u"rewrote "_s + file.fileName()));
    }
    QCOMPARE(actual, readBytes(kGoldenFolder + golden));
}

void TestExportGolden::oneTableAlone()
{
    const QString columns = QString::fromUtf16(kSwExportColumns);
    const QString table = BuildExportTable(*m_result, 1, u"Acme <A&B>"_s, columns);
    const QString page =
        BuildExport(*m_result, QString::fromUtf16(kSwExportTitle), columns, {{1, u"Acme <A&B>"_s}});
    QVERIFY(page.endsWith(table));
    QVERIFY(table.startsWith(
        u"<br><table><tr><td colspan=10 align=left><bold>Acme &lt;A&amp;B&gt;</td></tr></table>\n\r"_s));
    QCOMPARE(BuildExportTable(*m_result, 99, u"x"_s, columns).count(u"<tr>"_s), 2);
}

void TestExportGolden::unwritableFolder()
{
    const QString missing = m_dir->filePath(u"missing"_s);
    const QString written = WriteExport(*m_result, missing, QString::fromUtf16(kPcExportTitle),
                                        QString::fromUtf16(kPcExportColumns), {{0, u"김똠"_s}}, kExportTime);
    QCOMPARE(written, QString());
    QVERIFY(!QDir(missing).exists());
}

QTEST_GUILESS_MAIN(TestExportGolden)
#include "test_export_golden.moc"
