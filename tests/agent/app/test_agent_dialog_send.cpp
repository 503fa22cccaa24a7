#include "agent/app/ui/dialog/agent_dialog_ids.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/scan/scan_messages.h"
#include "common/datafile/file_ipt.h"
#include "common/event/inspect_event.h"
#include "common/platform/module_folder.h"
#include "common/transfer/file_transfer_header.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/event_loop_gaps.h"
#include "tests/support/loopback_console.h"
#include "tests/support/scripted_prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kRunFileName = u"g_u_n.ipt"_s;
// More than a silent console and the system take before a send stalls.
constexpr qsizetype kLargerThanTheSocketBuffers = qsizetype(16) << 20;
const QString kBefore = u"점검 완료"_s;
const QString kNoToken =
    u"전송 토큰(FileTransfer Token)이 설정되지 않아 점검 파일을 콘솔로 전송할 수 없습니다."_s;
const QString kSaveAsQuestion =
    u"IPT파일을 저장하지 못하였습니다.\r\n다른 이름으로 파일을 저장하시겠습니까?"_s;

QString iptFolder()
{
    return CheckOutFolder() + u"IPT/"_s;
}

void writeSettings(const QString &transfer)
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((u"[Setting]\r\nAlertMsg=N\r\n[FileTransfer]\r\n"_s + transfer).toUtf8());
}

// An inspection file of one finding whose product name is productChars long.
void writeIpt(const QString &path, qsizetype productChars)
{
    CFileIPT ipt;
    ipt.Header()->InsertRow(u"2024.1\t20240101_120000\t-"_s, u"\t"_s);
    ipt.UserInfo()->InsertRow(u"g\tPC\tu\t-\t-\t1\t내부 IP : 10.0.0.7\tCPU"_s, u"\t"_s);
    QStringList fields(22, u"-"_s);
    fields[8] = QString(productChars, u'p');
    QVERIFY(ipt.SwList()->AddRow(fields) >= 0);
    QVERIFY(ipt.SaveAs(path, true));
}

QString statusText(const CQuillmarkAgentDlg &dialog)
{
    return dialog.findChild<QLabel *>(u"1014"_s)->text();
}

// The main dialog with its own sender, after a run whose file lies at iptFolder() + kRunFileName.
struct RunFixture
{
    ScriptedPrompt prompt;
    CQuillmarkAgentDlg dialog{nullptr, &prompt};

    RunFixture()
    {
        dialog.SetDesktopOpener([](const QUrl &) { return true; });
        dialog.OnInitDialog();
        QCoreApplication::removePostedEvents(&dialog, kMsgStartupCheck);
        dialog.OpenIpt(iptFolder() + kRunFileName);
        dialog.SetStatusText(kBefore);
    }

    void postSaveState(int state)
    {
        QCoreApplication::postEvent(&dialog, new InspectEvent(kMsgSaveState, state));
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestAgentDialogSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        m_key.emplace();
        QVERIFY(QDir().mkpath(iptFolder()));
        writeIpt(iptFolder() + kRunFileName, 10);
    }
    void cleanup()
    {
        m_key.reset();
        m_program.reset();
    }

    // The file saved by a run goes to the console of the settings, and the status line says how
    // that went; a console that was never set up is not mentioned.
    void theSendAfterARunEndsOnTheStatusLine_data()
    {
        QTest::addColumn<QString>("transfer"); // "<port>" stands for the console's port
        QTest::addColumn<bool>("consoleListens");
        QTest::addColumn<QString>("status");
        QTest::newRow("sent") << u"IP=127.0.0.1\r\nPORT=<port>\r\nToken=0042\r\n"_s << true
                              << u"점검 파일을 콘솔로 전송했습니다."_s;
        QTest::newRow("no token") << u"IP=127.0.0.1\r\nPORT=<port>\r\n"_s << true << kNoToken;
        QTest::newRow("console not reachable") << u"IP=127.0.0.1\r\nPORT=<port>\r\nToken=0042\r\n"_s << false
                                               << u"콘솔에 연결할 수 없어 점검 파일을 전송하지 못했습니다."_s;
        QTest::newRow("no console set up") << u"Token=0042\r\n"_s << true << kBefore;
    }
    void theSendAfterARunEndsOnTheStatusLine()
    {
        QFETCH(QString, transfer);
        QFETCH(bool, consoleListens);
        QFETCH(QString, status);
        auto console = std::make_unique<LoopbackConsole>();
        writeSettings(QString(transfer).replace(u"<port>"_s, console->Port()));
        if (!consoleListens)
            console.reset();
        RunFixture fixture;

        fixture.postSaveState(kSaveStateSaved);

        QTRY_COMPARE(statusText(fixture.dialog), status);
        QTest::qWait(50);
        QCOMPARE(statusText(fixture.dialog), status);
        QVERIFY(fixture.prompt.messages.isEmpty());
        if (!console)
            return;
        const bool sent = status == u"점검 파일을 콘솔로 전송했습니다."_s;
        QTRY_COMPARE(console->Received().size(), sent ? 1 : 0);
        QCOMPARE(console->Accepted(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(DecodeFileTransferHeader(console->Received().constFirst()).header.fileName,
                     kRunFileName);
    }

    // A console that accepts the connection and never reads: the window goes on while the send is
    // pending, and the status line waits for its outcome.
    void aSendToAConsoleThatNeverReadsKeepsTheWindowTurning()
    {
        writeIpt(iptFolder() + kRunFileName, kLargerThanTheSocketBuffers);
        LoopbackConsole console(LoopbackConsole::Mode::Silent);
        writeSettings(u"IP=127.0.0.1\r\nPORT=%1\r\nToken=0042\r\n"_s.arg(console.Port()));
        RunFixture fixture;

        fixture.postSaveState(kSaveStateSaved);

        QTRY_COMPARE(console.Accepted(), 1);
        const qint64 gap = LargestTickGap(500);
        QVERIFY2(gap < 100, qPrintable(u"largest gap %1 ms"_s.arg(gap)));
        QCOMPARE(statusText(fixture.dialog), kBefore);
    }

    // The question after a failed save says why it failed, each time it is asked again.
    void theSaveAsQuestionTellsWhyTheSaveFailed()
    {
        writeSettings(QString());
        RunFixture fixture;
        const QString missing = m_program->path() + u"missing/"_s;
        QVERIFY(!fixture.dialog.CurrentIpt()->SaveAs(missing + u"a.ipt"_s, true));
        fixture.prompt.answers = {true, false};
        fixture.prompt.chosenFiles << missing + u"b.ipt"_s;

        fixture.postSaveState(kSaveStateFailed);

        const QString question = kSaveAsQuestion + u"\r\n\r\n(원인: 저장할 폴더가 없습니다.)"_s;
        QCOMPARE(fixture.prompt.questions, (QStringList{question, question}));
        QCOMPARE(statusText(fixture.dialog), u"IPT파일 저장 실패"_s);
    }

private:
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
};

QTEST_MAIN(TestAgentDialogSend)
#include "test_agent_dialog_send.moc"
