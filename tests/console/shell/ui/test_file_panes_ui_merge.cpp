#include "common/datafile/data_files.h"
#include "common/datafile/file_package.h"
#include "common/datafile/file_tls.h"
#include "common/platform/module_folder.h"
#include "console/shell/core/pane_merge.h"
#include "console/shell/core/process_runner.h"
#include "console/shell/ui/documents/console_document.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/main_frame.h"
#include "console/shell/ui/panes/file_view.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/merge_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A totals document that counts how often each path was opened.
class CountingDocument final : public ConsoleDocument
{
public:
    explicit CountingDocument(QMap<QString, int> &opens) : m_opens(opens) {}

    DocumentType Type() const override { return DocumentType::Tls; }
    QString Path() const override { return m_path; }
    QString Title() const override { return QFileInfo(m_path).fileName(); }
    bool IsModified() const override { return false; }
    bool Open(const QString &path, UserPrompt &) override
    {
        m_path = path;
        ++m_opens[path];
        return true;
    }
    QWidget *CreateView(QWidget *parent) override { return new QLabel(Title(), parent); }
    bool CanClose(UserPrompt &) override { return true; }

private:
    QMap<QString, int> &m_opens;
    QString m_path;
};

class NoProcesses final : public ProcessRunner
{
public:
    QString FindProgram(const QString &) const override { return {}; }
    ProcessOutcome Run(const QString &, const QStringList &) override { return {false, {}}; }
    ProcessOutcome StartDetached(const QString &, const QStringList &, const QString &) override
    {
        return {false, {}};
    }
};

QString checkOut(const QString &path)
{
    return CheckOutFolder() + path;
}

QStringList rows(const CFileView &pane)
{
    QStringList names;
    for (int row = 0; row < pane.List().ShownRowCount(); ++row)
        names << pane.List().GetItemText(row, 0);
    return names;
}

void writePackageFile()
{
    QVERIFY(WriteScrambledFixture(GetModuleFolder() + CFilePackage::kFileName, PackageListText({}, {})));
}

} // namespace

class TestFilePanesUiMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void withoutThePackageFile_data();
    void withoutThePackageFile();
    void cancelledChoiceThenASelectionMerge();
    void mergeAllOfAnEmptyFolderHasNothingToMerge();
    void threeInspectionsGiveALoadableTotalsFile();
    void totalsFileOpenAlreadyIsReloaded();
    void failedMergeOpensNothing();

private:
    CFileView &iptPane() const { return m_frame->Pane(PaneKind::Ipt); }
    void writeInspections();
    void selectIptRows(const QList<int> &shownRows);

    QTemporaryDir m_settings;
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
    ScriptedPrompt m_prompt;
    NoProcesses m_runner;
    QMap<QString, int> m_opens;
    std::unique_ptr<CMainFrame> m_frame;
};

void TestFilePanesUiMerge::initTestCase()
{
    QCoreApplication::setOrganizationName(u"QuillmarkTest"_s);
    QCoreApplication::setApplicationName(u"test_file_panes_ui_merge"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestFilePanesUiMerge::init()
{
    m_program.emplace();
    m_key.emplace();
    ReleaseDataFiles();
    for (const QString &folder : {u"IPT"_s, u"TLS"_s, u"RST"_s})
        QVERIFY(QDir().mkpath(checkOut(folder)));
    m_prompt = ScriptedPrompt();
    m_opens.clear();
    m_frame = std::make_unique<CMainFrame>(m_prompt, m_runner);
    m_frame->Documents().RegisterType(DocumentType::Tls,
                                      [this] { return std::make_unique<CountingDocument>(m_opens); });
}

void TestFilePanesUiMerge::cleanup()
{
    m_frame.reset();
    ReleaseDataFiles();
    m_key.reset();
    m_program.reset();
}

void TestFilePanesUiMerge::writeInspections()
{
    for (const InspectionFixture &pc : ThreeInspections())
        QVERIFY(WriteInspectionFile(checkOut(u"IPT/"_s + pc.name), pc));
    iptPane().Refresh();
}

void TestFilePanesUiMerge::selectIptRows(const QList<int> &shownRows)
{
    CQmkListCtrl &list = iptPane().List();
    list.clearSelection();
    for (const int row : shownRows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    iptPane().UpdateCommandStates();
}

void TestFilePanesUiMerge::withoutThePackageFile_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("Yes stops before the file choice") << true;
    QTest::newRow("No merges without packages") << false;
}

void TestFilePanesUiMerge::withoutThePackageFile()
{
    QFETCH(bool, stop);
    writeInspections();
    const QString totals = checkOut(u"TLS/all.tls"_s);
    m_prompt.answers = {stop};
    m_prompt.chosenFiles = {totals};

    iptPane().Command(kMergeAllCommand)->trigger();
    QCOMPARE(m_prompt.questions, QStringList{kNoPackageFileQuestion});
    QCOMPARE(m_prompt.choices.size(), stop ? 0 : 1);
    QCOMPARE(QFileInfo::exists(totals), !stop);
    QCOMPARE(m_frame->Documents().IsOpen(totals), !stop);
}

void TestFilePanesUiMerge::cancelledChoiceThenASelectionMerge()
{
    writePackageFile();
    writeInspections();
    iptPane().Command(kMergeAllCommand)->trigger(); // the file choice is cancelled
    QCOMPARE(m_prompt.choices.size(), 1);
    QVERIFY(QDir(checkOut(u"TLS"_s)).isEmpty());

    const QString totals = checkOut(u"TLS/one.tls"_s);
    m_prompt.chosenFiles = {totals};
    selectIptRows({1});
    iptPane().Command(kMergeCommand)->trigger();
    CFileTLS written;
    QVERIFY(written.Open(totals, true));
    QCOMPARE(written.UserInfo()->GetRowCount(), 1); // the selection, not every file
    QCOMPARE(m_prompt.messages, QStringList());
}

void TestFilePanesUiMerge::mergeAllOfAnEmptyFolderHasNothingToMerge()
{
    writePackageFile();
    m_prompt.chosenFiles = {checkOut(u"TLS/empty.tls"_s)};
    iptPane().Command(kMergeAllCommand)->trigger();
    QCOMPARE(m_prompt.choices.size(), 1);
    QCOMPARE(m_prompt.messages, QStringList{kNothingToMergeMessage});
    QVERIFY(!QFileInfo::exists(checkOut(u"TLS/empty.tls"_s)));
    QVERIFY(m_frame->Documents().Documents().isEmpty());
}

void TestFilePanesUiMerge::threeInspectionsGiveALoadableTotalsFile()
{
    writePackageFile();
    writeInspections();
    const QString totals = checkOut(u"TLS/three.tls"_s);
    m_prompt.chosenFiles = {totals};
    selectIptRows({0, 1, 2});
    iptPane().Command(kMergeCommand)->trigger();

    QVERIFY(m_prompt.choices.first().start.startsWith(checkOut(u"TLS/"_s)));
    CFileTLS written;
    QVERIFY(written.Open(totals, true));
    QCOMPARE(written.UserInfo()->GetRowCount(), 3);
    QCOMPARE(written.SwList()->GetRowCount(), 5);
    QCOMPARE(m_opens.value(totals), 1);
    QCOMPARE(rows(m_frame->Pane(PaneKind::Tls)), QStringList{u"three.tls"_s});
    QCOMPARE(m_prompt.messages, QStringList());
}

void TestFilePanesUiMerge::totalsFileOpenAlreadyIsReloaded()
{
    writePackageFile();
    writeInspections();
    const QString totals = checkOut(u"TLS/again.tls"_s);
    m_prompt.chosenFiles = {totals, totals};
    iptPane().Command(kMergeAllCommand)->trigger();
    const QPointer<ConsoleDocument> first = m_frame->Documents().Documents().value(0);
    QVERIFY(first);

    iptPane().Command(kMergeAllCommand)->trigger();
    QCOMPARE(m_opens.value(totals), 2);
    QCOMPARE(m_frame->Documents().Documents().size(), 1);
    QTRY_VERIFY(!first); // the old document went; the reloaded one reads the file written anew
}

void TestFilePanesUiMerge::failedMergeOpensNothing()
{
    writePackageFile();
    writeInspections();
    QStringList merged;
    m_frame->SetMergeRunner([&merged](const QStringList &names, const QString &) {
        merged = names;
        return false;
    });
    m_prompt.chosenFiles = {checkOut(u"TLS/failed.tls"_s)};
    iptPane().Command(kMergeAllCommand)->trigger();
    QCOMPARE(merged, (QStringList{u"pc-a.ipt"_s, u"pc-b.ipt"_s, u"pc-c.ipt"_s}));
    QVERIFY(m_frame->Documents().Documents().isEmpty());
    QVERIFY(m_opens.isEmpty());
}

QTEST_MAIN(TestFilePanesUiMerge)
#include "test_file_panes_ui_merge.moc"
