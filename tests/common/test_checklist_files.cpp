#include "common/datafile/file_package.h"
#include "common/platform/debug_log.h"
#include "tests/support/data_file_fixture.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Collects what DebugLog writes to stderr while it lives.
class CapturedTraces
{
public:
    CapturedTraces()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
        m_wasEnabled = IsDebugLogEnabled();
        SetDebugLogEnabled(true);
    }
    ~CapturedTraces() { restore(); }

    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
        SetDebugLogEnabled(m_wasEnabled);
    }

    QTemporaryFile m_file;
    int m_saved = -1;
    bool m_wasEnabled = false;
};

const QString kPackageText = QStringLiteral(
    "#HEADER_START\n2024-06-01\n#HEADER_END\n"
    "#PACKAGE_START\n"
    "9001\tBluefin Systems\tBluefin CAD Studio\t1500000\t1\t103;104;\n"
    "9002\tNorthwind Graphics\tNorthwind Creative Pack\t800000\t1\t102;105;\n"
    "9001\tDuplicate\tDuplicate Studio\t0\t1\t1;\n"
    "#PACKAGE_END\n"
    "#SUB_START\n"
    "9001\t103;104;\tStandard\t1500000\n"
    "9002\t102;\tPaint Edition\t500000\n"
    "9002\t102;105;\t-\t800000\n"
    "#SUB_END\n");

} // namespace

class TestChecklistFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void packageMaps();

private:
    QString writeFixture(const QString &name, const QString &text);

    std::unique_ptr<ScopedProgramFolder> m_program;
    std::unique_ptr<ScopedDataFileKey> m_key;
};

void TestChecklistFiles::init()
{
    m_key.reset();
    m_program.reset();
    m_program = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
}

QString TestChecklistFiles::writeFixture(const QString &name, const QString &text)
{
    const QString path = m_program->path() + name;
    if (!WriteScrambledFixture(path, text))
        qFatal("cannot write the fixture");
    return path;
}

void TestChecklistFiles::packageMaps()
{
    CFilePackage package;
    QVERIFY(package.Load(writeFixture(CFilePackage::kFileName, kPackageText)));
    QVERIFY(package.IsReadOnly());
    QCOMPARE(package.GetVersion(), u"2024-06-01"_qs);
    QCOMPARE(package.Package()->GetRowCount(), 3);
    QCOMPARE(package.FindRowByDbId(u"9002"_qs), 1);
    QCOMPARE(package.FindRowByDbId(u"9001"_qs), 0); // the first of two rows with one DB_ID
    QCOMPARE(package.FindRowByDbId(u"9003"_qs), -1);
    QCOMPARE(package.FindSubRows(u"9002"_qs), QList<int>({1, 2}));
    QCOMPARE(package.FindSubRows(u"9003"_qs), QList<int>());
    QVERIFY(package.HasProduct(u"bluefin cad STUDIO"_qs));
    QVERIFY(!package.HasProduct(u"Bluefin CAD"_qs));
}

QTEST_GUILESS_MAIN(TestChecklistFiles)
#include "test_checklist_files.moc"
