/*
 * Exercises the file transfer settings dialog against a settings file in a temporary program
 * folder: loading, digit-only port entry, saving, and sending a file chosen by the user. The
 * folder comes first in each test, then any settings file, then the dialog, because the dialog
 * shows the saved values as soon as it is built. Sending is a callback given to the constructor,
 * so one test merely records the call while another runs the real send job against a loopback
 * console. What the user would be told is collected in ScriptedPrompt as messages and warnings.
 */
#include "agent/app/ui/transfer/file_transfer_ids.h"
#include "agent/app/ui/transfer/quillmark_file_transfer_setting_dlg.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "common/transfer/file_transfer_header.h"
#include "common/transfer/ipt_send_job.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/loopback_console.h"
#include "tests/support/scripted_prompt.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The same sentence serves as a label inside the dialog and as a warning, so both are compared
// with this one constant.
const QString kNoToken =
    u"전송 토큰(FileTransfer Token)이 설정되지 않아 점검 파일을 콘솔로 전송할 수 없습니다."_s;

// Returns null when the control is missing. controls() tests the port field for that; the other
// callers use the pointer directly.
template <typename Widget> Widget *control(QWidget &dialog, int id)
{
    return dialog.findChild<Widget *>(QString::number(id));
}

// Needs a live ScopedProgramFolder, which each caller creates first. The file name is appended
// without a separator, so the folder path has to end in one. The QFile closes on return, which
// puts the bytes on disk before a dialog reads them.
void writeSettings(const QByteArray &bytes)
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// A file that cannot be opened reads as empty, just like a file without content.
QByteArray readSettings()
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTransferSettingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controls();
    void readsSettings_data();
    void readsSettings();
    void portTakesDigitsOnly();
    void save_data();
    void save();
    void sendSelectedFile_data();
    void sendSelectedFile();
    void sendSelectedFileTellsTheOutcome_data();
    void sendSelectedFileTellsTheOutcome();
    void aMissingTokenIsToldOnOpenAndOnSave_data();
    void aMissingTokenIsToldOnOpenAndOnSave();
};

void TestTransferSettingDialog::controls()
{
    ScopedProgramFolder folder;
    ScriptedPrompt prompt;
    // The empty first argument takes the place of the send callback; tests that pass it never
    // press the send button.
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    QCOMPARE(dialog.objectName(), u"213"_s);
    QCOMPARE(dialog.windowTitle(), u"설정"_s);
    QCOMPARE(control<QLineEdit>(dialog, kIdcServerAddress)->placeholderText(), u"예) 192.168.0.10"_s);
    QVERIFY(control<QLineEdit>(dialog, kIdcServerPort));
    QCOMPARE(control<QPushButton>(dialog, kIdOk)->text(), u"저장"_s);
    QCOMPARE(control<QPushButton>(dialog, kIdcSendSelectedFile)->text(), u"선택파일전송"_s);
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), u"서버 정보"_s);
    // The captions have no ids to look up, so the texts of all labels are gathered and searched.
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains(u"서버주소 :"_s) && labels.contains(u"포트 :"_s));
}

void TestTransferSettingDialog::readsSettings_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    // Port 8090 is the default when nothing is saved. It does not replace a PORT key that is
    // present but empty, as the third row shows.
    QTest::newRow("no settings file") << QByteArray() << QString() << u"8090"_s;
    QTest::newRow("both set") << QByteArray("[FileTransfer]\r\nIP=10.0.0.7\r\nPORT=9100\r\n") << u"10.0.0.7"_s
                              << u"9100"_s;
    QTest::newRow("empty port stays empty")
        << QByteArray("[FileTransfer]\r\nIP=10.0.0.7\r\nPORT=\r\n") << u"10.0.0.7"_s << QString();
}

void TestTransferSettingDialog::readsSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, address);
    QFETCH(QString, port);
    ScopedProgramFolder folder;
    // An empty byte array means that no file is written at all, not that an empty one is.
    if (!settings.isEmpty())
        writeSettings(settings);
    ScriptedPrompt prompt;
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    QCOMPARE(dialog.Address(), address);
    QCOMPARE(dialog.Port(), port);
}

void TestTransferSettingDialog::portTakesDigitsOnly()
{
    ScopedProgramFolder folder;
    ScriptedPrompt prompt;
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    QLineEdit *port = control<QLineEdit>(dialog, kIdcServerPort);
    // Without a settings file the field starts with 8090, so it has to be emptied or the typed
    // digits would be added to that.
    port->clear();
    // Real key events are needed, because setText() would bypass an input validator. From "8a0-9
    // 01" the digits 8, 0, 9, 0 and 1 remain. The result, 80901, is above 65535, so the range is
    // not enforced while typing; save() covers that.
    QTest::keyClicks(port, u"8a0-9 01"_s);
    QCOMPARE(port->text(), u"80901"_s);
}

void TestTransferSettingDialog::save_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("written");
    // Must match the bytes that save() writes at its start: the refused rows use it to show that
    // the file was left untouched.
    const QByteArray before("[FileTransfer]\r\nIP=10.0.0.1\r\nPORT=8090\r\nToken=0042\r\n");
    QTest::newRow("saved") << u"192.168.0.10"_s << u"9000"_s << QString()
                           << QByteArray("[FileTransfer]\r\nIP=192.168.0.10\r\nPORT=9000\r\nToken=0042\r\n");
    // An empty port is allowed and is stored as an empty value, not as a default number.
    QTest::newRow("empty port is stored empty")
        << u"192.168.0.10"_s << QString() << QString()
        << QByteArray("[FileTransfer]\r\nIP=192.168.0.10\r\nPORT=\r\nToken=0042\r\n");
    // An address of blanks only counts as missing, even though the port is fine.
    QTest::newRow("no address") << u"  "_s << u"9000"_s
                                << u"정보를 입력해주세요.\r\n포트 번호 미입력 시 기본 80번으로 인식합니다."_s
                                << before;
    // 0 and 65536 are the nearest values outside the accepted range of 1 to 65535, one on each
    // side.
    QTest::newRow("port 0") << u"192.168.0.10"_s << u"0"_s
                            << u"포트 번호는 1에서 65535 사이의 숫자로 입력해주세요."_s << before;
    QTest::newRow("port 65536") << u"192.168.0.10"_s << u"65536"_s
                                << u"포트 번호는 1에서 65535 사이의 숫자로 입력해주세요."_s << before;
}

void TestTransferSettingDialog::save()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, warning);
    QFETCH(QByteArray, written);
    ScopedProgramFolder folder;
    writeSettings("[FileTransfer]\r\nIP=10.0.0.1\r\nPORT=8090\r\nToken=0042\r\n");
    ScriptedPrompt prompt;
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    // The dialog has to be on screen first, otherwise the visibility check below could not tell a
    // refused save from an accepted one.
    dialog.show();
    control<QLineEdit>(dialog, kIdcServerAddress)->setText(address);
    control<QLineEdit>(dialog, kIdcServerPort)->setText(port);

    QTest::mouseClick(control<QPushButton>(dialog, kIdOk), Qt::LeftButton);

    QCOMPARE(prompt.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    // A QDialog starts with result 0, which equals Rejected. A refused save therefore leaves the
    // result as it was, and the visibility check shows that the window is still open.
    QCOMPARE(dialog.result(), warning.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !warning.isEmpty());
    // Compares the whole file byte for byte, so the Token line, for which nothing is typed here,
    // must survive each save with its zeros and line ends.
    QCOMPARE(readSettings(), written);
}

void TestTransferSettingDialog::sendSelectedFile_data()
{
    QTest::addColumn<QString>("chosen");
    // This path need not exist, because the callback in this test only records it and opens
    // nothing.
    QTest::newRow("file chosen") << u"/somewhere/a.ipt"_s;
    QTest::newRow("cancelled") << QString();
}

// The file goes to the address and port typed in, not to those saved.
void TestTransferSettingDialog::sendSelectedFile()
{
    QFETCH(QString, chosen);
    ScopedProgramFolder folder;
    writeSettings("[FileTransfer]\r\nIP=10.0.0.1\r\nPORT=8090\r\nToken=0042\r\n");
    ScriptedPrompt prompt;
    // With no file queued in the prompt, the request for a file plays out as a cancelled choice.
    if (!chosen.isEmpty())
        prompt.chosenFiles << chosen;
    // The callback fills both lists by reference. They are declared before the dialog and so
    // outlive it.
    QStringList sent;
    QList<TransferTarget> targets;
    CQuillmarkFileTransferSettingDlg dialog(
        [&](const QString &path, const TransferTarget &target, const TransferReport &) {
            sent << path;
            targets << target;
        },
        prompt);
    control<QLineEdit>(dialog, kIdcServerAddress)->setText(u"192.168.0.10"_s);
    control<QLineEdit>(dialog, kIdcServerPort)->setText(u"9000"_s);

    QTest::mouseClick(control<QPushButton>(dialog, kIdcSendSelectedFile), Qt::LeftButton);

    QCOMPARE(prompt.choices.size(), 1);
    // The user is asked once in both rows, starting in the folder CheckOut/IPT under the program
    // folder.
    QCOMPARE(prompt.choices.constFirst().start, folder.path() + u"CheckOut/IPT/"_s);
    QCOMPARE(sent, chosen.isEmpty() ? QStringList() : QStringList{chosen});
    // Address and port come from the fields, but the token comes from the settings file, as text,
    // so 0042 keeps its leading zeros. After a cancel the loop has nothing to visit, and the
    // comparison of sent paths above covers that row.
    for (const TransferTarget &target : targets)
        QVERIFY(target.address == u"192.168.0.10"_s && target.port == u"9000"_s && target.token == u"0042"_s);
}

// A first setup: nothing saved yet, the console typed in. The real sender takes the chosen file to
// a console on this thread, and the user hears how it went; what cannot be tried is told before a
// file is asked for.
void TestTransferSettingDialog::sendSelectedFileTellsTheOutcome_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("consoleListens");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("filesAsked");
    // Holds no address or port, so whatever target is reached must have come from the fields.
    const QByteArray tokenOnly("[FileTransfer]\r\nToken=0042\r\n");
    QTest::newRow("sent to the typed console")
        << tokenOnly << u"127.0.0.1"_s << true << u"점검 파일을 콘솔로 전송했습니다."_s << QString() << 1;
    // The connection is tried only after a file was chosen, hence one request for a file even
    // though the send fails.
    QTest::newRow("nothing listens") << tokenOnly << u"127.0.0.1"_s << false << QString()
                                     << u"콘솔에 연결할 수 없어 점검 파일을 전송하지 못했습니다."_s << 1;
    QTest::newRow("no token") << QByteArray() << u"127.0.0.1"_s << true << QString() << kNoToken << 0;
    // The test always types a port, so the address alone is missing here, although the warning
    // names both.
    QTest::newRow("no address typed")
        << tokenOnly << QString() << true << QString()
        << u"서버주소와 포트가 입력되지 않아 점검 파일을 전송하지 않았습니다."_s << 0;
}

void TestTransferSettingDialog::sendSelectedFileTellsTheOutcome()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, address);
    QFETCH(bool, consoleListens);
    QFETCH(QString, message);
    QFETCH(QString, warning);
    QFETCH(int, filesAsked);
    ScopedProgramFolder folder;
    if (!settings.isEmpty())
        writeSettings(settings);
    const QString file = folder.path() + u"영업부_홍길동.ipt"_s;
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::WriteOnly) && bytes.write("abcde") == 5);
    // Closing writes out the buffered bytes, so the sender finds all five when it opens the file.
    bytes.close();
    // The console is created even for the row in which nothing listens, because its port number is
    // needed. Destroying it afterwards leaves a port that was in use a moment ago and now has no
    // listener.
    auto console = std::make_unique<LoopbackConsole>();
    const QString port = console->Port();
    if (!consoleListens)
        console.reset();
    ScriptedPrompt prompt;
    prompt.chosenFiles << file;
    // Handed to StartIptSend with each send. Being declared before the dialog, it is destroyed
    // after it.
    QObject owner;
    CQuillmarkFileTransferSettingDlg dialog(
        [&owner](const QString &path, const TransferTarget &target, TransferReport report) {
            StartIptSend(&owner, path, target, std::move(report));
        },
        prompt);
    control<QLineEdit>(dialog, kIdcServerAddress)->setText(address);
    control<QLineEdit>(dialog, kIdcServerPort)->setText(port);

    QTest::mouseClick(control<QPushButton>(dialog, kIdcSendSelectedFile), Qt::LeftButton);

    // The send needs this thread's event loop, so its outcome is not there yet when the click
    // returns. QTRY_COMPARE keeps the loop running until exactly one message or warning has
    // arrived; checking at once would fail for a real transfer.
    QTRY_COMPARE(prompt.messages.size() + prompt.warnings.size(), 1);
    QCOMPARE(prompt.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(prompt.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(prompt.choices.size(), filesAsked);
    if (!console)
        return;
    // For the refused rows zero is expected on both counts: the console was listening, yet nobody
    // even connected.
    QTRY_COMPARE(console->Received().size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(console->Accepted(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const QByteArray received = console->Received().constFirst();
        QCOMPARE(DecodeFileTransferHeader(received).header.fileName, u"영업부_홍길동.ipt"_s);
        // After the fixed-size header the file content follows unchanged, so cutting the header
        // off must leave the five bytes written above.
        QCOMPARE(received.mid(kFileTransferHeaderSize), QByteArray("abcde"));
    }
}

// Without a valid token the dialog says from the start that nothing can be sent, and again when
// the settings are saved; with one it says nothing of it.
void TestTransferSettingDialog::aMissingTokenIsToldOnOpenAndOnSave_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("told");
    QTest::newRow("no token") << QByteArray("[FileTransfer]\r\nIP=10.0.0.7\r\nPORT=9100\r\n") << true;
    // A token of the wrong length is treated like none: 123 is refused, while 0042 with its four
    // digits is accepted.
    QTest::newRow("token of three digits")
        << QByteArray("[FileTransfer]\r\nIP=10.0.0.7\r\nPORT=9100\r\nToken=123\r\n") << true;
    QTest::newRow("valid token") << QByteArray("[FileTransfer]\r\nIP=10.0.0.7\r\nPORT=9100\r\nToken=0042\r\n")
                                 << false;
}

void TestTransferSettingDialog::aMissingTokenIsToldOnOpenAndOnSave()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, told);
    ScopedProgramFolder folder;
    writeSettings(settings);
    ScriptedPrompt prompt;
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    dialog.show();
    // A label counts as visible only once its window is shown, and the picture taken below should
    // show the finished layout.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    bool noteShown = false;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        noteShown = noteShown || (label->text() == kNoToken && label->isVisible());
    QCOMPARE(noteShown, told);
    // Saves a picture of each row in the build folder for viewing by eye; "no token" becomes
    // transfer_setting_no_token.png. The return value is ignored, so a failed save does not fail
    // the test.
    dialog.grab().save(QStringLiteral(QMK_BINARY_DIR "/transfer_setting_")
                       + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".png"_s);

    QTest::mouseClick(control<QPushButton>(dialog, kIdOk), Qt::LeftButton);
    // The missing token is only a warning. Address and port are valid in every row, so the dialog
    // still closes as accepted.
    QCOMPARE(prompt.warnings, told ? QStringList{kNoToken} : QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestTransferSettingDialog)
#include "test_transfer_setting_dialog.moc"
