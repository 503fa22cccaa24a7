#include "common/platform/module_folder.h"
#include "common/text/code_page.h"
#include "console/shell/core/console_version.h"
#include "console/shell/ui/dialogs/about_dlg.h"
#include "console/shell/ui/dialogs/about_quillmark_dlg.h"
#include "console/shell/ui/dialogs/new_type_dlg.h"
#include "console/shell/ui/dialogs/setting_dlg.h"
#include "console/shell/ui/dialogs/toolbar_customize_dlg.h"
#include "console/shell/ui/dialogs/ver_check_dlg.h"
#include "console/shell/ui/dialogs/windows_dlg.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/fixture_tree.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

template <typename Widget> Widget *named(const QWidget &parent, const QString &name)
{
    return parent.findChild<Widget *>(name);
}

template <typename Widget> Widget *numbered(const QWidget &parent, int id)
{
    return named<Widget>(parent, QString::number(id));
}

QString settingsPath()
{
    return GetModuleFolder() + u"QmkSetting.ini"_s;
}

void savePicture(QWidget &window, const char *name)
{
    QVERIFY(window.grab().save(QStringLiteral(QMK_BINARY_DIR "/%1.png").arg(QLatin1StringView(name))));
}

// A sub-window that may refuse to close.
class RefusingSubWindow final : public QMdiSubWindow
{
public:
    bool refuses = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuses)
            event->ignore();
        else
            QMdiSubWindow::closeEvent(event);
    }
};

} // namespace

class TestConsoleDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_program.emplace(); }
    void cleanup() { m_program.reset(); }

    void settingsShowOptionsAsTheAgentReadsThem_data();
    void settingsShowOptionsAsTheAgentReadsThem();
    void settingsWriteOnlyWhatChanged_data();
    void settingsWriteOnlyWhatChanged();
    void settingsRefuseAPortOutside1To65535_data();
    void settingsRefuseAPortOutside1To65535();
    void settingsThatCannotBeWrittenAreTold();

    void splashClosesByItselfOrOnAClick();
    void splashSwallowsEnterAndEsc();
    void aboutShowsTheConsolesVersion();
    void aboutQuillmarkShowsItsPicture();

    void toolbarCustomizationShowsOrHidesButtonsAndLabels();
    void windowsDialogActivatesAndClosesTheSelectedWindows();
    void newTypeDialogOffersTheTypesGiven();

private:
    std::optional<ScopedProgramFolder> m_program;
};

void TestConsoleDialogs::settingsShowOptionsAsTheAgentReadsThem_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("regulator");
    QTest::addColumn<QString>("port");

    QTest::newRow("no settings file: the agent's defaults")
        << QByteArray() << QStringList{u"IsExist"_s, u"MonitoringLog"_s, u"AlertMsg"_s} << u"(선택)"_s
        << QString() << u"8090"_s;
    QTest::newRow("numbers other than 0 are on, AlertMsg only as Y")
        << QByteArray("[Setting]\r\nIsDetail=2\r\nIsExist=0\r\nMonitoringLog=0\r\nAlertMsg=y\r\n"
                      "[RST]\r\nArea=9\r\nRegulator=")
               + ToCp949(u"홍길동") + QByteArray("\r\n[FileTransfer]\r\nPORT=9100\r\n")
        << QStringList{u"IsDetail"_s} << u"서울"_s << u"홍길동"_s << u"9100"_s;
    QTest::newRow("an area outside the list shows none")
        << QByteArray("[RST]\r\nArea=99\r\n") << QStringList{u"IsExist"_s, u"MonitoringLog"_s, u"AlertMsg"_s}
        << u"(선택)"_s << QString() << u"8090"_s;
}

void TestConsoleDialogs::settingsShowOptionsAsTheAgentReadsThem()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, checked);
    QFETCH(QString, area);
    QFETCH(QString, regulator);
    QFETCH(QString, port);
    if (!settings.isEmpty())
        WriteFixtureFile(settingsPath(), settings);

    ScriptedPrompt prompt;
    CSettingDlg dialog(prompt);
    QStringList shown;
    for (const InspectionOption &option : InspectionOptions())
        if (named<QCheckBox>(dialog, QString::fromUtf16(option.key))->isChecked())
            shown << QString::fromUtf16(option.key);
    QCOMPARE(shown, checked);
    QCOMPARE(named<QComboBox>(dialog, u"Area"_s)->currentText(), area);
    QCOMPARE(named<QLineEdit>(dialog, u"Regulator"_s)->text(), regulator);
    QCOMPARE(named<QLineEdit>(dialog, u"PORT"_s)->text(), port);
}

void TestConsoleDialogs::settingsWriteOnlyWhatChanged_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("toggled");   // the option the user clicks; empty: none
    QTest::addColumn<int>("area");          // the area chosen; -1: untouched
    QTest::addColumn<QString>("regulator"); // typed over the checker; null: untouched
    QTest::addColumn<QString>("port");      // typed over the port; null: untouched
    QTest::addColumn<QByteArray>("after");

    const QByteArray sparse("; by hand\r\n[Setting]\r\nIsFont = 0\r\n");
    QTest::newRow("nothing changed: every byte stays, missing keys stay missing")
        << sparse << QString() << -1 << QString() << QString() << sparse;
    QTest::newRow("one option: its line alone changes")
        << sparse << u"IsFont"_s << -1 << QString() << QString()
        << QByteArray("; by hand\r\n[Setting]\r\nIsFont = 1\r\n");
    QTest::newRow("a missing option the user turns off is added")
        << sparse << u"AlertMsg"_s << -1 << QString() << QString()
        << QByteArray("; by hand\r\n[Setting]\r\nIsFont = 0\r\nAlertMsg=N\r\n");
    QTest::newRow("area and checker go to RST, the port to FileTransfer")
        << sparse << QString() << 2 << u"김점검"_s << u"9000"_s
        << QByteArray("; by hand\r\n[Setting]\r\nIsFont = 0\r\n[RST]\r\nArea=2\r\nRegulator=")
               + ToCp949(u"김점검") + QByteArray("\r\n[FileTransfer]\r\nPORT=9000\r\n");
}

void TestConsoleDialogs::settingsWriteOnlyWhatChanged()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, toggled);
    QFETCH(int, area);
    QFETCH(QString, regulator);
    QFETCH(QString, port);
    QFETCH(QByteArray, after);
    WriteFixtureFile(settingsPath(), before);

    ScriptedPrompt prompt;
    CSettingDlg dialog(prompt);
    if (!toggled.isEmpty())
        QTest::mouseClick(named<QCheckBox>(dialog, toggled), Qt::LeftButton);
    if (area >= 0)
        named<QComboBox>(dialog, u"Area"_s)->setCurrentIndex(area);
    if (!regulator.isNull())
        named<QLineEdit>(dialog, u"Regulator"_s)->setText(regulator); // Hangul cannot be key-clicked
    if (!port.isNull()) {
        named<QLineEdit>(dialog, u"PORT"_s)->clear();
        QTest::keyClicks(named<QLineEdit>(dialog, u"PORT"_s), port);
    }
    QTest::mouseClick(numbered<QPushButton>(dialog, 1), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(prompt.warnings, QStringList());
    QCOMPARE(ReadFileBytes(settingsPath()), after);
    if (QTest::currentDataTag() == QByteArray("nothing changed: every byte stays, missing keys stay missing"))
        savePicture(dialog, "console_settings_dialog");
}

void TestConsoleDialogs::settingsRefuseAPortOutside1To65535_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("0") << u"0"_s;
    QTest::newRow("65536") << u"65536"_s;
    QTest::newRow("empty") << QString();
}

void TestConsoleDialogs::settingsRefuseAPortOutside1To65535()
{
    QFETCH(QString, port);
    const QByteArray before("[FileTransfer]\r\nPORT=8090\r\n");
    WriteFixtureFile(settingsPath(), before);

    ScriptedPrompt prompt;
    CSettingDlg dialog(prompt);
    dialog.show();
    QLineEdit *edit = named<QLineEdit>(dialog, u"PORT"_s);
    edit->clear();
    QTest::keyClicks(edit, port);
    QTest::mouseClick(numbered<QPushButton>(dialog, 1), Qt::LeftButton);

    QCOMPARE(prompt.warnings, QStringList{CSettingDlg::kInvalidPortWarning});
    QVERIFY(dialog.isVisible());
    QCOMPARE(ReadFileBytes(settingsPath()), before);
}

void TestConsoleDialogs::settingsThatCannotBeWrittenAreTold()
{
    WriteFixtureFile(settingsPath(), "[Setting]\r\nIsFont=0\r\n");
    QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner));

    ScriptedPrompt prompt;
    CSettingDlg dialog(prompt);
    dialog.show();
    QTest::mouseClick(named<QCheckBox>(dialog, u"IsFont"_s), Qt::LeftButton);
    QTest::mouseClick(numbered<QPushButton>(dialog, 1), Qt::LeftButton);

    QCOMPARE(prompt.warnings, QStringList{CSettingDlg::kSaveFailedWarning});
    QVERIFY(dialog.isVisible());
}

void TestConsoleDialogs::splashClosesByItselfOrOnAClick()
{
    CVerCheckDlg timed;
    QCOMPARE(timed.objectName(), u"314"_s);
    QCOMPARE(timed.size(), QSize(506, 398));
    const auto *picture = numbered<QLabel>(timed, CVerCheckDlg::kPictureId);
    QCOMPARE(picture->geometry(), QRect(0, 0, 506, 398));
    QVERIFY(!picture->pixmap().isNull());
    timed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timed));
    savePicture(timed, "console_splash");
    QTest::qWait(CVerCheckDlg::kShowMs / 2);
    QVERIFY(timed.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!timed.isVisible(), CVerCheckDlg::kShowMs * 2);
    QCOMPARE(timed.result(), int(QDialog::Accepted));

    CVerCheckDlg clicked;
    clicked.show();
    QTest::mouseClick(&clicked, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(!clicked.isVisible());
    QCOMPARE(clicked.result(), int(QDialog::Accepted));
}

void TestConsoleDialogs::splashSwallowsEnterAndEsc()
{
    CVerCheckDlg splash;
    splash.show();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&splash, key);
    QVERIFY(splash.isVisible());
}

void TestConsoleDialogs::aboutShowsTheConsolesVersion()
{
    CAboutDlg dialog(kProgramVersion);
    dialog.show();
    QCOMPARE(dialog.objectName(), u"100"_s);
    QCOMPARE(numbered<QLabel>(dialog, CAboutDlg::kVersionLabelId)->text(), AboutVersionText(kProgramVersion));
    QVERIFY(numbered<QLabel>(dialog, CAboutDlg::kVersionLabelId)
                ->text()
                .startsWith(u"Quillmark 2020 Lite 버전 : "_s));
    QVERIFY(numbered<QLabel>(dialog, CAboutDlg::kNoticeLabelId)->isVisible());
    savePicture(dialog, "console_about_dialog");
    QTest::mouseClick(numbered<QPushButton>(dialog, 1), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestConsoleDialogs::aboutQuillmarkShowsItsPicture()
{
    CAboutQuillmarkDlg dialog;
    QCOMPARE(dialog.objectName(), u"163"_s);
    QVERIFY(!numbered<QLabel>(dialog, CAboutQuillmarkDlg::kPictureBitmap)->pixmap().isNull());
    QCOMPARE(numbered<QPushButton>(dialog, 1)->text(), u"확인"_s);
}

void TestConsoleDialogs::toolbarCustomizationShowsOrHidesButtonsAndLabels()
{
    QToolBar toolbar(u"표준"_s);
    toolbar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const QString &name : {u"57600"_s, u"57601"_s, u"32800"_s}) {
        toolbar.addAction(name)->setObjectName(name);
        if (name == u"57601"_s)
            toolbar.addSeparator();
    }

    CToolbarCustomizeDlg cancelled(toolbar);
    QCOMPARE(cancelled.findChildren<QCheckBox *>().size(), 3 + 1); // the buttons and the labels
    named<QCheckBox>(cancelled, u"32800"_s)->setChecked(false);
    cancelled.reject();
    QVERIFY(toolbar.actions().last()->isVisible());

    CToolbarCustomizeDlg accepted(toolbar);
    named<QCheckBox>(accepted, u"32800"_s)->setChecked(false);
    named<QCheckBox>(accepted, CToolbarCustomizeDlg::kTextLabelsName)->setChecked(false);
    accepted.accept();
    QVERIFY(!toolbar.findChild<QAction *>(u"32800"_s)->isVisible());
    QVERIFY(toolbar.findChild<QAction *>(u"57600"_s)->isVisible());
    QCOMPARE(toolbar.toolButtonStyle(), Qt::ToolButtonIconOnly);

    CToolbarCustomizeDlg again(toolbar);
    QVERIFY(!named<QCheckBox>(again, u"32800"_s)->isChecked());
    QVERIFY(!named<QCheckBox>(again, CToolbarCustomizeDlg::kTextLabelsName)->isChecked());
}

void TestConsoleDialogs::windowsDialogActivatesAndClosesTheSelectedWindows()
{
    QMdiArea area;
    QList<RefusingSubWindow *> windows;
    for (const QString &title : {u"a.ipt"_s, u"b.tls"_s, u"c.ipt"_s}) {
        auto *window = new RefusingSubWindow;
        window->setWidget(new QLabel(title));
        window->setWindowTitle(title);
        window->setAttribute(Qt::WA_DeleteOnClose);
        area.addSubWindow(window);
        window->show();
        windows << window;
    }
    area.show();
    windows[2]->refuses = true;

    CWindowsDlg closing(area);
    auto *list = named<QListWidget>(closing, CWindowsDlg::kWindowListName);
    QCOMPARE(list->count(), 3);
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    QTest::mouseClick(named<QPushButton>(closing, CWindowsDlg::kCloseName), Qt::LeftButton);
    QCOMPARE(list->count(), 2); // the window that refused stays
    QCOMPARE(list->item(1)->text(), u"c.ipt"_s);

    CWindowsDlg activating(area);
    named<QListWidget>(activating, CWindowsDlg::kWindowListName)->item(1)->setSelected(true);
    named<QListWidget>(activating, CWindowsDlg::kWindowListName)->item(0)->setSelected(false);
    QTest::mouseClick(named<QPushButton>(activating, CWindowsDlg::kActivateName), Qt::LeftButton);
    QCOMPARE(area.currentSubWindow(), windows[2]);
    QCOMPARE(activating.result(), int(QDialog::Accepted));
}

void TestConsoleDialogs::newTypeDialogOffersTheTypesGiven()
{
    CNewTypeDlg dialog({DocumentType::Ipt, DocumentType::Rst});
    auto *list = named<QListWidget>(dialog, CNewTypeDlg::kTypeListName);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), u"IPT 만들기"_s);
    QCOMPARE(list->item(1)->text(), u"RST 만들기"_s);
    QCOMPARE(dialog.Chosen(), std::optional(DocumentType::Ipt));
    list->setCurrentRow(1);
    QCOMPARE(dialog.Chosen(), std::optional(DocumentType::Rst));
}

QTEST_MAIN(TestConsoleDialogs)
#include "test_console_dialogs.moc"
