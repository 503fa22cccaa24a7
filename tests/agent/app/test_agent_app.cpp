#include "agent/app/ui/app/quillmark_agent_app.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "common/datafile/data_file_key.h"
#include "common/net/network_state.h"
#include "common/net/server_settings.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/platform/single_instance_lock.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/scripted_prompt.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Scripts the download (counted in updates when given) and closes the dialog once its start-up
// checks (posted when it is shown) have run.
void closeAfterStartupCheck(CQuillmarkAgentDlg &dialog, int *updates = nullptr)
{
    dialog.SetChecklistUpdater([updates](CQuillmarkAgentDlg &) {
        if (updates)
            ++*updates;
    });
    QTimer::singleShot(0, &dialog, [&dialog] {
        QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
    });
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
        QVERIFY(QmkSettingFile().Write(kSettingSection, kDataFileKeySetting,
                                       QString::fromLatin1(kTestDataFileKey)));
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
        app.SetDialogSetup(
            [&updates](CQuillmarkAgentDlg &dialog) { closeAfterStartupCheck(dialog, &updates); });

        QCOMPARE(app.InitInstance(), CQuillmarkAgentApp::StartResult::DialogClosed);
        QCOMPARE(app.ExitInstance(), 0);

        for (const QString &name :
             {u"IPT"_s, u"TLS"_s, u"RST"_s, u"LOGS"_s, u"TMP_IPT"_s, u"TMP_TLS"_s, u"TMP_RST"_s})
            QVERIFY2(QFileInfo(CheckOutSubfolder(name)).isDir(), qPrintable(name));
        QVERIFY(CurrentDataFileKey().has_value());
        // Without an update server the start-up check asks nothing and downloads nothing.
        QCOMPARE(prompt.messages, QStringList());
        QCOMPARE(updates, 0);
        QCOMPARE(QmkSettingFile().Read(kSettingSection, u"UpdateFlag"), u"Y"_s);
    }

    void secondInstanceIsRefusedBeforeAnythingIsWritten()
    {
        SingleInstanceLock first(QString::fromUtf16(kAgentMutexName), m_lockFolder->path());
        QVERIFY(first.TryLock());
        QVERIFY(QmkSettingFile().Write(kSettingSection, u"AutoUpdate", u"Y"_s));
        const QByteArray settingsBefore = settingsBytes();

        ScriptedPrompt prompt;
        bool versionChecked = false;
        bool dialogShown = false;
        CQuillmarkAgentApp second({}, prompt);
        second.SetLockFolder(m_lockFolder->path());
        second.SetVersionCheck([&versionChecked] { return versionChecked = true; });
        second.SetDialogSetup([&dialogShown](CQuillmarkAgentDlg &) { dialogShown = true; });

        QCOMPARE(second.InitInstance(), CQuillmarkAgentApp::StartResult::AlreadyRunning);
        QCOMPARE(second.ExitInstance(), 0);
        QCOMPARE(prompt.messages, QStringList{u"이미 실행되고 있습니다."_s});
        QVERIFY(!versionChecked);
        QVERIFY(!dialogShown);
        QCOMPARE(QDir(m_program->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"QmkSetting.ini"_s});
        QCOMPARE(settingsBytes(), settingsBefore);
    }

    void oldLockOfALiveProcessStillRefuses()
    {
        SingleInstanceLock first(QString::fromUtf16(kAgentMutexName), m_lockFolder->path());
        QVERIFY(first.TryLock());
        QFile lockFile(first.Path());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                     QFileDevice::FileModificationTime));
        lockFile.close();

        SingleInstanceLock second(QString::fromUtf16(kAgentMutexName), m_lockFolder->path());
        QVERIFY(!second.TryLock());
        QVERIFY(first.IsLocked());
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
        QTest::addColumn<QString>("autoUpdate"); // empty: no such key
        QTest::addColumn<bool>("versionChecked");
        QTest::addColumn<bool>("web");

        QTest::newRow("AutoUpdate Y: version check") << QStringList() << u"Y"_s << true << false;
        QTest::newRow("AutoUpdate N: none") << QStringList() << u"N"_s << false << false;
        QTest::newRow("no AutoUpdate: none") << QStringList() << u""_s << false << false;
        QTest::newRow("skip-auto-update skips it")
            << QStringList{u"skip-auto-update"_s} << u"Y"_s << false << false;
        QTest::newRow("web anywhere sets the web flag")
            << QStringList{u"/mode=myweb"_s} << u"Y"_s << true << true;
        QTest::newRow("both") << QStringList{u"web"_s, u"skip-auto-update"_s} << u"Y"_s << false << true;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, autoUpdate);
        QFETCH(bool, versionChecked);
        QFETCH(bool, web);

        if (!autoUpdate.isEmpty())
            QVERIFY(QmkSettingFile().Write(kSettingSection, u"AutoUpdate", autoUpdate));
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
        QVERIFY(QmkSettingFile().Write(kSettingSection, u"AutoUpdate", u"Y"_s));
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

    void versionCheckAgainstTheServer_data()
    {
        QTest::addColumn<QString>("serverVersion");
        QTest::addColumn<bool>("updaterPresent");
        QTest::addColumn<bool>("updaterStarted");

        QTest::newRow("newer version, updater present: it takes over") << u"2024.1.0.1"_s << true << true;
        QTest::newRow("newer version, no updater: the agent goes on") << u"2025.0"_s << false << false;
        QTest::newRow("same version: the agent goes on") << u"2024.1.0.0"_s << true << false;
    }

    void versionCheckAgainstTheServer()
    {
        QFETCH(QString, serverVersion);
        QFETCH(bool, updaterPresent);
        QFETCH(bool, updaterStarted);

        LoopbackHttpServer server;
        server.SetReply(u"/quillmark2020/version/module/all/"_s,
                        LoopbackHttpServer::Body(
                            u"[{\"MODULE\": \"console\", \"VERSION\": \"9.0\"},"
                            u" {\"MODULE\": \"agent-lite\", \"VERSION\": \"%1\"}]"_s.arg(serverVersion)
                                .toUtf8()));
        QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, server.BaseUrl()));
        QVERIFY(QmkSettingFile().Write(kSettingSection, u"AutoUpdate", u"Y"_s));
        SetNetworkStateProbe([] { return true; });
        const QString argumentsFile = m_program->path() + u"updater-arguments"_s;
        if (updaterPresent) {
            QFile updater(m_program->path() + u"AutoUpdate"_s);
            QVERIFY(updater.open(QIODevice::WriteOnly));
            updater.write("#!/bin/sh\necho \"$@\" > updater-arguments.tmp && mv updater-arguments.tmp "
                          "updater-arguments\n");
            updater.close();
            QVERIFY(updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner));
        }

        ScriptedPrompt prompt;
        CQuillmarkAgentApp app({}, prompt);
        app.SetLockFolder(m_lockFolder->path());
        app.SetDialogSetup([](CQuillmarkAgentDlg &dialog) { closeAfterStartupCheck(dialog); });
        const auto result = app.InitInstance();

        QCOMPARE(result, updaterStarted ? CQuillmarkAgentApp::StartResult::UpdaterStarted
                                        : CQuillmarkAgentApp::StartResult::DialogClosed);
        QCOMPARE(QFileInfo(CheckOutFolder()).isDir(), !updaterStarted);
        if (updaterStarted) {
            QTRY_VERIFY(QFileInfo::exists(argumentsFile));
            QFile arguments(argumentsFile);
            QVERIFY(arguments.open(QIODevice::ReadOnly));
            QCOMPARE(arguments.readAll().trimmed(), QByteArray("agent-lite test_agent_app"));
        }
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
    QByteArray settingsBytes() const
    {
        QFile file(m_program->path() + u"QmkSetting.ini"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::optional<ScopedProgramFolder> m_program;
    std::optional<QTemporaryDir> m_lockFolder;
};

QTEST_MAIN(TestAgentApp)
#include "test_agent_app.moc"
