/*
 * Runs the console's start-up against a temporary program folder and a recording host, and checks
 * which steps ran and in what order. The order is the single-instance lock, the key and the
 * default settings, the version check, the folders, the main frame and the page setup. A held
 * lock, a started updater or a failed main frame ends the start-up there. Problems with the key,
 * the settings file or a folder are only told to the user, and the start-up goes on.
 */
#include "common/datafile/data_file_key.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/platform/single_instance_lock.h"
#include "console/shell/core/console_startup.h"
#include "console/shell/core/console_version.h"
#include "console/shell/core/page_setup.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList kConsoleFolders = {u"CheckOut"_s,        u"CheckOut/IPT"_s,     u"CheckOut/TLS"_s,
                                     u"CheckOut/RST"_s,    u"CheckOut/TMP_IPT"_s, u"CheckOut/TMP_TLS"_s,
                                     u"CheckOut/TMP_RST"_s};

// Records each call with what the program folder held at that moment, so that the order shows.
class RecordingHost final : public ConsoleStartupHost
{
public:
    // Logs the state before answering, so the entry shows what was done before the call.
    // ShowMainFrame does the same.
    bool RunVersionCheck() override
    {
        log << u"version check"_s + state();
        return updaterStarts;
    }
    bool ShowMainFrame() override
    {
        log << u"main frame"_s + state();
        return frameShows;
    }
    void ApplyPageSetup(const PageSetup &setup) override { log << u"page setup "_s + setup.marginTop; }
    UserPrompt &Prompt() override { return prompt; }

    // Whether the key is in force, the defaults are written and the folders exist.
    QString state() const
    {
        const bool key = CurrentDataFileKey().has_value();
        // The settings written by the tests have no IsClose entry, so finding one means that the
        // start-up has added its defaults.
        const bool defaults = QmkSettingFile().Read(kSettingSection, u"IsClose").has_value();
        // One folder stands for all of them; startsInOrder checks the whole list by itself.
        const bool folders = QFileInfo::exists(CheckOutSubfolder(u"TMP_RST"_s));
        return u" (key %1, defaults %2, folders %3)"_s.arg(key).arg(defaults).arg(folders);
    }

    // With these two values the start-up runs through: no updater starts and the main frame shows.
    bool updaterStarts = false;
    bool frameShows = true;
    ScriptedPrompt prompt;
    QStringList log;
};

} // namespace

class TestConsoleStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The key belongs to the process and not to the program folder, so one left by an earlier
        // test would hide that this start-up set none.
        ClearDataFileKey();
        m_program.emplace();
        m_locks.emplace();
    }
    void cleanup()
    {
        ClearDataFileKey();
        m_locks.reset();
        m_program.reset();
    }

    void startsInOrder()
    {
        writeSettings("AutoUpdate=Y\r\n");
        WriteFixtureFile(m_program->path() + u"property.ini"_s, "[Print]\r\nmargin_top=25\r\n");
        RecordingHost host;

        QCOMPARE(start(host), ConsoleStartResult::Started);
        // The folders are still missing at the version check and exist by the time the main frame
        // shows. The margin of 25 arrives as 0.98425, which is 25 / 25.4: millimetres turned into
        // inches.
        QCOMPARE(host.log,
                 QStringList({u"version check (key 1, defaults 1, folders 0)"_s,
                              u"main frame (key 1, defaults 1, folders 1)"_s, u"page setup 0.98425"_s}));
        QCOMPARE(host.prompt.messages, QStringList());
        for (const QString &folder : kConsoleFolders)
            QVERIFY2(QFileInfo(m_program->path() + folder).isDir(), qPrintable(folder));
    }

    void secondInstanceWritesAndStartsNothing()
    {
        writeSettings("AutoUpdate=Y\r\n");
        const QByteArray settingsBefore = ReadFileBytes(QmkSettingFile().Path());
        // Holds the same name in the same lock folder that start() uses, so the lock made there
        // cannot be taken.
        SingleInstanceLock first(QString::fromUtf16(kConsoleMutexName), m_locks->path());
        QVERIFY(first.TryLock());
        RecordingHost host;

        QCOMPARE(start(host), ConsoleStartResult::AlreadyRunning);
        QCOMPARE(host.prompt.messages, QStringList{u"이미 실행되고 있습니다."_s});
        QCOMPARE(host.log, QStringList());
        // The file must be unchanged to the byte: the lock is tried before the defaults are
        // written, since the running console uses the same settings.
        QCOMPARE(ReadFileBytes(QmkSettingFile().Path()), settingsBefore);
        QVERIFY(!QFileInfo::exists(m_program->path() + u"CheckOut"_s));
        QVERIFY(!CurrentDataFileKey());
    }

    void versionCheck_data()
    {
        QTest::addColumn<QByteArray>("autoUpdate");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("updaterStarts");
        QTest::addColumn<ConsoleStartResult>("result");
        QTest::addColumn<bool>("checked");

        // The program has to end before the folders are made, so that the updater finds the
        // console out of the way.
        QTest::newRow("updater started: the program ends before its folders")
            << QByteArray("AutoUpdate=Y\r\n") << QStringList() << true << ConsoleStartResult::UpdaterStarted
            << true;
        QTest::newRow("up to date: the program goes on") << QByteArray("AutoUpdate=Y\r\n") << QStringList()
                                                         << false << ConsoleStartResult::Started << true;
        // The argument counts in upper case too. The host would start the updater if asked, so a
        // check made by mistake would show up as UpdaterStarted. The next case works the same way.
        QTest::newRow("skip-auto-update on the command line: no check")
            << QByteArray("AutoUpdate=Y\r\n") << QStringList{u"SKIP-AUTO-UPDATE"_s} << true
            << ConsoleStartResult::Started << false;
        QTest::newRow("AutoUpdate not Y: no check") << QByteArray("AutoUpdate=N\r\n") << QStringList() << true
                                                    << ConsoleStartResult::Started << false;
    }
    void versionCheck()
    {
        QFETCH(QByteArray, autoUpdate);
        QFETCH(QStringList, arguments);
        QFETCH(bool, updaterStarts);
        QFETCH(ConsoleStartResult, result);
        QFETCH(bool, checked);
        writeSettings(autoUpdate);
        RecordingHost host;
        host.updaterStarts = updaterStarts;

        QCOMPARE(start(host, arguments), result);
        QCOMPARE(host.log.filter(u"version check"_s).size(), checked ? 1 : 0);
        // The folders exist in the cases that go on and are missing in the one where the updater
        // took over.
        QCOMPARE(QFileInfo::exists(m_program->path() + u"CheckOut"_s),
                 result != ConsoleStartResult::UpdaterStarted);
    }

    // The frame is shown before the page setup is applied, so without a frame no setup may reach
    // the host, even though property.ini is there.
    void failedMainFrameEndsTheStartUp()
    {
        WriteFixtureFile(m_program->path() + u"property.ini"_s, "[Print]\r\n");
        RecordingHost host;
        host.frameShows = false;

        QCOMPARE(start(host), ConsoleStartResult::MainFrameFailed);
        QCOMPARE(host.log.filter(u"page setup"_s), QStringList());
    }

    void problemsAreToldAndTheStartUpGoesOn()
    {
        // No key in the settings, a folder where the settings file belongs and a file where the
        // IPT folder belongs.
        QVERIFY(QDir(m_program->path()).mkdir(u"QmkSetting.ini"_s));
        // With a file in its place the folder IPT cannot be made, while its neighbours still can.
        WriteFixtureFile(m_program->path() + u"CheckOut/IPT"_s, "not a folder");
        RecordingHost host;

        QCOMPARE(start(host), ConsoleStartResult::Started);
        // The messages come in the order of the steps: key, defaults, folder. None of them stops
        // the next step.
        QCOMPARE(host.prompt.messages,
                 QStringList({DataFileKeyProblemText(),
                              u"설정 파일에 기본 점검 옵션을 쓸 수 없습니다.\n"_s + m_program->path()
                                  + u"QmkSetting.ini"_s,
                              u"폴더를 만들 수 없습니다.\n"_s + m_program->path() + u"CheckOut/IPT/"_s}));
        // TMP_RST is the last name in kConsoleFolders, so its presence shows that the failure at
        // IPT did not end the loop over the folders.
        QVERIFY(QFileInfo(m_program->path() + u"CheckOut/TMP_RST"_s).isDir());
    }

    void aboutVersionText_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");

        QTest::newRow("four numbers") << u"2024.1.0.3"_s << u"Quillmark 2020 Lite 버전 : 2024.1.0.3"_s;
        QTest::newRow("two numbers: the rest are 0")
            << u"2024.1"_s << u"Quillmark 2020 Lite 버전 : 2024.1.0.0"_s;
    }
    void aboutVersionText()
    {
        QFETCH(QString, version);
        QFETCH(QString, text);
        QCOMPARE(AboutVersionText(version), text);
    }

    // Reads the version from the project() line of CMakeLists.txt, which must give VERSION right
    // after a one-word name. A version raised in one place only fails here.
    void programVersionIsTheProjectVersion()
    {
        QFile cmakeLists(QStringLiteral(QMK_SOURCE_DIR "/CMakeLists.txt"));
        QVERIFY(cmakeLists.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch project = QRegularExpression(u"project\\(\\w+ VERSION ([0-9.]+)"_s)
                                                    .match(QString::fromUtf8(cmakeLists.readAll()));
        QVERIFY(project.hasMatch());
        QCOMPARE(kProgramVersion, project.captured(1));
    }

private:
    // The extra lines land in the [Setting] section after the key, so they must be whole lines
    // with their own line ends.
    void writeSettings(const QByteArray &lines)
    {
        WriteFixtureFile(m_program->path() + u"QmkSetting.ini"_s,
                         "[Setting]\r\nDataFileKey=0123456789abcdef\r\n" + lines);
    }
    // The lock object lives for this call only, so a test can start again. Its folder is the
    // test's own.
    ConsoleStartResult start(RecordingHost &host, const QStringList &arguments = {})
    {
        SingleInstanceLock lock(QString::fromUtf16(kConsoleMutexName), m_locks->path());
        return RunConsoleStartup(host, lock, arguments);
    }

    // Optional, so that init can build a new folder for each test and cleanup can remove it at a
    // chosen moment.
    std::optional<ScopedProgramFolder> m_program;
    std::optional<QTemporaryDir> m_locks;
};

QTEST_GUILESS_MAIN(TestConsoleStartup)
#include "test_console_startup.moc"
