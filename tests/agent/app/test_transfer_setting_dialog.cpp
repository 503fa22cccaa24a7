#include "agent/app/ui/transfer/file_transfer_ids.h"
#include "agent/app/ui/transfer/quillmark_file_transfer_setting_dlg.h"
#include "common/platform/module_folder.h"
#include "common/platform/profile_file.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

template <typename Widget> Widget *control(QWidget &dialog, int id)
{
    return dialog.findChild<Widget *>(QString::number(id));
}

void writeSettings(const QByteArray &bytes)
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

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
};

void TestTransferSettingDialog::controls()
{
    ScopedProgramFolder folder;
    ScriptedPrompt prompt;
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    QCOMPARE(dialog.objectName(), u"213"_s);
    QCOMPARE(dialog.windowTitle(), u"설정"_s);
    QCOMPARE(control<QLineEdit>(dialog, kIdcServerAddress)->placeholderText(), u"예) 192.168.0.10"_s);
    QVERIFY(control<QLineEdit>(dialog, kIdcServerPort));
    QCOMPARE(control<QPushButton>(dialog, kIdOk)->text(), u"저장"_s);
    QCOMPARE(control<QPushButton>(dialog, kIdcSendSelectedFile)->text(), u"선택파일전송"_s);
    QCOMPARE(dialog.findChild<QGroupBox *>()->title(), u"서버 정보"_s);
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
    port->clear();
    QTest::keyClicks(port, u"8a0-9 01"_s);
    QCOMPARE(port->text(), u"80901"_s);
}

void TestTransferSettingDialog::save_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QByteArray>("written");
    const QByteArray before("[FileTransfer]\r\nIP=10.0.0.1\r\nPORT=8090\r\n");
    QTest::newRow("saved") << u"192.168.0.10"_s << u"9000"_s << QString()
                           << QByteArray("[FileTransfer]\r\nIP=192.168.0.10\r\nPORT=9000\r\n");
    QTest::newRow("empty port is stored empty")
        << u"192.168.0.10"_s << QString() << QString()
        << QByteArray("[FileTransfer]\r\nIP=192.168.0.10\r\nPORT=\r\n");
    QTest::newRow("no address") << u"  "_s << u"9000"_s
                                << u"정보를 입력해주세요.\r\n포트 번호 미입력 시 기본 80번으로 인식합니다."_s
                                << before;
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
    writeSettings("[FileTransfer]\r\nIP=10.0.0.1\r\nPORT=8090\r\n");
    ScriptedPrompt prompt;
    CQuillmarkFileTransferSettingDlg dialog({}, prompt);
    dialog.show();
    control<QLineEdit>(dialog, kIdcServerAddress)->setText(address);
    control<QLineEdit>(dialog, kIdcServerPort)->setText(port);

    QTest::mouseClick(control<QPushButton>(dialog, kIdOk), Qt::LeftButton);

    QCOMPARE(prompt.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(dialog.result(), warning.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !warning.isEmpty());
    QCOMPARE(readSettings(), written);
}

void TestTransferSettingDialog::sendSelectedFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("file chosen") << u"/somewhere/a.ipt"_s;
    QTest::newRow("cancelled") << QString();
}

void TestTransferSettingDialog::sendSelectedFile()
{
    QFETCH(QString, chosen);
    ScopedProgramFolder folder;
    ScriptedPrompt prompt;
    if (!chosen.isEmpty())
        prompt.chosenFiles << chosen;
    QStringList sent;
    CQuillmarkFileTransferSettingDlg dialog(
        [&sent](const QString &path) {
            sent << path;
            return true;
        },
        prompt);

    QTest::mouseClick(control<QPushButton>(dialog, kIdcSendSelectedFile), Qt::LeftButton);

    QCOMPARE(prompt.choices.size(), 1);
    QCOMPARE(prompt.choices.constFirst().start, folder.path() + u"CheckOut/IPT/"_s);
    QCOMPARE(sent, chosen.isEmpty() ? QStringList() : QStringList{chosen});
}

QTEST_MAIN(TestTransferSettingDialog)
#include "test_transfer_setting_dialog.moc"
