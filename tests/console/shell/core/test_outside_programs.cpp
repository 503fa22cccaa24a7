#include "common/platform/module_folder.h"
#include "console/shell/core/agent_program.h"
#include "console/shell/core/folder_sharing.h"
#include "console/shell/core/process_runner.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kNetPath = u"/usr/bin/net"_s;

// Records what would run and answers with outcome.
class FakeRunner final : public ProcessRunner
{
public:
    QString FindProgram(const QString &name) const override { return programs.value(name); }
    ProcessOutcome Run(const QString &program, const QStringList &arguments) override
    {
        runs << QStringList{program} + arguments;
        return outcome;
    }
    ProcessOutcome StartDetached(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder) override
    {
        starts << QStringList{program, workingFolder} + arguments;
        return outcome;
    }

    QHash<QString, QString> programs;
    ProcessOutcome outcome{true, {}};
    QList<QStringList> runs;
    QList<QStringList> starts;
};

// Where the rows of a _data function, which runs before init, name the IPT folder.
const QString kIptFolderMark = u"<IPT>"_s;

QString iptFolder()
{
    return CheckOutFolder() + u"IPT"_s;
}

QStringList withIptFolder(QStringList texts)
{
    for (QString &text : texts)
        text.replace(kIptFolderMark, iptFolder());
    return texts;
}

QStringList addArguments(const QString &folder)
{
    return {u"usershare"_s,     u"add"_s,        u"QuillmarkIPT"_s, folder,
            u"Quillmark IPT"_s, u"Everyone:F"_s, u"guest_ok=n"_s};
}

void writeAgent(const QString &path, QFile::Permissions permissions)
{
    WriteFixtureFile(path, "#!/bin/true\n");
    QVERIFY(QFile::setPermissions(path, permissions));
}

} // namespace

class TestOutsidePrograms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_program.emplace(); }
    void cleanup() { m_program.reset(); }

    void shareArguments()
    {
        QCOMPARE(UserShareAddArguments(iptFolder()), addArguments(iptFolder()));
        QCOMPARE(UserShareDeleteArguments(), QStringList({u"usershare"_s, u"delete"_s, u"QuillmarkIPT"_s}));
    }

    void shareIptFolder_data()
    {
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<bool>("netSucceeds");
        QTest::addColumn<ShareOutcome>("outcome");
        QTest::addColumn<QList<QStringList>>("runs");
        QTest::addColumn<QStringList>("messages");

        const QStringList add = QStringList{kNetPath} + addArguments(kIptFolderMark);
        const QStringList remove = {kNetPath, u"usershare"_s, u"delete"_s, u"QuillmarkIPT"_s};
        QTest::newRow("Yes shares the folder")
            << PromptAnswer::Yes << true << ShareOutcome::Shared << QList<QStringList>{add}
            << QStringList{u"공유폴더를 설정하였습니다.\n공유 이름 : QuillmarkIPT\n"_s + kIptFolderMark};
        QTest::newRow("Yes, net fails: told why")
            << PromptAnswer::Yes << false << ShareOutcome::Failed << QList<QStringList>{add}
            << QStringList{u"공유폴더를 설정하지 못하였습니다.\nusershares are disabled"_s};
        QTest::newRow("No ends the share")
            << PromptAnswer::No << true << ShareOutcome::Unshared << QList<QStringList>{remove}
            << QStringList{u"공유폴더를 해제하였습니다."_s};
        QTest::newRow("No, net fails")
            << PromptAnswer::No << false << ShareOutcome::Failed << QList<QStringList>{remove}
            << QStringList{u"공유폴더를 해제하지 못하였습니다.\nusershares are disabled"_s};
        QTest::newRow("Cancel runs nothing") << PromptAnswer::Cancel << true << ShareOutcome::Cancelled
                                             << QList<QStringList>{} << QStringList();
    }
    void shareIptFolder()
    {
        QFETCH(PromptAnswer, answer);
        QFETCH(bool, netSucceeds);
        QFETCH(ShareOutcome, outcome);
        QFETCH(QList<QStringList>, runs);
        QFETCH(QStringList, messages);
        FakeRunner runner;
        runner.programs.insert(u"net"_s, kNetPath);
        runner.outcome = {netSucceeds, netSucceeds ? QString() : u"usershares are disabled"_s};
        ScriptedPrompt prompt;
        prompt.threeWayAnswers = {answer};

        QCOMPARE(ShareIptFolder(runner, prompt), outcome);
        QCOMPARE(prompt.questions,
                 QStringList{u"IPT 폴더를 공유하시겠습니까?\n('아니오'를 선택하시면 공유를 해제합니다.)\n"_s
                             + iptFolder()});
        QCOMPARE(runner.runs.size(), runs.size());
        for (qsizetype i = 0; i < runs.size(); ++i)
            QCOMPARE(runner.runs[i], withIptFolder(runs[i]));
        QCOMPARE(prompt.messages, withIptFolder(messages));
    }

    void withoutNetTheFolderIsNamedToShareByHand()
    {
        FakeRunner runner;
        ScriptedPrompt prompt;

        QCOMPARE(ShareIptFolder(runner, prompt), ShareOutcome::ShareByHand);
        QCOMPARE(prompt.questions, QStringList());
        QCOMPARE(runner.runs, QList<QStringList>());
        QCOMPARE(prompt.messages, QStringList{u"공유 프로그램(net)이 없어 폴더를 공유할 수 없습니다.\n"
                                              u"다음 폴더를 직접 공유해 주십시요.\n"_s
                                              + iptFolder()});
    }

    void systemRunnerFindsProgramsOnThePathOnly()
    {
        QTemporaryDir path;
        writeAgent(path.filePath(u"net"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", path.path().toLocal8Bit());
        const QString found = SystemProcessRunner().FindProgram(u"net"_s);
        qputenv("PATH", QByteArray());
        const QString missing = SystemProcessRunner().FindProgram(u"net"_s);
        qputenv("PATH", savedPath);

        QCOMPARE(found, path.filePath(u"net"_s));
        QCOMPARE(missing, QString());
    }

    void systemRunnerReportsHowAProgramEnded_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("errorText"); // a part of it

        QTest::newRow("exit code 0") << u"true"_s << QStringList() << true << QString();
        QTest::newRow("exit code 1 without output")
            << u"false"_s << QStringList() << false << u"exit code 1"_s;
        // The argument is one argument: "ls" sees a file name with a blank and a ";", no shell.
        QTest::newRow("error output")
            << u"ls"_s << QStringList{u"no such; file"_s} << false << u"ls: cannot access 'no such; file'"_s;
    }
    void systemRunnerReportsHowAProgramEnded()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, ok);
        QFETCH(QString, errorText);
        const QString path = SystemProcessRunner().FindProgram(program);
        QVERIFY(!path.isEmpty());

        const ProcessOutcome outcome = SystemProcessRunner().Run(path, arguments);
        QCOMPARE(outcome.ok, ok);
        QVERIFY2(outcome.errorText.contains(errorText), qPrintable(outcome.errorText));
        QCOMPARE(outcome.errorText.isEmpty(), errorText.isEmpty());
    }

    void systemRunnerCannotStartAMissingProgram()
    {
        const QString missing = m_program->path() + u"missing"_s;
        QVERIFY(!SystemProcessRunner().Run(missing, {}).ok);
        const ProcessOutcome detached = SystemProcessRunner().StartDetached(missing, {}, m_program->path());
        QVERIFY(!detached.ok);
        QVERIFY(!detached.errorText.isEmpty());
    }

    void findAgentProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("found");

        const int executable = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const int notExecutable = int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("executable Qmk2024A") << u"Qmk2024A"_s << executable << true;
        QTest::newRow("Qmk2024A not executable") << u"Qmk2024A"_s << notExecutable << false;
        QTest::newRow("missing") << QString() << executable << false;
        QTest::newRow("other letter case") << u"qmk2024a"_s << executable << false;
        QTest::newRow("the Windows name") << u"Qmk2020A.exe"_s << executable << false;
    }
    void findAgentProgram()
    {
        QFETCH(QString, name);
        QFETCH(int, permissions);
        QFETCH(bool, found);
        if (!name.isEmpty())
            writeAgent(m_program->path() + name, QFile::Permissions(permissions));

        QCOMPARE(FindAgentProgram(m_program->path()), found ? m_program->path() + u"Qmk2024A"_s : QString());
    }

    void folderNamedLikeTheAgentIsNoAgent()
    {
        QVERIFY(QDir(m_program->path()).mkdir(u"Qmk2024A"_s));
        QCOMPARE(FindAgentProgram(m_program->path()), QString());
    }

    void startAgentProgram_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("started detached in the program folder") << true << true << true << QStringList();
        QTest::newRow("fails to start: told why")
            << true << false << false
            << QStringList{u"QuillmarkAgent를 실행할 수 없습니다.\nPermission denied"_s};
        QTest::newRow("missing: told which file")
            << false << true << false
            << QStringList{u"QuillmarkAgent를 실행할 수 없습니다.\n"
                           u"%1Qmk2024A 파일이 없거나 실행할 수 없습니다."_s};
        // %1: the program folder.
    }
    void startAgentProgram()
    {
        QFETCH(bool, present);
        QFETCH(bool, starts);
        QFETCH(bool, started);
        QFETCH(QStringList, messages);
        const QString folder = m_program->path();
        if (present)
            writeAgent(folder + u"Qmk2024A"_s, QFile::ReadOwner | QFile::ExeOwner);
        FakeRunner runner;
        runner.outcome = {starts, starts ? QString() : u"Permission denied"_s};
        ScriptedPrompt prompt;

        QCOMPARE(StartAgentProgram(folder, runner, prompt), started);
        const QList<QStringList> agentStart{{folder + u"Qmk2024A"_s, folder}};
        QCOMPARE(runner.starts, present ? agentStart : QList<QStringList>());
        for (QString &message : messages)
            message.replace(u"%1"_s, folder);
        QCOMPARE(prompt.messages, messages);
    }

private:
    std::optional<ScopedProgramFolder> m_program;
};

QTEST_GUILESS_MAIN(TestOutsidePrograms)
#include "test_outside_programs.moc"
