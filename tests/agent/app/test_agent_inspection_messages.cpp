#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/engine/scan/inspect_event_finding.h"
#include "agent/engine/scan/inspect_event_status.h"
#include "agent/engine/scan/scan_messages.h"
#include "agent/engine/scan/scan_run_state.h"
#include "common/datafile/file_ipt.h"
#include "common/event/inspect_event.h"
#include "common/platform/module_folder.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/buttons/gdip_button.h"
#include "widgets/list/qmk_list_ctrl.h"
#include "widgets/progress/progress_ctrl_with_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QToolTip>
#include <QWindow>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QList<int> kOptionButtons = {1005, 1007, 1009};
const QList<int> kRunButtons = {1008, 1069, 1013, 1026, 1004, 1003, 1002, 1043};
const QList<int> kTitleButtons = {1024, 1025};

void writeSettings(const QString &text)
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString statusText(const CQuillmarkAgentDlg &dialog)
{
    return dialog.findChild<QLabel *>(u"1014"_s)->text();
}

CProgressCtrlWithText &progress(const CQuillmarkAgentDlg &dialog)
{
    return *dialog.findChild<CProgressCtrlWithText *>(u"1001"_s);
}

// Button ids that show the disabled look (look) or take no clicks (!look).
QList<int> disabledButtons(const CQuillmarkAgentDlg &dialog, bool look = true)
{
    QList<int> disabled;
    for (const QList<int> &group : {kOptionButtons, kRunButtons, kTitleButtons})
        for (const int id : group) {
            const auto *button = qobject_cast<CGdipButton *>(dialog.Button(id));
            if (look ? button->HasDisabledLook() : !button->isEnabled())
                disabled << id;
        }
    std::sort(disabled.begin(), disabled.end());
    return disabled;
}

QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A #SWLIST row of the inspection file as the worker posts it, with fieldCount fields.
FindingRow findingRow(const QString &product)
{
    FindingRow row;
    row.gubun = u"1"_s;
    row.exeFile = product.toLower() + u".exe"_s;
    row.dispCompany = u"가람소프트"_s;
    row.dispProduct = product;
    row.path = u"C:\\Program Files\\Garam"_s;
    row.swType = u"0"_s;
    return row;
}

void post(CQuillmarkAgentDlg &dialog, InspectEvent *event)
{
    QCoreApplication::postEvent(&dialog, event);
}

} // namespace

class TestAgentInspectionMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_program.emplace(); }
    void cleanup() { m_program.reset(); }

    // A scripted run as the worker reports it: the bar, the status line, the rows and the buttons
    // follow each message in the order posted.
    void aRunDrivesTheBarStatusRowsAndButtons_data()
    {
        QTest::addColumn<QString>("fontOnly");
        QTest::addColumn<QList<int>>("disabledAfterRun");
        QTest::addColumn<QList<int>>("unclickableAfterRun");
        QTest::newRow("all programs") << u"0"_s << QList<int>{} << QList<int>{};
        // Fonts only also rules out the document-font mode; of the buttons that show it, only the
        // company selection takes no clicks.
        QTest::newRow("fonts only") << u"1"_s << sorted(kOptionButtons + QList<int>{1069})
                                    << QList<int>{1009};
    }
    void aRunDrivesTheBarStatusRowsAndButtons()
    {
        QFETCH(QString, fontOnly);
        QFETCH(QList<int>, disabledAfterRun);
        QFETCH(QList<int>, unclickableAfterRun);
        writeSettings(u"[Setting]\nIsFontOnly="_s + fontOnly + u"\n"_s);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();
        dialog.ResultList()->AddItem(u"old"_s);
        dialog.ResultList()->EndUpdate();
        const QString iptPath = u"C:\\Qmk\\CheckOut\\IPT\\g_u_n.ipt"_s;

        post(dialog, new InspectEvent(kMsgScanStarted, 0, iptPath));
        QCoreApplication::processEvents();
        QVERIFY(dialog.IsRunning());
        QCOMPARE(dialog.IptPath(), iptPath);
        QCOMPARE(dialog.ResultList()->RowCount(), 0);
        QCOMPARE(statusText(dialog), u"점검 준비 중입니다."_s);
        QCOMPARE(progress(dialog).GetUpper(), 100);
        QCOMPARE(progress(dialog).GetPos(), 0);
        QCOMPARE(disabledButtons(dialog), sorted(kOptionButtons + kRunButtons));
        QCOMPARE(disabledButtons(dialog, false), disabledButtons(dialog));

        post(dialog, new InspectEvent(kMsgProgressRange, 70000));
        post(dialog, new InspectEvent(kMsgProgress, 1, u"C:\\Windows"_s));
        post(dialog, new InspectEvent(kMsgProgress, 1));
        post(dialog, new InspectEventFinding(findingRow(u"Word"_s), u"ab12"_s));
        post(dialog, new InspectEventFinding(findingRow(u"Paint"_s), std::nullopt));
        post(dialog, new InspectEvent(kMsgFinding, 0, u"a finding message without a row"_s));
        QCoreApplication::processEvents();
        QCOMPARE(progress(dialog).GetUpper(), 70000);
        QCOMPARE(progress(dialog).GetPos(), 2);
        QCOMPARE(statusText(dialog), u"C:\\Windows"_s);
        QCOMPARE(dialog.ResultList()->RowCount(), 2);
        QCOMPARE(dialog.ResultList()->GetItemText(0, 0), u"001"_s);
        QCOMPARE(dialog.ResultList()->GetItemText(0, 4), u"Word"_s);
        QCOMPARE(dialog.ResultList()->GetItemText(1, 0), u"002"_s);
        QCOMPARE(dialog.ResultList()->GetItemText(1, 4), u"Paint"_s);

        post(dialog, new InspectEventStatus(u"폰트 검색 중"_s));
        QCoreApplication::processEvents();
        QCOMPARE(statusText(dialog), u"폰트 검색 중"_s);
        QVERIFY(dialog.IsRunning());

        post(dialog, new InspectEvent(kMsgWalkEnded));
        QCoreApplication::processEvents();
        QVERIFY(!dialog.IsRunning());
        QCOMPARE(disabledButtons(dialog), disabledAfterRun);
        QCOMPARE(disabledButtons(dialog, false), unclickableAfterRun);
        QCOMPARE(dialog.ResultList()->RowCount(), 2);
        QCOMPARE(dialog.IptPath(), iptPath);
    }

    // A run that ends without a result: the buttons work again, the path is forgotten, the status
    // tells why.
    void aRunEndingWithoutResultResetsTheDialog_data()
    {
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<qint64>("noticeCode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("pathKept");
        QTest::newRow("stopped") << QList<int>{kMsgWalkEnded, kMsgEndedWithoutResult} << qint64(0)
                                 << u"점검 취소"_s << false;
        QTest::newRow("checklist error shown")
            << QList<int>{kMsgChecklistError} << qint64(kChecklistErrorShown) << u"체크리스트 없음"_s << true;
        QTest::newRow("checklist error silent")
            << QList<int>{kMsgChecklistError} << qint64(0) << u"점검 준비 중입니다."_s << true;
    }
    void aRunEndingWithoutResultResetsTheDialog()
    {
        QFETCH(QList<int>, messages);
        QFETCH(qint64, noticeCode);
        QFETCH(QString, status);
        QFETCH(bool, pathKept);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();
        post(dialog, new InspectEvent(kMsgScanStarted, 0, u"a.ipt"_s));
        for (const int message : messages)
            post(dialog, new InspectEvent(message, noticeCode, u"체크리스트 없음"_s));
        QCoreApplication::processEvents();

        QVERIFY(!dialog.IsRunning());
        QCOMPARE(statusText(dialog), status);
        QCOMPARE(disabledButtons(dialog), QList<int>{});
        QCOMPARE(dialog.IptPath().isEmpty(), !pathKept);
        QVERIFY(prompt.questions.isEmpty() && prompt.messages.isEmpty());
    }

    void saveStatesShowTheSave_data()
    {
        QTest::addColumn<int>("saveState");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("position");
        QTest::newRow("saving") << kSaveStateSaving << u"파일 저장 중..."_s << 100;
        QTest::newRow("self-check done") << kSaveStateReserved << u"자가점검완료"_s << 5;
        QTest::newRow("unknown state") << 1300 << u"점검 중..."_s << 5;
    }
    void saveStatesShowTheSave()
    {
        QFETCH(int, saveState);
        QFETCH(QString, status);
        QFETCH(int, position);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();
        dialog.OnScanStarted(u"a.ipt"_s);
        dialog.OnScanProgressRange(10);
        dialog.OnScanProgressStep(5, QString());
        post(dialog, new InspectEvent(kMsgSaveState, saveState));
        QCoreApplication::processEvents();
        QCOMPARE(statusText(dialog), status);
        QCOMPARE(progress(dialog).GetPos(), position);
        QCOMPARE(progress(dialog).GetUpper(), position == 100 ? 100 : 10);
        QVERIFY(prompt.questions.isEmpty());
    }

    void progressStepsStayInsideTheRange()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();
        dialog.OnScanStarted(u"a.ipt"_s);
        dialog.OnScanProgressRange(std::numeric_limits<qint64>::max());
        QCOMPARE(progress(dialog).GetUpper(), std::numeric_limits<int>::max());
        dialog.OnScanProgressRange(3);
        for (int i = 0; i < 5; ++i)
            dialog.OnScanProgressStep(1, QString());
        QCOMPARE(progress(dialog).GetPos(), 3);
        QCOMPARE(statusText(dialog), u"점검 중..."_s);
    }

    void cancelStopsOnlyARunningScan()
    {
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.OnInitDialog();
        dialog.CancelScan();
        QVERIFY(!dialog.IsRunning());
        dialog.OnScanStarted(u"a.ipt"_s);
        dialog.CancelScan();
        QVERIFY(!dialog.IsRunning());
        QCOMPARE(disabledButtons(dialog), sorted(kOptionButtons + kRunButtons)); // until the worker reports
    }

    void keysNeitherCloseNorPassOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("stillRunning");
        QTest::newRow("Esc during a run") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << true;
        QTest::newRow("Esc idle") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << false;
        QTest::newRow("Enter idle") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << false;
        QTest::newRow("Space idle") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << false;
        QTest::newRow("Space during a run") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << false;
        QTest::newRow("Alt+Space during a run")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::AltModifier) << true << false;
    }
    void keysNeitherCloseNorPassOn()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, running);
        QFETCH(bool, stillRunning);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.show();
        QCoreApplication::removePostedEvents(&dialog, 1025);
        if (running)
            dialog.OnScanStarted(u"a.ipt"_s);
        QTest::keyClick(&dialog, static_cast<Qt::Key>(key), modifiers);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.IsRunning(), stillRunning);
    }

    // The window's close (the window system's, which Alt+F4 and the system menu send, the widget's
    // and the dialog's own) is refused during a run with the balloon, and the run goes on. Once the
    // run is over the window closes.
    void closingWaitsForTheEndOfTheRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("window system") << u"window system"_s;
        QTest::newRow("widget") << u"widget"_s;
        QTest::newRow("dialog") << u"dialog"_s;
    }
    void closingWaitsForTheEndOfTheRun()
    {
        QFETCH(QString, way);
        const auto close = [&way](CQuillmarkAgentDlg &dialog) {
            if (way == u"window system")
                dialog.windowHandle()->close();
            else if (way == u"widget")
                dialog.close();
            else
                dialog.reject();
        };
        QTRY_VERIFY(!QToolTip::isVisible());
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.show();
        QCoreApplication::removePostedEvents(&dialog, 1025);
        CFileIPT ipt;
        const DriveBlock drives{u'C'};
        QVERIFY(InitScan(&dialog, &ipt, {}, &drives, u"a.ipt"_s, u"C:\\Windows"_s));
        // A worker that runs until it is told to stop.
        QVERIFY(GetScanRunState().Worker().Start([] {
            while (GetScanRunState().IsRunning())
                QThread::msleep(5);
        }));
        dialog.OnScanStarted(u"a.ipt"_s);

        close(dialog);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.IsRunning());
        QVERIFY(GetScanRunState().IsRunning());
        QVERIFY(GetScanRunState().IsWorkerActive());
        // The offscreen platform has no tray: the balloon shows as a tip.
        QCOMPARE(QToolTip::text(), u"점검중에는 종료를 하실 수 없습니다"_s);
        QVERIFY(prompt.messages.isEmpty());

        GetScanRunState().StopRun();
        GetScanRunState().Worker().Wait();
        dialog.OnScanButtonsReset();
        close(dialog);
        QVERIFY(!dialog.isVisible());
    }

    // Quitting while the worker has not returned: the run is told to stop and the dialog closes
    // once the worker is done, or stays open with the reason when it is not done in time. The
    // click returns at once: the window goes on while it waits.
    void quittingWaitsForTheWorkerWithinABound_data()
    {
        QTest::addColumn<int>("workerMs");
        QTest::addColumn<int>("boundMs");
        QTest::addColumn<bool>("closed");
        QTest::newRow("worker ends in time") << 50 << 5000 << true;
        QTest::newRow("worker still busy") << 300 << 20 << false;
    }
    void quittingWaitsForTheWorkerWithinABound()
    {
        QFETCH(int, workerMs);
        QFETCH(int, boundMs);
        QFETCH(bool, closed);
        ScriptedPrompt prompt;
        CQuillmarkAgentDlg dialog(nullptr, &prompt);
        dialog.show();
        QCoreApplication::removePostedEvents(&dialog, 1025);
        dialog.OnScanStarted(u"a.ipt"_s);
        dialog.SetQuitWaitBound(std::chrono::milliseconds(boundMs));
        QVERIFY(GetScanRunState().Worker().Start(
            [workerMs] { QThread::msleep(static_cast<unsigned long>(workerMs)); }));

        dialog.Button(1024)->click();
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY(!dialog.isVisible() || !prompt.messages.isEmpty());
        QCOMPARE(!dialog.isVisible(), closed);
        QVERIFY(!dialog.IsRunning());
        QCOMPARE(prompt.messages,
                 closed ? QStringList() : QStringList{u"점검을 멈추는 중입니다. 잠시 후 다시 종료하세요."_s});
        GetScanRunState().Worker().Wait();
        dialog.Button(1024)->click();
        QVERIFY(!dialog.isVisible());
    }

private:
    std::optional<ScopedProgramFolder> m_program;
};

QTEST_MAIN(TestAgentInspectionMessages)
#include "test_agent_inspection_messages.moc"
