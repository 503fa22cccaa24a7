#include "agent/app/ui/dialog/agent_dialog_ids.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "agent/engine/scan/scan_thread.h"
#include "agent/engine/system/current_target_system.h"
#include "agent/engine/system/wine_prefix_system.h"
#include "common/datafile/data_files.h"
#include "common/datafile/file_ipt.h"
#include "common/net/server_settings.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/results/result_row.h"
#include "common/settings/agent_settings.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/sample_data_files.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <future>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kSampleFolder = QStringLiteral(QMK_SOURCE_DIR "/sample");

UserData sampleUser()
{
    UserData user;
    user.groupName = u"총무\t팀"_s;
    user.pcName = u"PC-01"_s;
    user.userName = u"홍길동"_s;
    user.fileNamePart = u"a/b"_s;
    user.pcKind = kPcKindAssembled;
    user.internalIp = u"10.0.0.7"_s;
    user.cpu = u"Test CPU"_s;
    user.drives = {u"C:\\"_s, u"D:\\"_s};
    return user;
}

// The texts of one column of the result list, top to bottom.
QStringList listColumn(const CQmkListCtrl &list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.ShownRowCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}

QStringList swListColumn(const CFileIPT &ipt, const QString &column)
{
    QStringList texts;
    for (int row = 0; row < ipt.SwList()->GetRowCount(); ++row)
        texts << ipt.SwList()->GetValue(row, column);
    return texts;
}

// Saves an image of the dialog as the finding with the given number arrives, while the run goes on.
class FindingGrabber : public QObject
{
public:
    FindingGrabber(QWidget &dialog, int finding, QString imagePath)
        : m_dialog(dialog), m_finding(finding), m_imagePath(std::move(imagePath))
    {
        dialog.installEventFilter(this);
    }
    bool Grabbed() const { return m_grabbed; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == static_cast<QEvent::Type>(kMsgFinding) && ++m_seen == m_finding) {
            m_dialog.resize(1000, 640);
            m_grabbed = m_dialog.grab().save(m_imagePath);
        }
        return false;
    }

private:
    QWidget &m_dialog;
    int m_finding;
    QString m_imagePath;
    int m_seen = 0;
    bool m_grabbed = false;
};

} // namespace

class TestAgentInspectionRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        m_key.emplace(ReadSampleDataFileKey(kSampleFolder));
        QVERIFY(CopySampleDataFiles(kSampleFolder, m_program->path()));
        ReleaseDataFiles();
        SetTargetSystem(WinePrefixSystem::Open(kSampleFolder + u"/pc"_s));
        QVERIFY(GetTargetSystem());
    }
    void cleanup()
    {
        WaitForScanWorker();
        ReleaseDataFiles();
        SetTargetSystem(nullptr);
        m_key.reset();
        m_program.reset();
    }

    // The start command on the sample PC: the inspection file gets its header rows, the worker
    // walks the chosen drives, the rows arrive in the list in the order of the saved file.
    void aStartRunsTheInspectionToItsEnd()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        QStringList sent;
        dialog.SetIptSender([&](const QString &path, const TransferTarget &, const TransferReport &report) {
            sent << path;
            report(TransferOutcome::Sent);
        });
        const FindingGrabber grabber(dialog, 3,
                                     QStringLiteral(QMK_BINARY_DIR "/agent_dialog_during_inspection.png"));
        QStringList offeredDrives;
        dialog.SetUserDataSource([&](const UserData &, const QStringList &drives) -> std::optional<UserData> {
            offeredDrives = drives;
            return sampleUser();
        });
        initialise(dialog);

        dialog.OnStartInspection();
        QVERIFY(CurrentIptOf(dialog));
        runToTheEnd();

        QCOMPARE(offeredDrives, (QStringList{u"C:\\"_s, u"D:\\"_s}));
        QVERIFY(prompt.messages.isEmpty());
        QVERIFY(grabber.Grabbed());
        QCOMPARE(prompt.questions, QStringList{u"점검이 완료되었습니다. 폴더를 여시겠습니까? "_s});
        QVERIFY(!dialog.IsRunning());
        const QString iptPath = CheckOutFolder() + u"IPT/총무_팀_홍길동_a_b.ipt"_s;
        QCOMPARE(QFileInfo(dialog.IptPath()).absoluteFilePath(), QFileInfo(iptPath).absoluteFilePath());
        QVERIFY(QFileInfo(iptPath).isFile());
        QCOMPARE(sent, QStringList{dialog.IptPath()});

        const CFileIPT &ipt = *CurrentIptOf(dialog);
        QCOMPARE(ipt.Header()->GetValue(0, u"CheckListVer"_s), u"-"_s);
        QCOMPARE(ipt.Header()->GetValue(0, u"StartTime"_s).size(), 15);
        QCOMPARE(ipt.UserInfo()->GetValue(0, u"GROUP_NAME"_s), u"총무 팀"_s);
        QCOMPARE(ipt.UserInfo()->GetValue(0, u"PC_KINDS"_s), u"1"_s);
        QCOMPARE(ipt.UserInfo()->GetValue(0, u"CPU_KINDS"_s), u"-"_s);
        QVERIFY(ipt.UserInfo()->GetValue(0, u"PC_IP"_s).startsWith(u"내부 IP : 10.0.0.7<BR>외부 IP : "_s));
        QCOMPARE(ipt.UserInfo()->GetValue(0, u"PC_CPU"_s), u"Test CPU"_s);

        const CQmkListCtrl &list = *dialog.ResultList();
        QVERIFY(list.RowCount() > 1);
        QCOMPARE(list.RowCount(), ipt.SwList()->GetRowCount());
        QCOMPARE(listColumn(list, kResultNumber).first(), u"001"_s);
        QCOMPARE(listColumn(list, kResultProduct), swListColumn(ipt, u"DISP_PRODUCT"_s));
        QCOMPARE(listColumn(list, kResultPath), swListColumn(ipt, u"PATH"_s));

        dialog.resize(1000, 640);
        QVERIFY(dialog.grab().save(QStringLiteral(QMK_BINARY_DIR "/agent_dialog_after_inspection.png")));
    }

    // The document font search of one sample document: its fonts are the rows, saved in the file.
    void aDocumentFontSearchListsTheFontsOfTheDocument()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        int asked = 0;
        dialog.SetFontSearchSource([&](const UserData &) {
            ++asked;
            UserData user = sampleUser();
            user.drives.clear();
            return std::optional(CQuillmarkAgentDlg::FontSearchInput{user, {u"D:\\문서\\회의록.hwp"_s, {}}});
        });
        initialise(dialog);
        const QList<QAction *> actions = dialog.actions();
        const auto command = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->objectName() == u"32795"_s;
        });
        QVERIFY(command != actions.end());
        (*command)->trigger();
        runToTheEnd();

        QCOMPARE(asked, 1);
        QVERIFY(prompt.messages.isEmpty());
        const CFileIPT &ipt = *CurrentIptOf(dialog);
        QVERIFY(ipt.SwList()->GetRowCount() > 0);
        QCOMPARE(listColumn(*dialog.ResultList(), kResultProduct), swListColumn(ipt, u"DISP_PRODUCT"_s));
        for (const QString &type : listColumn(*dialog.ResultList(), kResultType))
            QCOMPARE(type, u"폰트"_s);
        QVERIFY(QFileInfo(dialog.IptPath()).isFile());
    }

    // The choice of rights holders limits the run that follows it and no later one.
    void theSelectiveChoiceServesOneRun()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.SetUserDataSource(
            [](const UserData &, const QStringList &) { return std::optional(sampleUser()); });
        initialise(dialog);
        dialog.OnStartInspection();
        runToTheEnd();
        const QStringList allHolders = listColumn(*dialog.ResultList(), kResultCompany);
        const QSet<QString> holders(allHolders.begin(), allHolders.end());
        QVERIFY2(holders.size() > 1, "the sample PC has programs of several rights holders");
        const QString &chosen = allHolders.last();

        dialog.SetSelectedCompanyChoice({{chosen, 1}});
        dialog.OnStartInspection();
        runToTheEnd();
        const QStringList selectedHolders = listColumn(*dialog.ResultList(), kResultCompany);
        QVERIFY(selectedHolders.contains(chosen));
        QVERIFY(selectedHolders.size() < allHolders.size());

        dialog.OnStartInspection();
        runToTheEnd();
        QCOMPARE(listColumn(*dialog.ResultList(), kResultCompany), allHolders);
    }

    // The network part of PC_IP is asked before the dialog of the run opens, and the new file
    // holds it.
    void theNetworkTextIsAskedBeforeTheUserDialog_data()
    {
        QTest::addColumn<bool>("fontSearch");
        QTest::newRow("software inspection") << false;
        QTest::newRow("document font search") << true;
    }
    void theNetworkTextIsAskedBeforeTheUserDialog()
    {
        QFETCH(bool, fontSearch);
        LoopbackHttpServer service;
        service.SetReply(u"/ip"_s, LoopbackHttpServer::Body("203.0.113.7\n"));
        ProfileFile settings = QmkSettingFile();
        QVERIFY(settings.Write(kSettingSection, kUpdateServerSetting, service.BaseUrl()));
        QVERIFY(settings.Write(kSettingSection, kExternalIpUrlKey, service.BaseUrl() + u"/ip"_s));
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        QStringList askedBeforeTheDialog;
        dialog.SetUserDataSource([&](const UserData &, const QStringList &) {
            askedBeforeTheDialog = service.Requests();
            return std::optional(sampleUser());
        });
        dialog.SetFontSearchSource([&](const UserData &) {
            askedBeforeTheDialog = service.Requests();
            return std::optional(
                CQuillmarkAgentDlg::FontSearchInput{sampleUser(), {u"D:\\문서\\회의록.hwp"_s, {}}});
        });
        initialise(dialog);

        if (fontSearch)
            dialog.OnDocumentFontSearch();
        else
            dialog.OnStartInspection();
        QCOMPARE(askedBeforeTheDialog, QStringList{u"/ip"_s});
        QVERIFY(CurrentIptOf(dialog));
        QVERIFY(CurrentIptOf(dialog)
                    ->UserInfo()
                    ->GetValue(0, u"PC_IP"_s)
                    .startsWith(u"내부 IP : 10.0.0.7<BR>외부 IP : 203.0.113.7"_s));
        runToTheEnd();
        QCOMPARE(service.Requests().size(), 1);
    }

    // No start while the previous worker has not returned, nor after a cancelled user dialog; the
    // user hears why.
    void aStartIsRefusedWithItsReason()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        int asked = 0;
        dialog.SetUserDataSource([&](const UserData &, const QStringList &) -> std::optional<UserData> {
            ++asked;
            return std::nullopt;
        });
        initialise(dialog);

        std::promise<void> release;
        QVERIFY(GetScanRunState().Worker().Start([done = release.get_future().share()] { done.wait(); }));
        dialog.OnStartInspection();
        release.set_value();
        WaitForScanWorker();
        QCOMPARE(asked, 0);
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages.first().contains(u"저장 중"_s));

        dialog.OnStartInspection();
        QCOMPARE(asked, 1);
        QVERIFY(!CurrentIptOf(dialog));
        QVERIFY(!GetScanRunState().IsWorkerActive());
    }

    void aMissingChecklistOffersTheUpdate()
    {
        QVERIFY(QFile::remove(m_program->path() + u"windowchecklist.dat"_s));
        ReleaseDataFiles();
        ScriptedPrompt prompt(true);
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        int updates = 0;
        dialog.SetChecklistUpdater([&](CQuillmarkAgentDlg &) { ++updates; });
        dialog.SetUserDataSource(
            [](const UserData &, const QStringList &) { return std::optional(sampleUser()); });
        initialise(dialog);
        dialog.OnStartInspection();
        QCOMPARE(updates, 1);
        QCOMPARE(prompt.questions.size(), 1);
        QVERIFY(prompt.questions.first().startsWith(u"체크리스트 파일이 손상되었거나 존재하지 않아\n"_s));
        QVERIFY(!CurrentIptOf(dialog));
    }

private:
    static const CFileIPT *CurrentIptOf(const CQuillmarkAgentDlg &dialog) { return dialog.CurrentIpt(); }

    // Builds the dialog's folders and columns without the start-up checks.
    static void initialise(CQuillmarkAgentDlg &dialog)
    {
        dialog.OnInitDialog();
        QCoreApplication::removePostedEvents(&dialog, kMsgStartupCheck);
    }

    // Waits for the worker and delivers what it posted.
    static void runToTheEnd()
    {
        WaitForScanWorker();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
};

QTEST_MAIN(TestAgentInspectionRun)
#include "test_agent_inspection_run.moc"
