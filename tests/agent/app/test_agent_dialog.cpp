#include "agent/app/core/startup/checklist_version.h"
#include "agent/app/core/startup/startup_check.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "common/datafile/data_files.h"
#include "common/event/inspect_event.h"
#include "common/net/network_state.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "tests/support/data_file_download_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/buttons/gdip_button.h"
#include "widgets/list/qmk_list_ctrl.h"
#include "widgets/progress/progress_ctrl_with_text.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Every control of the dialog that carries a number.
const QList<int> kImageButtons = {1005, 1007, 1008, 1069, 1009, 1013, 1026,
                                  1025, 1024, 1004, 1003, 1002, 1043};

void writeSettings(const QString &text)
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString setting(const char16_t *section, QStringView key)
{
    return QmkSettingFile().Read(section, key).value_or(u"<none>"_s);
}

void fillSampleRows(CQmkListCtrl &list)
{
    const QList<QStringList> rows = {
        {u"001"_s, u"1"_s, u"상용"_s, u"가람소프트"_s, u"가람 워드 3.2"_s, u"GW-1234"_s, u"2024-05-02"_s,
         u"-"_s, u"garamword.exe"_s, u"C:\\Program Files\\Garam\\garamword.exe"_s, u"-"_s, u"1"_s, u"Y"_s},
        {u"002"_s, u"1"_s, u"상용"_s, u"Northwind Graphics"_s, u"Northwind Paint 7"_s, u"-"_s,
         u"2023-11-20"_s, u"-"_s, u"nwpaint.exe"_s, u"C:\\Program Files\\Northwind\\nwpaint.exe"_s, u"-"_s,
         u"1"_s, u"-"_s},
        {u"003"_s, u"9"_s, u"폰트"_s, u"산돌"_s, u"산돌 고딕"_s, u"-"_s, u"-"_s, u"-"_s, u"sdgothic.ttf"_s,
         u"C:\\Windows\\Fonts\\sdgothic.ttf"_s, u"-"_s, u"-"_s, u"-"_s},
    };
    for (const QStringList &cells : rows)
        list.AddRow(cells);
    list.EndUpdate();
}

} // namespace

class TestAgentDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        ReleaseDataFiles();
        SetNetworkStateProbe([] { return false; });
    }
    void cleanup()
    {
        SetNetworkStateProbe({});
        ReleaseDataFiles();
        m_program.reset();
    }

    void constructionReadsTheOptions_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QList<int>>("numbers"); // IsDetail .. IsCpuInfo in the order of AgentOptions
        QTest::addColumn<QString>("alertMsg");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");

        QTest::newRow("no settings file: the defaults")
            << QString() << QList<int>{0, 0, 0, 0, 0, 1, 0, 1, 0, 0} << u"Y"_s << u""_s << u"8090"_s;
        QTest::newRow("every key set")
            << u"[Setting]\nIsDetail=1\nIsFont=1\nIsFontOnly=1\nIsClose=1\nStraight=1\nIsExist=0\nPackaging="
               u"1\n"
               u"MonitoringLog=0\nHashCompare=1\nIsCpuInfo=1\nAlertMsg=N\n[FileTransfer]\nIP=10.0.0.7\nPORT=9100\n"_s
            << QList<int>{1, 1, 1, 1, 1, 0, 1, 0, 1, 1} << u"N"_s << u"10.0.0.7"_s << u"9100"_s;
        QTest::newRow("numbers read as profile numbers, keys without regard to case")
            << u"[setting]\nisdetail=2abc\nIsExist=\nHashCompare= 7 \n"_s
            << QList<int>{2, 0, 0, 0, 0, 0, 0, 1, 7, 0} << u"Y"_s << u""_s << u"8090"_s;
        QTest::newRow("texts cut to their buffers")
            << u"[Setting]\nAlertMsg="_s + QString(300, u'a') + u"\n[FileTransfer]\nIP="_s
                   + QString(1100, u'1') + u"\nPORT="_s + QString(20, u'9') + u"\n"_s
            << QList<int>{0, 0, 0, 0, 0, 1, 0, 1, 0, 0} << QString(259, u'a') << QString(1023, u'1')
            << QString(15, u'9');
    }

    void constructionReadsTheOptions()
    {
        QFETCH(QString, settings);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, alertMsg);
        QFETCH(QString, ip);
        QFETCH(QString, port);

        if (!settings.isNull())
            writeSettings(settings);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();

        const AgentOptions &o = dialog.Options();
        QCOMPARE((QList<int>{o.isDetail, o.isFont, o.isFontOnly, o.isClose, o.straight, o.isExist,
                             o.packaging, o.monitoringLog, o.hashCompare, o.isCpuInfo}),
                 numbers);
        QCOMPARE(o.alertMsg, alertMsg);
        QCOMPARE(dialog.Transfer().ip, ip);
        QCOMPARE(dialog.Transfer().port, port);
    }

    void initDialogBuildsTheWindow()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();

        for (const QString &name :
             {u"CheckOut"_s, u"CheckOut/IPT"_s, u"CheckOut/TLS"_s, u"CheckOut/RST"_s, u"CheckOut/LOGS"_s,
              u"CheckOut/TMP_IPT"_s, u"CheckOut/TMP_TLS"_s, u"CheckOut/TMP_RST"_s})
            QVERIFY2(QFileInfo(m_program->path() + name).isDir(), qPrintable(name));
        QCOMPARE(dialog.windowTitle(), u"퀼마크 2024 Lite"_s);
        QCOMPARE(setting(kSettingSection, u"UpdateFlag"), u"Y"_s);

        CQmkListCtrl *list = dialog.findChild<CQmkListCtrl *>(u"1000"_s);
        QVERIFY(list);
        QStringList titles;
        QList<int> widths;
        for (int column = 0; column < list->ColumnCount(); ++column) {
            titles << list->model()->headerData(column, Qt::Horizontal).toString();
            widths << list->horizontalHeader()->sectionSize(column);
        }
        QCOMPARE(titles, (QStringList{u"순번"_s, u"구분"_s, u"유형"_s, u"저작권사"_s, u"프로그램명"_s,
                                      u"제품시리얼"_s, u"설치일"_s, u"최종사용일"_s, u"실행파일명"_s,
                                      u"파일경로"_s, u"비고"_s, u"라이선스"_s, u"레지스트리"_s}));
        QCOMPARE(widths, (QList<int>{60, 60, 60, 100, 120, 100, 80, 0, 100, 150, 60, 100, 100}));

        for (const int id : kImageButtons) {
            auto *button = dialog.findChild<CGdipButton *>(QString::number(id));
            QVERIFY2(button, qPrintable(QString::number(id)));
            QCOMPARE(button->isHidden(), id == 1003);
        }
        QVERIFY(dialog.findChild<CProgressCtrlWithText *>(u"1001"_s));
        QVERIFY(dialog.findChild<QLabel *>(u"1014"_s));
        QVERIFY(dialog.findChild<QAction *>(u"32775"_s));
        QVERIFY(dialog.findChild<QAction *>(u"16"_s));
    }

    void initDialogKeepsAnUpdateFlagThatIsSet()
    {
        writeSettings(u"[Setting]\nUpdateFlag=N\n"_s);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();
        QCOMPARE(setting(kSettingSection, u"UpdateFlag"), u"N"_s);
    }

    // The start-up checks run once the dialog is shown. The version message they send carries the
    // date read at their start; the daily check's new date must survive it.
    void startupChecksRunWhenShownAndTheDailyDateSticks()
    {
        ScopedDataFileKey key;
        writeSettings(u"[Setting]\nUpdateFlag=N\nLatestUpdateDate=2020-01-01\n"_s);
        QVERIFY(WriteScrambledFixture(
            m_program->path() + u"windowchecklist.dat"_s,
            u"#HEADER_START\n2024-06-01\n#HEADER_END\n#CHECKLIST_START\n"
            u"101\tA\tB\t3.2.1\ta.exe\ta.exe\tA\tB\t1\t1\t1\tG\t1\t-\t-\t-\t-\n#CHECKLIST_END\n"_s));
        ScriptedPrompt prompt;
        int updates = 0;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.SetChecklistUpdater([&updates](CQuillmarkAgentDlg &) { ++updates; });
        dialog.show();

        const QString today = StartupCheckToday();
        QTRY_COMPARE(setting(kSettingSection, u"LatestUpdateDate"), today);
        QCoreApplication::processEvents();
        QCOMPARE(setting(kSettingSection, u"LatestUpdateDate"), today);
        QCOMPARE(CurrentChecklistVersion().version, u"3.2.1"_s);
        QCOMPARE(CurrentChecklistVersion().date, u"2020-01-01"_s);
        QCOMPARE(updates, 0);
        QVERIFY(dialog.IsTrayIconShown());
        QVERIFY(prompt.messages.isEmpty());
    }

    void checklistVersionMessageWritesItsDate()
    {
        writeSettings(u"[Setting]\nLatestUpdateDate=2024-01-01\n"_s);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        InspectEventVersion version(u"77"_s, u"2025-02-03"_s);
        QCoreApplication::sendEvent(&dialog, &version);
        QCOMPARE(setting(kSettingSection, u"LatestUpdateDate"), u"2025-02-03"_s);
        QCOMPARE(CurrentChecklistVersion().version, u"77"_s);
        QCOMPARE(CurrentChecklistVersion().date, u"2025-02-03"_s);
    }

    void updateCommandRunsTheDownload()
    {
        ScriptedPrompt prompt;
        int updates = 0;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.SetChecklistUpdater([&updates](CQuillmarkAgentDlg &) { ++updates; });
        dialog.findChild<QAction *>(u"32775"_s)->trigger();
        QCOMPARE(updates, 1);
    }

    // The real download dialog against a loopback server: a newer server date replaces the data
    // files, and the download's version message reaches the dialog.
    void newerServerChecklistIsDownloadedAtStart()
    {
        ScopedDataFileKey key;
        LoopbackHttpServer server;
        const DataFileDownloadFixture files(QStringLiteral(QMK_SOURCE_DIR "/sample"));
        files.ServeAll(server);
        server.SetReply(u"/cmmn/checklistDate.nis?CHECKLIST_TYPE=1"_s,
                        LoopbackHttpServer::Body(
                            "{\"DATE\":\"" + DataFileDownloadFixture::kServedVersion.toLatin1() + "\"}"));
        QVERIFY(files.WriteAllLocal(m_program->path()));
        const QString today = StartupCheckToday();
        writeSettings(u"[Setting]\nUpdateFlag=Y\nLatestUpdateDate=2020-01-01\nUpdateServerUrl="_s
                      + server.BaseUrl() + u"\n"_s);
        SetNetworkStateProbe([] { return true; });
        // A download dialog that stays open would stop the test; close it after a while.
        QTimer::singleShot(20000, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });

        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.show();

        QTRY_COMPARE_WITH_TIMEOUT(CurrentChecklistVersion().date, today, 30000);
        QCOMPARE(setting(kSettingSection, u"LatestUpdateDate"), today);
        const auto checklist = GetCheckListFile();
        QVERIFY(checklist);
        QCOMPARE(checklist->GetVersion(), DataFileDownloadFixture::kServedVersion);
        QVERIFY(prompt.questions.isEmpty());
        QVERIFY(prompt.messages.isEmpty());
    }

    // Writes the main dialog as PNG images into the build folder, to be looked at.
    void writesImagesOfTheDialog()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.SetChecklistUpdater([](CQuillmarkAgentDlg &) {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.SetStatusText(u"점검 준비 중입니다."_s);
        QVERIFY(dialog.grab().save(QStringLiteral(QMK_BINARY_DIR "/agent_main_dialog.png")));

        fillSampleRows(*dialog.ResultList());
        static_cast<CGdipButton *>(dialog.Button(1005))->SetPressedLook(true);
        static_cast<CGdipButton *>(dialog.Button(1009))->SetDisabledLook(true);
        dialog.SetStatusText(u"점검이 완료되었습니다."_s);
        QVERIFY(dialog.grab().save(QStringLiteral(QMK_BINARY_DIR "/agent_main_dialog_results.png")));
    }

private:
    std::optional<ScopedProgramFolder> m_program;
};

QTEST_MAIN(TestAgentDialog)
#include "test_agent_dialog.moc"
