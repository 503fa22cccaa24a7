// The file step of "점검결과추가": chosen inspection files move from a waiting folder (TMP_IPT) into
// the inspection folder (IPT) under their own names, never replacing a file there, never leaving a
// half-copied file or losing a chosen one. Folders are built in a temporary folder per test.

#include "common/datafile/file_rst.h"
#include "common/datafile/merge_prompt.h"
#include "common/platform/module_folder.h"
#include "console/documents/core/inspection_import.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Answers No to every question: adding goes on.
class GoOnPrompt final : public MergePrompt
{
public:
    bool StopAfterAddFailure(const QString &) override { return false; }
    bool StopAfterMergeFailure(const QString &) override { return false; }
    void ShowTlsCreateFailure(const QString &) override {}
};

} // namespace

class TestInspectionImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void movesNewFiles();
    void takenNameIsSkipped_data();
    void takenNameIsSkipped();
    void failedCopyLeavesNothing();
    void unusableFolder();
    void sourceThatCannotBeRemoved();
    void movedFilesAreAdded();

private:
    QString waiting(const QString &name) const { return m_waiting + name; }
    QString ipt(const QString &name) const { return m_ipt + name; }

    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<ScopedProgramFolder> m_program;
    QString m_waiting;
    QString m_ipt;
};

void TestInspectionImport::init()
{
    m_key = std::make_unique<ScopedDataFileKey>();
    m_program = std::make_unique<ScopedProgramFolder>();
    m_waiting = CheckOutSubfolder(QString::fromUtf16(kTmpIptFolder));
    m_ipt = CheckOutSubfolder(QString::fromUtf16(kIptFolder));
    QVERIFY(QDir().mkpath(m_waiting));
}

void TestInspectionImport::cleanup()
{
    m_program.reset();
    m_key.reset();
}

void TestInspectionImport::movesNewFiles()
{
    QVERIFY(writeFile(waiting(u"a.ipt"_s), "first"));
    QVERIFY(writeFile(waiting(u"b.ipt"_s), "second"));
    const InspectionImport import = ImportInspectionFiles({waiting(u"b.ipt"_s), waiting(u"a.ipt"_s)}, m_ipt);
    QCOMPARE(import.paths, (QStringList{ipt(u"b.ipt"_s), ipt(u"a.ipt"_s)}));
    QCOMPARE(import.Names(), (QStringList{u"b.ipt"_s, u"a.ipt"_s}));
    QVERIFY(import.skipped.isEmpty() && import.sourcesLeft.isEmpty() && import.failures.empty());
    QCOMPARE(ReadFileBytes(ipt(u"a.ipt"_s)), "first");
    QCOMPARE(ReadFileBytes(ipt(u"b.ipt"_s)), "second");
    QCOMPARE(filesIn(m_ipt), (QStringList{u"a.ipt"_s, u"b.ipt"_s}));
    QVERIFY(filesIn(m_waiting).isEmpty());
}

void TestInspectionImport::takenNameIsSkipped_data()
{
    QTest::addColumn<bool>("chosenInIpt");
    QTest::newRow("a waiting file whose name the IPT folder holds") << false;
    QTest::newRow("a file chosen in the IPT folder itself") << true;
}

void TestInspectionImport::takenNameIsSkipped()
{
    QFETCH(bool, chosenInIpt);
    QVERIFY(QDir().mkpath(m_ipt));
    QVERIFY(writeFile(ipt(u"a.ipt"_s), "kept"));
    QVERIFY(writeFile(waiting(u"a.ipt"_s), "waiting"));
    const QString chosen = chosenInIpt ? ipt(u"a.ipt"_s) : waiting(u"a.ipt"_s);
    const InspectionImport import = ImportInspectionFiles({chosen}, m_ipt);
    QVERIFY(import.paths.isEmpty() && import.failures.empty());
    QCOMPARE(import.skipped, QStringList{chosen});
    QCOMPARE(ReadFileBytes(ipt(u"a.ipt"_s)), "kept");
    QCOMPARE(ReadFileBytes(waiting(u"a.ipt"_s)), "waiting");
    QCOMPARE(filesIn(m_ipt), QStringList{u"a.ipt"_s});
}

void TestInspectionImport::failedCopyLeavesNothing()
{
    QVERIFY(writeFile(waiting(u"good.ipt"_s), "good"));
    const QString missing = waiting(u"missing.ipt"_s);
    const QString folder = m_waiting + u"folder.ipt"_s;
    QVERIFY(QDir().mkpath(folder));
    const InspectionImport import = ImportInspectionFiles({missing, folder, waiting(u"good.ipt"_s)}, m_ipt);
    QCOMPARE(import.paths, QStringList{ipt(u"good.ipt"_s)});
    QCOMPARE(import.failures.size(), size_t{2});
    QCOMPARE(import.failures[0].source, missing);
    QCOMPARE(import.failures[1].source, folder);
    QVERIFY(!import.failures[0].reason.isEmpty());
    QCOMPARE(filesIn(m_ipt), QStringList{u"good.ipt"_s});
    QVERIFY(QDir(folder).exists());
}

void TestInspectionImport::unusableFolder()
{
    QVERIFY(writeFile(waiting(u"a.ipt"_s), "a"));
    QVERIFY(writeFile(m_ipt.chopped(1), "a file where the folder should be"));
    const InspectionImport import = ImportInspectionFiles({waiting(u"a.ipt"_s)}, m_ipt);
    QVERIFY(import.paths.isEmpty());
    QCOMPARE(import.failures.size(), size_t{1});
    QCOMPARE(ReadFileBytes(waiting(u"a.ipt"_s)), "a");
}

void TestInspectionImport::sourceThatCannotBeRemoved()
{
    if (geteuid() == 0)
        QSKIP("root removes files from a read-only folder");
    QVERIFY(writeFile(waiting(u"a.ipt"_s), "a"));
    QFile::Permissions permissions = QFile::permissions(m_waiting);
    QVERIFY(QFile::setPermissions(m_waiting, QFile::ReadOwner | QFile::ExeOwner));
    const InspectionImport import = ImportInspectionFiles({waiting(u"a.ipt"_s)}, m_ipt);
    QVERIFY(QFile::setPermissions(m_waiting, permissions));
    QCOMPARE(import.paths, QStringList{ipt(u"a.ipt"_s)});
    QCOMPARE(import.sourcesLeft, QStringList{waiting(u"a.ipt"_s)});
    QCOMPARE(ReadFileBytes(ipt(u"a.ipt"_s)), "a");
    QCOMPARE(ReadFileBytes(waiting(u"a.ipt"_s)), "a");
}

void TestInspectionImport::movedFilesAreAdded()
{
    const RstFixture::Inspection inspections[] = {RstFixture::kBrandPcA, RstFixture::kAssembled};
    QStringList chosen;
    for (const RstFixture::Inspection inspection : inspections) {
        chosen << waiting(RstFixture::InspectionFileName(inspection));
        QVERIFY(WriteScrambledFixture(chosen.last(), RstFixture::InspectionText(inspection)));
    }
    const InspectionImport import = ImportInspectionFiles(chosen, m_ipt);
    CFileRST result;
    GoOnPrompt prompt;
    QVERIFY(result.AddIPTs(import.Names(), nullptr, prompt));
    QCOMPARE(result.UserInfo()->GetRowCount(), 2);
    QCOMPARE(result.UserInfo()->GetValue(0, u"PC_NAME"_s), u"SALES-01"_s);
    QCOMPARE(result.UserInfo()->GetValue(1, u"PC_NAME"_s), u"DEV-02"_s);
}

QTEST_GUILESS_MAIN(TestInspectionImport)
#include "test_inspection_import.moc"
