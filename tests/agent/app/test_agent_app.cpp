#include "agent/app/ui/app/quillmark_agent_app.h"
#include "agent/app/ui/app/single_instance_lock.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "common/datafile/data_file_key.h"
#include "common/net/network_state.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "tests/agent/app/agent_test_prompt.h"
#include "tests/support/data_file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Closes the dialog once its start-up checks (posted when it is shown) have run.
void closeAfterStartupCheck(CQuillmarkAgentDlg &dialog)
{
    QTimer::singleShot(0, &dialog, [&dialog] { QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection); });
}

} // namespace

class TestAgentApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        m_lockFolder.emplace();
        SetNetworkStateProbe([] { return false; });
        QVERIFY(QmkSettingFile().Write(kSettingSection, kDataFileKeySetting, QString::fromLatin1(kTestDataFileKey)));
    }
    void cleanup()
    {
        SetNetworkStateProbe({});
        ClearDataFileKey();
        m_lockFolder.reset();
        m_program.reset();
    }

    void startRunsTheDialogAndCreatesTheFolders()
    {
        ScriptedPrompt prompt;
        int updates = 0;
        CQuillmarkAgentApp app({u"skip-auto-update"_s}, prompt);
        app.SetLockFolder(m_lockFolder->path());
        app.SetDialogSetup([&updates](CQuillmarkAgentDlg &dialog) {
            dialog.SetChecklistUpdater([&updates](CQuillmarkAgentDlg &) { ++updates; });
            closeAfterStartupCheck(dialog);
        });

        QCOMPARE(app.InitInstance(), CQuillmarkAgentApp::StartResult::DialogClosed);
        QCOMPARE(app.ExitInstance(), 0);

        for (const QString &name : {u"IPT"_s, u"TLS"_s, u"RST"_s, u"LOGS"_s, u"TMP_IPT"_s, u"TMP_TLS"_s, u"TMP_RST"_s})
            QVERIFY2(QFileInfo(CheckOutSubfolder(name)).isDir(), qPrintable(name));
        QVERIFY(CurrentDataFileKey().has_value());
        // Without a network the start-up check says so; the first start of the day updates once.
        QCOMPARE(prompt.messages, QStringList{u"인터넷 연결 상태를 확인하세요. \n(체크리스트를 다운로드하시려면 인터넷 환경을 확인하세요.)"_s});
        QCOMPARE(updates, 1);
        QCOMPARE(QmkSettingFile().Read(kSettingSection, u"UpdateFlag"), u"Y"_s);
    }

    void secondInstanceIsRefusedBeforeAnythingIsWritten()
    {
        SingleInstanceLock first(QString::fromUtf16(kAgentMutexName), m_lockFolder->path());
        QVERIFY(first.TryLock());
        QVERIFY(QFile::remove(m_program->path() + u"QmkSetting.ini"_s));

        ScriptedPrompt prompt;
        bool versionChecked = false;
        bool dialogShown = false;
        CQuillmarkAgentApp second({}, prompt);
        second.SetLockFolder(m_lockFolder->path());
        second.SetVersionCheck([&versionChecked] { return versionChecked = true; });
        second.SetDialogSetup([&dialogShown](CQuillmarkAgentDlg &) { dialogShown = true; });

        QCOMPARE(second.InitInstance(), CQuillmarkAgentApp::StartResult::AlreadyRunning);
        QCOMPARE(prompt.messages, QStringList{u"이미 실행되고 있습니다."_s});
        QVERIFY(!versionChecked);
        QVERIFY(!dialogShown);
        QCOMPARE(QDir(m_program->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void lockIsFreeAgainAfterTheProgramEnds()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentApp app({u"skip-auto-update"_s}, prompt);
        app.SetLockFolder(m_lockFolder->path());
        app.SetDialogSetup([](CQuillmarkAgentDlg &dialog) { closeAfterStartupCheck(dialog); });
        QCOMPARE(app.InitInstance(), CQuillmarkAgentApp::StartResult::DialogClosed);

        SingleInstanceLock next(QString::fromUtf16(kAgentMutexName), m_lockFolder->path());
        QVERIFY(next.TryLock());
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("versionChecked");
        QTest::addColumn<bool>("web");

        QTest::newRow("no arguments: version check") << QStringList() << true << false;
        QTest::newRow("skip-auto-update skips it") << QStringList{u"skip-auto-update"_s} << false << false;
        QTest::newRow("web anywhere sets the web flag") << QStringList{u"/mode=myweb"_s} << true << true;
        QTest::newRow("both") << QStringList{u"web"_s, u"skip-auto-update"_s} << false << true;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, versionChecked);
        QFETCH(bool, web);

        ScriptedPrompt prompt;
        bool checked = false;
        bool webFlag = false;
        CQuillmarkAgentApp app(arguments, prompt);
        app.SetLockFolder(m_lockFolder->path());
        app.SetVersionCheck([&checked] {
            checked = true;
            return false;
        });
        app.SetDialogSetup([&webFlag](CQuillmarkAgentDlg &dialog) {
            webFlag = dialog.WebFlag();
            closeAfterStartupCheck(dialog);
        });

        QCOMPARE(app.InitInstance(), CQuillmarkAgentApp::StartResult::DialogClosed);
        QCOMPARE(checked, versionChecked);
        QCOMPARE(webFlag, web);
    }

    void updaterStartedEndsBeforeTheFolders()
    {
        ScriptedPrompt prompt;
        bool dialogShown = false;
        CQuillmarkAgentApp app({}, prompt);
        app.SetLockFolder(m_lockFolder->path());
        app.SetVersionCheck([] { return true; });
        app.SetDialogSetup([&dialogShown](CQuillmarkAgentDlg &) { dialogShown = true; });

        QCOMPARE(app.InitInstance(), CQuillmarkAgentApp::StartResult::UpdaterStarted);
        QCOMPARE(app.ExitInstance(), 0);
        QVERIFY(!dialogShown);
        QVERIFY(!QFileInfo::exists(CheckOutFolder()));
        QVERIFY(prompt.messages.isEmpty());
    }

    void missingDataFileKeyIsSaid()
    {
        QVERIFY(QmkSettingFile().RemoveKey(kSettingSection, kDataFileKeySetting));
        ScriptedPrompt prompt;
        CQuillmarkAgentApp app({u"skip-auto-update"_s}, prompt);
        app.SetLockFolder(m_lockFolder->path());
        app.SetDialogSetup([](CQuillmarkAgentDlg &dialog) { closeAfterStartupCheck(dialog); });

        QCOMPARE(app.InitInstance(), CQuillmarkAgentApp::StartResult::DialogClosed);
        QVERIFY(!prompt.messages.isEmpty());
        QCOMPARE(prompt.messages.first(), DataFileKeyProblemText());
    }

private:
    std::optional<ScopedProgramFolder> m_program;
    std::optional<QTemporaryDir> m_lockFolder;
};

QTEST_MAIN(TestAgentApp)
#include "test_agent_app.moc"
