// A day with the whole system, offscreen and on loopback: the agent inspects the two sample PCs and
// sends both inspection files with its own sender to the console's running file server; the console
// merges them into totals, makes and saves a result, the auditor completes the company form, and the
// two usage reports and the two spreadsheet exports are written. Every output file is held against
// the golden files of tests/data/end_to_end/ (QMK_WRITE_END_TO_END=1 rewrites them, see the README
// there), and the day is run twice in the same folders. Pictures of both programs go to the build
// folder.

#include "agent/app/ui/dialog/agent_dialog_ids.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/datafile/data_file_key.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_rst.h"
#include "common/datafile/file_tls.h"
#include "common/datafile/make_tls.h"
#include "common/datafile/result_from_totals.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/report/report_writer.h"
#include "common/settings/agent_settings.h"
#include "common/table/table.h"
#include "console/documents/core/corp_ids.h"
#include "console/documents/core/print_page_setup.h"
#include "console/documents/ui/print/print_dlg.h"
#include "console/documents/ui/print/print_ids.h"
#include "console/documents/ui/rst/corp_dlg.h"
#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/core/file_pane.h"
#include "console/shell/ui/app/quillmark_app.h"
#include "console/shell/ui/documents/document_registry.h"
#include "console/shell/ui/frame/frame_ids.h"
#include "console/shell/ui/frame/main_frame.h"
#include "console/shell/ui/panes/file_view.h"
#include "console/shell/ui/server/file_server.h"
#include "tests/console/documents/ui/pdf_printer_factory.h"
#include "tests/end_to_end/golden_files.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/app/korean_ui.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample/");
const QString kGoldenFolder = QStringLiteral(QMK_SOURCE_DIR "/tests/data/end_to_end/");
const QString kPictureFolder = QStringLiteral(QMK_BINARY_DIR "/");
const QString kSentStatus = u"점검 파일을 콘솔로 전송했습니다."_s;
const QString kTotalsName = u"day.tls"_s;
const QString kResultName = u"day.rst"_s;
const QDateTime kExportClock(QDate(2024, 6, 3), QTime(17, 30, 0));
constexpr int kTransferWaitMs = 30000;
// The column box "유형(비상용포함)" of the print dialog's SW report.
constexpr int kSwTypeColumnBox = 1;

// The fields of the output files that change from run to run, each replaced by a fixed text: the
// start time of an inspection, the dates of files (creation, last access: they follow the checkout
// of the sample PCs), and the network adapters of the host that the agent adds to PC_IP.
struct RunField
{
    QRegularExpression pattern;
    QString fixed;
};

const QList<RunField> &runToRunFields()
{
    static const QList<RunField> fields = {
        {QRegularExpression(u"\\b20\\d{6}_\\d{6}\\b"_s), u"20240603_090000"_s},
        {QRegularExpression(u"\\b(19|20)\\d{2}-\\d{2}-\\d{2}\\b"_s), u"2024-06-03"_s},
        {QRegularExpression(u"<BR>[0-9A-F]{2}(:[0-9A-F]{2}){5}(\\(사용중\\))?"_s), QString()},
    };
    return fields;
}

QString withFixedRunFields(const QString &text)
{
    QString fixed = text;
    for (const RunField &field : runToRunFields())
        fixed.replace(field.pattern, field.fixed);
    return fixed;
}

// One sample PC, what its user types in the agent's user dialog, and the golden file of its
// inspection.
struct SamplePc
{
    QString prefix;
    UserData user;
    bool hashCompare;
    QString goldenName;
};

UserData userOf(const QString &group, const QString &pcName, const QString &userName, const QString &filePart,
                int pcKind, const QString &address)
{
    UserData user;
    user.groupName = group;
    user.pcName = pcName;
    user.userName = userName;
    user.fileNamePart = filePart;
    user.pcKind = pcKind;
    user.internalIp = address;
    user.cpu = u"Sample CPU 3.0GHz"_s;
    return user;
}

const QList<SamplePc> &samplePcs()
{
    static const QList<SamplePc> pcs = {
        {u"pc"_s, userOf(u"총무팀"_s, u"GA-01"_s, u"홍길동"_s, u"pc1"_s, kPcKindAssembled, u"10.0.0.7"_s),
         false, u"pc1.ipt"_s},
        {u"pc2"_s, userOf(u"개발팀"_s, u"DEV-02"_s, u"이영희"_s, u"pc2"_s, kPcKindBrand, u"10.0.0.8"_s), true,
         u"pc2.ipt"_s},
    };
    return pcs;
}

// What the saved result counts, per program in the order it keeps them (by product): installations,
// licences and copies (installations less licences), and the PCs of the installations in history
// order. GA-01 (sample/pc) is assembled, DEV-02 (sample/pc2) brand-name, so only DEV-02's operating
// system is licensed. DEV-02's two Northwind members fold into their package's full edition, GA-01's
// one member into the Paint Edition; Orchid is on both PCs; DEV-02's Pebble Zip 1.5 is pz15.exe,
// known only by its SHA-1 to the user checklist. GA-01's App Paths entries of 가람 워드 and Pebble
// Zip name their programs by the version resource and count as programs of their own.
// clang-format off
const QStringList kExpectedCounts = {
    // program                                | installs | licences | copies | PCs
    u"Bluefin CAD 2024                        |    1     |    0     |   1    | GA-01"_s,
    u"Northwind Creative Pack                 |    1     |    0     |   1    | DEV-02"_s,
    u"Northwind Creative Pack(Paint Edition)  |    1     |    0     |   1    | GA-01"_s,
    u"Orchid Office Suite                     |    2     |    0     |   2    | DEV-02 GA-01"_s,
    u"Pebble Zip                              |    1     |    0     |   1    | GA-01"_s,
    u"Pebble Zip 1.5                          |    2     |    0     |   2    | DEV-02 GA-01"_s,
    u"Windows 10 Pro                          |    1     |    0     |   1    | GA-01"_s,
    u"Windows 11 Home                         |    1     |    1     |   0    | DEV-02"_s,
    u"가람 워드                               |    1     |    0     |   1    | GA-01"_s,
    u"가람 워드 3.2                           |    1     |    0     |   1    | GA-01"_s,
};
// clang-format on
constexpr int kExpectedPcs = 2;

// The output files of a day and their golden files, by the golden file's name.
struct Output
{
    QString path;
    QString goldenName;
    GoldenKind kind;
};

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool writeSetting(const char16_t *section, const char16_t *key, const QString &value)
{
    ProfileFile settings = QmkSettingFile();
    return settings.Write(QStringView(section), QStringView(key), value);
}

template <typename Widget> Widget *numbered(const QWidget &parent, int id)
{
    return parent.findChild<Widget *>(QString::number(id));
}

// Types text into edit a character at a time, as key presses carrying the character (Hangul too).
void typeText(QWidget &edit, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

bool savePicture(QWidget &window, const QString &name)
{
    return window.grab().save(kPictureFolder + name);
}

// Waits for the inspection worker and delivers what it posted.
void runToTheEnd()
{
    WaitForScanWorker();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The console program as it starts: its start-up in its own program folder, the result documents
// printing to PDF files, every modal dialog answered without being shown.
class Console
{
public:
    explicit Console(const QString &folder) : m_printers(folder), m_app({u"skip-auto-update"_s}, prompt)
    {
        m_app.SetLockFolder(folder);
        m_app.SetVersionCheck([] { return false; });
        m_app.SetDialogRunner([](QDialog &) { return int(QDialog::Accepted); });
        m_app.SetDocumentFactory(DocumentType::Rst, [this] { return newResult(); });
    }

    bool Start() { return m_app.InitInstance() == ConsoleStartResult::Started; }
    CMainFrame &Frame() const { return *m_app.MainFrame(); }
    PrinterFactory &Printers() { return m_printers; }

    // Answers yes: the licence question before the save of a result.
    ScriptedPrompt prompt{true};

private:
    std::unique_ptr<CRstDoc> newResult()
    {
        auto document = std::make_unique<CRstDoc>(prompt);
        document->OnNewDocument();
        document->SetRegistry(&Frame().Documents());
        document->SetPrintContext({[] { return DefaultPageSetup(); }, &m_printers, m_app.GetDialogRunner()});
        return document;
    }

    PdfPrinterFactory m_printers;
    CQuillmarkApp m_app;
};

// The PC_NAME of every PC by its ID.
QHash<QString, QString> pcNamesById(const CFileRST &result)
{
    QHash<QString, QString> names;
    for (int row = 0; row < result.UserInfo()->GetRowCount(); ++row)
        names.insert(result.UserInfo()->GetValue(row, u"ID"_s),
                     result.UserInfo()->GetValue(row, u"PC_NAME"_s));
    return names;
}

// The line of kExpectedCounts for the program of row, with single blanks.
QString countLine(const CFileRST &result, int row)
{
    const CTableMulti &programs = *result.SwList();
    const CTableMulti &history = *result.PcHistory();
    const QHash<QString, QString> pcNames = pcNamesById(result);
    QStringList pcs;
    for (int installation = 0; installation < history.GetRowCount(); ++installation)
        if (history.GetValue(installation, u"SW_ID"_s) == programs.GetValue(row, u"ID"_s))
            pcs << pcNames.value(history.GetValue(installation, u"USER_ID"_s));
    const int installs = programs.GetValue(row, u"INSTALL_CNT"_s).toInt();
    const int licences = programs.GetValue(row, u"RIGHT_CNT"_s).toInt();
    return u"%1 | %2 | %3 | %4 | %5"_s.arg(programs.GetValue(row, u"PRODUCT"_s))
        .arg(installs)
        .arg(licences)
        .arg(installs - licences)
        .arg(pcs.join(u' '));
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void aDayGivesTheGoldenFilesAndCounts();
    void aSecondDayInTheSameFoldersGivesTheSameFiles();

private:
    void prepareProgramFolder(const QString &folder);
    // The program folder of the program that runs the next steps; its data files are read afresh.
    void switchTo(const QTemporaryDir &program);
    void runDay();
    void inspectAndSend(const SamplePc &pc, bool takePicture);
    void mergeAndMakeResult();
    void completeResult(CRstView &view);
    void writeReportsAndExports(CRstDoc &document, CRstView &view);
    void drawConsole(const CRstDoc &document);
    void compareWithGoldenFiles();
    void checkCounts();

    QString consoleCheckOut(const char16_t *subfolder) const;
    QList<Output> outputs() const;

    QTemporaryDir m_agentFolder;
    QTemporaryDir m_consoleFolder;
    QTemporaryDir m_userSettings;
    QByteArray m_key;
    quint16 m_port = 0;
    std::unique_ptr<Console> m_console;
    QStringList m_sentIpts;
};

void TestEndToEnd::initTestCase()
{
    LoadKoreanUi();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
    m_key = ReadSampleDataFileKey(kSampleFolder);
    QVERIFY(!m_key.isEmpty());
    m_port = freeLoopbackPort();
    QVERIFY(m_port != 0);
    prepareProgramFolder(m_agentFolder.path());
    prepareProgramFolder(m_consoleFolder.path());
    switchTo(m_agentFolder);
    QVERIFY(writeSetting(kFileTransferSection, kTransferIpKey, u"127.0.0.1"_s));
    QVERIFY(writeSetting(kFileTransferSection, kTransferPortKey, QString::number(m_port)));
    switchTo(m_consoleFolder);
    QVERIFY(writeSetting(kFileTransferSection, kTransferPortKey, QString::number(m_port)));
    QVERIFY(QDir().mkpath(m_consoleFolder.filePath(u"exports"_s)));
}

void TestEndToEnd::cleanupTestCase()
{
    ReleaseDataFiles();
    SetTargetSystem(nullptr);
    ClearDataFileKey();
    SetModuleFolder(QString());
}

// The sample data files and settings: the samples' data-file key and transfer token.
void TestEndToEnd::prepareProgramFolder(const QString &folder)
{
    QVERIFY(CopySampleDataFiles(kSampleFolder, folder + u'/'));
    QFile::remove(folder + u"/QmkSetting.ini"_s);
    QVERIFY(QFile::copy(kSampleFolder + u"QmkSetting.ini"_s, folder + u"/QmkSetting.ini"_s));
    QVERIFY(QFile::setPermissions(folder + u"/QmkSetting.ini"_s, QFile::ReadOwner | QFile::WriteOwner));
}

void TestEndToEnd::switchTo(const QTemporaryDir &program)
{
    ReleaseDataFiles();
    SetModuleFolder(program.path());
    QVERIFY(LoadDataFileKey(QmkSettingFile()));
}

QString TestEndToEnd::consoleCheckOut(const char16_t *subfolder) const
{
    return m_consoleFolder.path() + u"/CheckOut/"_s + QString::fromUtf16(subfolder) + u'/';
}

void TestEndToEnd::aDayGivesTheGoldenFilesAndCounts()
{
    runDay();
    if (QTest::currentTestFailed())
        return;
    compareWithGoldenFiles();
    checkCounts();
}

// Nothing a day writes depends on what an earlier day left in the folders or in the process.
void TestEndToEnd::aSecondDayInTheSameFoldersGivesTheSameFiles()
{
    runDay();
    if (QTest::currentTestFailed())
        return;
    compareWithGoldenFiles();
}

void TestEndToEnd::runDay()
{
    switchTo(m_consoleFolder);
    m_console = std::make_unique<Console>(m_consoleFolder.path());
    QVERIFY(m_console->Start());
    CMainFrame &frame = m_console->Frame();
    frame.resize(1280, 800);
    frame.Command(kFileServerCommand)->trigger();
    QVERIFY2(frame.windowTitle().endsWith(CMainFrame::kServerRunningMark),
             qPrintable((m_console->prompt.messages + m_console->prompt.warnings).join(u'\n')));

    m_sentIpts.clear();
    for (const SamplePc &pc : samplePcs()) {
        inspectAndSend(pc, &pc == &samplePcs().last());
        if (QTest::currentTestFailed())
            return;
    }

    switchTo(m_consoleFolder);
    QTRY_COMPARE_WITH_TIMEOUT(frame.Pane(PaneKind::Ipt).List().RowCount(), 2, kTransferWaitMs);
    for (const QString &sent : m_sentIpts)
        QCOMPARE(ReadFileBytes(consoleCheckOut(kIptFolder) + QFileInfo(sent).fileName()),
                 ReadFileBytes(sent));
    mergeAndMakeResult();
    if (QTest::currentTestFailed())
        return;

    frame.Command(kFileServerCommand)->trigger();
    QVERIFY(!frame.windowTitle().endsWith(CMainFrame::kServerRunningMark));
    QCOMPARE(m_console->prompt.questions, QStringList{kRstLicenceQuestion});
    QCOMPARE(m_console->prompt.messages, (QStringList{kServerStartedMessage.arg(m_port), u"엑셀 저장완료"_s,
                                                      u"엑셀 저장완료"_s, kServerStoppedMessage}));
    m_console.reset();
}

// The agent program on one sample PC: its main dialog with the user data typed in, the inspection
// of the PC's drives, the save, and the send by the dialog's own sender.
void TestEndToEnd::inspectAndSend(const SamplePc &pc, bool takePicture)
{
    switchTo(m_agentFolder);
    QVERIFY(writeSetting(kSettingSection, kHashCompareKey, pc.hashCompare ? u"1"_s : u"0"_s));
    SetTargetSystem(WinePrefixSystem::Open(kSampleFolder + pc.prefix));
    QVERIFY(GetTargetSystem());

    ScriptedPrompt prompt;
    CQuillmarkAgentDlg dialog(nullptr, &prompt);
    dialog.SetDesktopOpener([](const QUrl &) { return true; });
    dialog.SetUserDataSource([&pc](const UserData &, const QStringList &drives) {
        UserData user = pc.user;
        user.drives = drives;
        return std::optional(user);
    });
    dialog.OnInitDialog();
    QCoreApplication::removePostedEvents(&dialog, kMsgStartupCheck);
    dialog.OnStartInspection();
    runToTheEnd();

    QTRY_COMPARE_WITH_TIMEOUT(numbered<QLabel>(dialog, 1014)->text(), kSentStatus, kTransferWaitMs);
    QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messages.join(u'\n')));
    m_sentIpts << dialog.IptPath();
    if (takePicture) {
        dialog.resize(1000, 640);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(savePicture(dialog, u"end_to_end_agent.png"_s));
    }
}

void TestEndToEnd::mergeAndMakeResult()
{
    const std::optional<QStringList> received = ListPaneFiles(FilePaneOf(PaneKind::Ipt));
    QVERIFY(received);
    QStringList names = *received;
    names.sort();
    const QString totalsPath = consoleCheckOut(kTlsFolder) + kTotalsName;
    const MakeTlsResult merged = MakeTls(
        names, totalsPath, m_console->prompt, [] { return false; }, [](const MakeTlsProgress &) {});
    QCOMPARE(merged.outcome, MakeTlsResult::Outcome::Saved);
    QCOMPARE(merged.filesTaken, 2);

    CFileTLS totals;
    QVERIFY(totals.Open(totalsPath, true, CFileFramework::Access::ReadOnly));
    const std::unique_ptr<CFileRST> result = MakeResultFromTotals(totals);
    const QString resultPath = consoleCheckOut(kRstFolder) + kResultName;
    QVERIFY(result->SaveAs(resultPath, true));

    CMainFrame &frame = m_console->Frame();
    frame.RefreshFileViews();
    auto *document = dynamic_cast<CRstDoc *>(frame.Documents().OpenDocumentFile(resultPath));
    QVERIFY(document);
    auto *view = frame.findChild<CRstView *>();
    QVERIFY(view);
    completeResult(*view);
    if (QTest::currentTestFailed())
        return;
    // The print dialog writes the reports too: the ones compared are written after it.
    drawConsole(*document);
    writeReportsAndExports(*document, *view);
}

// The auditor fills the company form as a user does and saves the result with the view's button.
void TestEndToEnd::completeResult(CRstView &view)
{
    CCorpDlg &form = *view.CorpForm();
    numbered<QComboBox>(form, kCorpAreaId)->setCurrentIndex(1);
    numbered<QComboBox>(form, kCorpBusiTypeId)->setCurrentIndex(2);
    numbered<QComboBox>(form, kCorpBusiDivisionId)->setCurrentIndex(1);
    numbered<QDateEdit>(form, kCorpReguDateId)->setDate(kExportClock.date());
    const QList<std::pair<int, QString>> typed = {
        {kCorpPeopleCountId, u"35"_s},
        {kCorpNameId, u"한빛상사"_s},
        {kCorpIdentifierNameId, u"김감사"_s},
        {kCorpIdentifierPositionId, u"경영지원팀"_s},
        {kCorpIdentifierRankId, u"팀장"_s},
        {kCorpTelId, u"02-123-4567"_s},
        {kCorpAddressId, u"서울시 중구 세종대로 1"_s},
        {kCorpEmailId, u"audit@example.com"_s},
    };
    for (const auto &[id, text] : typed) {
        QLineEdit *edit = numbered<QLineEdit>(form, id);
        QVERIFY2(edit, qPrintable(QString::number(id)));
        edit->clear();
        typeText(*edit, text);
    }
    QTest::mouseClick(numbered<QPushButton>(view, CRstView::kSaveButtonId), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return m_console->prompt.questions.size() == 1; }, 1000));
}

// Both reports as the print dialog writes them, both exports through the view's button with the
// clock of the export names fixed.
void TestEndToEnd::writeReportsAndExports(CRstDoc &document, CRstView &view)
{
    const CFileRST &result = document.GetRst();
    QVERIFY(!WriteSwReport(result, SwReportColumns{}, consoleCheckOut(kRstFolder)).isEmpty());
    QVERIFY(!WritePcReport(result, PcReportColumns{}, consoleCheckOut(kRstFolder)).isEmpty());

    view.SetClock([] { return kExportClock; });
    const QString exportFolder = m_consoleFolder.filePath(u"exports"_s);
    m_console->prompt.chosenFolders = {exportFolder, exportFolder};
    QTest::mouseClick(numbered<QPushButton>(view, CRstView::kExcelExportId), Qt::LeftButton);
    QTest::mouseClick(numbered<QRadioButton>(view, CRstView::kPcViewRadioId), Qt::LeftButton);
    QTest::mouseClick(numbered<QPushButton>(view, CRstView::kExcelExportId), Qt::LeftButton);
}

// The console with its panes and the result, the result view alone, and the print dialog on the SW
// report of every type. None shows an address: PC_IP holds the host's adapters.
void TestEndToEnd::drawConsole(const CRstDoc &document)
{
    CMainFrame &frame = m_console->Frame();
    if (QMdiSubWindow *window = frame.MdiArea().currentSubWindow())
        window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(savePicture(frame, u"end_to_end_console.png"_s));
    QVERIFY(savePicture(*frame.findChild<CRstFrame *>(), u"end_to_end_result.png"_s));

    CPrintDlg print(document.GetRst(), m_console->prompt, DefaultPageSetup(), m_console->Printers());
    print.resize(1000, 760);
    print.show();
    QTest::mouseClick(numbered<QCheckBox>(print, kIdcColumnBoxes[kSwTypeColumnBox]), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&print));
    QVERIFY(savePicture(print, u"end_to_end_print.png"_s));
}

QList<Output> TestEndToEnd::outputs() const
{
    const QString exports = m_consoleFolder.filePath(u"exports/"_s);
    const QString stamp = kExportClock.toString(u"yyyy년MM월dd일HH시mm분ss초"_s);
    QList<Output> files;
    for (qsizetype pc = 0; pc < m_sentIpts.size(); ++pc)
        files << Output{m_sentIpts.at(pc), samplePcs().at(pc).goldenName, GoldenKind::DataFile};
    return files
           + QList<Output>{
               {consoleCheckOut(kTlsFolder) + kTotalsName, kTotalsName, GoldenKind::DataFile},
               {consoleCheckOut(kRstFolder) + kResultName, kResultName, GoldenKind::DataFile},
               {consoleCheckOut(kRstFolder) + QString::fromUtf16(kSwReportFileName), u"sw_report.html"_s,
                GoldenKind::Page},
               {consoleCheckOut(kRstFolder) + QString::fromUtf16(kPcReportFileName), u"pc_report.html"_s,
                GoldenKind::Page},
               {exports + u"SW별 설치내역_%1.xls"_s.arg(stamp), u"sw_export.xls"_s, GoldenKind::Page},
               {exports + u"PC별 설치내역_%1.xls"_s.arg(stamp), u"pc_export.xls"_s, GoldenKind::Page},
           };
}

void TestEndToEnd::compareWithGoldenFiles()
{
    const bool rewrite = qEnvironmentVariable("QMK_WRITE_END_TO_END") == u"1"_s;
    for (const Output &output : outputs()) {
        const GoldenFile golden{kGoldenFolder + output.goldenName, output.kind, m_key};
        if (rewrite) {
            QVERIFY2(WriteGoldenFile(output.path, golden, withFixedRunFields), qPrintable(output.path));
            continue;
        }
        const std::optional<QStringList> actual = GoldenLinesOf(output.path, golden, withFixedRunFields);
        const std::optional<QStringList> expected =
            GoldenLinesOf(golden.goldenPath, golden, [](const QString &text) { return text; });
        QVERIFY2(actual, qPrintable(u"cannot read "_s + output.path));
        QVERIFY2(expected, qPrintable(u"cannot read "_s + golden.goldenPath));
        const QString difference = GoldenDifference(*expected, *actual);
        QVERIFY2(difference.isEmpty(), qPrintable(output.goldenName + u": "_s + difference));
    }
}

void TestEndToEnd::checkCounts()
{
    CFileRST result;
    QVERIFY(result.Open(consoleCheckOut(kRstFolder) + kResultName, true, CFileFramework::Access::ReadOnly));
    QCOMPARE(result.UserInfo()->GetRowCount(), kExpectedPcs);
    QCOMPARE(result.BaseInfo()->GetValue(0, u"PC_COUNT"_s), QString::number(kExpectedPcs));
    QStringList counts;
    for (int row = 0; row < result.SwList()->GetRowCount(); ++row)
        counts << countLine(result, row);
    QStringList expected;
    for (const QString &line : kExpectedCounts)
        expected << line.simplified();
    QCOMPARE(counts, expected);
}

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
