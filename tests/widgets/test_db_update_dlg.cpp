#include "common/datafile/data_files.h"
#include "common/event/inspect_event.h"
#include "common/net/data_file_guard.h"
#include "common/net/server_settings.h"
#include "common/platform/profile_file.h"
#include "common/text/time_text.h"
#include "tests/support/data_file_download_fixture.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "widgets/progress/progress_ctrl_with_text.h"
#include "widgets/update/db_update_dlg.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The agent opens the dialog as kIddDbUpdateDlg (agent_dialog_ids.h).
constexpr int kIddDbUpdateDlg = 153;

// Holds two contents per file. A test compares the file on disk with Served to show that it was
// replaced and with Local to show that it was kept.
const DataFileDownloadFixture kFiles(QStringLiteral(QMK_SOURCE_DIR "/sample"));
const QString kChecklist = u"windowchecklist.dat"_s;

// Stands in for the main dialog: keeps the checklist messages it is sent.
class VersionReceiver : public QObject
{
public:
    // Both lists grow together, so one index belongs to one message.
    QStringList versions;
    QStringList dates;

protected:
    bool event(QEvent *event) override
    {
        // The type has to be checked before the cast below, which is unchecked; other events go on
        // to QObject.
        if (event->type() != static_cast<QEvent::Type>(kMsgChecklistVersion))
            return QObject::event(event);
        const auto *version = static_cast<InspectEventVersion *>(event);
        versions.append(version->Version());
        dates.append(version->Date());
        return true;
    }
};

QByteArray FileBytes(const QString &path)
{
    // A file that cannot be opened reads as empty, so a comparison with real contents fails
    // instead of passing unnoticed.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The dialog's controls carry their decimal id as object name, which is how the tests find them.
QString StatusText(const CDbUpdateDlg &dialog)
{
    return dialog.findChild<QLabel *>(QString::number(CDbUpdateDlg::kStatusId))->text();
}

} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScopedProgramFolder> m_folder;
    std::unique_ptr<ScopedDataFileKey> m_key;
    std::unique_ptr<LoopbackHttpServer> m_server;

private Q_SLOTS:
    void init();
    void cleanup();

    void closesItselfWhenEveryFileIsReplaced();
    void staysOpenAndNamesTheFileKept();
    void closingStopsTheDownload();
    void showsWhyNothingWasAsked();
};

void TestUpdateDialog::init()
{
    m_folder = std::make_unique<ScopedProgramFolder>();
    m_key = std::make_unique<ScopedDataFileKey>();
    m_server = std::make_unique<LoopbackHttpServer>();
    // The address is known only once the server exists, so the setting is written after it. A
    // failed check in init makes Qt Test skip the test function.
    QVERIFY(QmkSettingFile().Write(kSettingSection, kUpdateServerSetting, m_server->BaseUrl()));
    QVERIFY(kFiles.WriteAllLocal(m_folder->path()));
    kFiles.ServeAll(*m_server);
    ReleaseDataFiles();
}

void TestUpdateDialog::cleanup()
{
    // Comes first, while the folder and the key are still in place; the rest is then taken down in
    // the reverse order of init.
    ReleaseDataFiles();
    m_server.reset();
    m_key.reset();
    m_folder.reset();
}

void TestUpdateDialog::closesItselfWhenEveryFileIsReplaced()
{
    // Declared before the dialog so that it is destroyed after it.
    VersionReceiver receiver;
    CDbUpdateDlg dialog(kIddDbUpdateDlg, &receiver);
    QCOMPARE(dialog.objectName(), u"153"_s);
    dialog.show();
    // Keeps the event loop running while it waits, which the dialog needs to make progress.
    QTRY_VERIFY(dialog.IsFinished());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    const auto *progress =
        dialog.findChild<CProgressCtrlWithText *>(QString::number(CDbUpdateDlg::kProgressId));
    QCOMPARE(progress->GetPos(), progress->GetUpper());
    QCOMPARE(FileBytes(m_folder->path() + kChecklist), kFiles.Served(kChecklist));

    // The message may arrive after the dialog has finished, so this waits too. The version must be
    // that of the checklist as it now loads from the folder.
    QTRY_COMPARE(receiver.versions.size(), 1);
    QCOMPARE(receiver.versions.first(), GetCheckListFile()->CheckList()->GetValue(0, u"VERSION"_s));
    QVERIFY(!receiver.versions.first().isEmpty());
    QCOMPARE(receiver.dates.first(), FormatLocalTime("%Y-%m-%d", std::time(nullptr)));
}

void TestUpdateDialog::staysOpenAndNamesTheFileKept()
{
    const QByteArray served = kFiles.Served(kChecklist);
    // Only the checklist's reply is cut in half; the other files keep the complete replies that
    // ServeAll set up.
    m_server->SetReply(DataFileDownloadFixture::Target(kChecklist),
                       LoopbackHttpServer::Cut(served, served.size() / 2));
    VersionReceiver receiver;
    CDbUpdateDlg dialog(kIddDbUpdateDlg, &receiver);
    dialog.show();
    QTRY_VERIFY(dialog.IsFinished());
    QVERIFY(dialog.isVisible());
    QVERIFY(StatusText(dialog).contains(kChecklist + u": "_s));
    QVERIFY(StatusText(dialog).contains(u"기존 파일을 그대로 사용합니다."_s));
    QCOMPARE(FileBytes(m_folder->path() + kChecklist), kFiles.Local(kChecklist));
    // The version is announced even though the checklist itself was kept.
    QTRY_COMPARE(receiver.versions.size(), 1); // the other four were replaced

    auto *close = dialog.findChild<QPushButton *>(QString::number(CDbUpdateDlg::kCloseId));
    QVERIFY(close->isEnabled());
    // Closing by hand after a partial update gives Rejected, whereas a complete update ends with
    // Accepted.
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestUpdateDialog::closingStopsTheDownload()
{
    // Written before the dialog is created, so that the stalled request below cannot hold up the
    // test for long.
    QVERIFY(QmkSettingFile().Write(kSettingSection, kHttpTimeoutSetting, u"500"));
    m_server->SetReply(DataFileDownloadFixture::Target(kChecklist), LoopbackHttpServer::Stall());
    VersionReceiver receiver;
    CDbUpdateDlg dialog(kIddDbUpdateDlg, &receiver);
    dialog.show();
    // Waits until the request has reached the server; otherwise reject could come before there is
    // a download to stop.
    QTRY_COMPARE(m_server->Requests().size(), 1);
    dialog.reject();
    QVERIFY(dialog.isVisible()); // until the download has stopped
    QTRY_VERIFY(dialog.IsFinished());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.Report().ReplacedCount(), 0);
    // Still the one request: after reject the dialog neither asks again nor goes on to another
    // file.
    QCOMPARE(m_server->Requests().size(), 1);
    QCOMPARE(FileBytes(m_folder->path() + kChecklist), kFiles.Local(kChecklist));
    // Lets the event loop run a little longer, so that a late message would be delivered and
    // caught by the check below.
    QTest::qWait(20);
    QVERIFY(receiver.versions.isEmpty());
}

void TestUpdateDialog::showsWhyNothingWasAsked()
{
    QVERIFY(BeginInspectionRun());
    VersionReceiver receiver;
    CDbUpdateDlg dialog(kIddDbUpdateDlg, &receiver);
    dialog.show();
    QTRY_VERIFY(dialog.IsFinished());
    // Ended before the checks below, because a failed one leaves the function at once and the run
    // would stay open for later tests.
    EndInspectionRun();
    QVERIFY(dialog.isVisible());
    QCOMPARE(StatusText(dialog), dialog.Report().refusal);
    QVERIFY(StatusText(dialog).contains(u"검사"_s));
    // The refusal comes before any network traffic, so the server has seen nothing.
    QVERIFY(m_server->Requests().isEmpty());
    QVERIFY(receiver.versions.isEmpty());
}

QTEST_MAIN(TestUpdateDialog)
#include "test_db_update_dlg.moc"
