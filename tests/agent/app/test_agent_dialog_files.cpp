#include "agent/app/ui/dialog/agent_dialog_ids.h"
#include "agent/app/ui/dialog/quillmark_agent_dlg.h"
#include "agent/app/ui/widgets/agent_buttons.h"
#include "agent/engine/scan/scan_messages.h"
#include "common/datafile/file_ipt.h"
#include "common/event/inspect_event.h"
#include "common/platform/module_folder.h"
#include "common/results/result_row.h"
#include "common/text/code_page.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/scripted_prompt.h"
#include "widgets/buttons/gdip_button.h"
#include "widgets/list/qmk_list_ctrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kRunFileName = u"g_u_n.ipt"_s;
const QString kFolderQuestion = u"점검이 완료되었습니다. 폴더를 여시겠습니까? "_s;
const QString kSaveAsQuestion =
    u"IPT파일을 저장하지 못하였습니다.\r\n다른 이름으로 파일을 저장하시겠습니까?"_s;
const QString kWebLinkBase = u"https://ga.example/licence/"_s;

QString iptFolder()
{
    return CheckOutFolder() + u"IPT/"_s;
}

void writeSettings(const QString &setting)
{
    QFile file(GetModuleFolder() + u"QmkSetting.ini"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((u"[Setting]\n"_s + setting).toUtf8());
}

QStringList findingFields(const QString &product, const QString &web)
{
    return {u"1"_s,          u"77"_s,          u"Comp"_s, u"Prod"_s, u"1.0"_s,         u"orig.exe"_s,
            u"run.exe"_s,    u"가나,소프트"_s, product,   u"0"_s,    u"C:\\Missing"_s, u"2024-02-02"_s,
            u"SN-1"_s,       u"0"_s,           u"0"_s,    u"-"_s,    u"0"_s,           u"-"_s,
            u"2024-01-01"_s, u"HKLM\\Ga"_s,    web,       u"LIC-9"_s};
}

// An inspection file of the given products at path.
void writeIpt(const QString &path, const QStringList &products)
{
    CFileIPT ipt;
    ipt.Header()->InsertRow(u"2024.1\t20240101_120000\t-"_s, u"\t"_s);
    ipt.UserInfo()->InsertRow(u"g\tPC\tu\t-\t-\t1\t내부 IP : 10.0.0.7\tCPU"_s, u"\t"_s);
    for (qsizetype i = 0; i < products.size(); ++i)
        QVERIFY(ipt.SwList()->AddRow(findingFields(products.at(i), kWebLinkBase + QString::number(i))) >= 0);
    QVERIFY(ipt.SaveAs(path, true));
}

QString statusText(const CQuillmarkAgentDlg &dialog)
{
    return dialog.findChild<QLabel *>(u"1014"_s)->text();
}

QStringList listColumn(const CQmkListCtrl &list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.ShownRowCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}

// The main dialog with a scripted prompt, and a sender and desktop that only record.
struct DialogFixture
{
    ScriptedPrompt prompt;
    CQuillmarkAgentDlg dialog{nullptr, &prompt};
    QStringList sent;
    QList<QUrl> opened;

    DialogFixture()
    {
        dialog.SetIptSender(
            [this](const QString &path, const TransferTarget &, const TransferReport &report) {
                sent << path;
                report(TransferOutcome::Sent);
            });
        dialog.SetDesktopOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
        dialog.OnInitDialog();
        QCoreApplication::removePostedEvents(&dialog, kMsgStartupCheck);
    }

    void post(int message, qint64 param)
    {
        QCoreApplication::postEvent(&dialog, new InspectEvent(message, param));
        QCoreApplication::processEvents();
    }
};

CGdipButton *button(const CQuillmarkAgentDlg &dialog, int id)
{
    return qobject_cast<CGdipButton *>(dialog.Button(id));
}

} // namespace

class TestAgentDialogFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program.emplace();
        m_key.emplace();
        QVERIFY(QDir().mkpath(iptFolder()));
        writeIpt(iptFolder() + kRunFileName, {u"가나편집기"_s, u"가나뷰어"_s});
    }
    void cleanup()
    {
        m_key.reset();
        m_program.reset();
    }

    // What follows the worker's save, by the settings and the user's answers. A file that was not
    // saved is neither reloaded nor sent; a file saved under another name is the one reloaded and
    // sent; closing ends the program with kQuitExitCode whatever the save gave.
    void theSaveIsFollowedByReloadSendAndPrompts_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("saveState");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("chosenFiles");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("sentAndReloaded"); // empty: nothing sent, nothing reloaded
        QTest::addColumn<int>("foldersOpened");
        QTest::addColumn<int>("quitCode");

        const QString closing = u"IsClose=1\nAlertMsg=Y\n"_s;
        QTest::newRow("saved, folder declined")
            << u""_s << kSaveStateSaved << QList<bool>{false} << QStringList{} << QStringList{kFolderQuestion}
            << QStringList{} << kRunFileName << 0 << 0;
        QTest::newRow("saved, folder opened")
            << u""_s << kSaveStateSaved << QList<bool>{true} << QStringList{} << QStringList{kFolderQuestion}
            << QStringList{} << kRunFileName << 1 << 0;
        QTest::newRow("saved, AlertMsg N asks nothing")
            << u"AlertMsg=N\n"_s << kSaveStateSaved << QList<bool>{} << QStringList{} << QStringList{}
            << QStringList{} << kRunFileName << 0 << 0;
        QTest::newRow("failed, save as cancelled, then given up")
            << u""_s << kSaveStateFailed << QList<bool>{true, false, false} << QStringList{}
            << QStringList{kSaveAsQuestion, kSaveAsQuestion, kFolderQuestion} << QStringList{} << QString()
            << 0 << 0;
        QTest::newRow("failed, saved under another name")
            << u""_s << kSaveStateFailed << QList<bool>{true, false} << QStringList{u"other.ipt"_s}
            << QStringList{kSaveAsQuestion, kFolderQuestion} << QStringList{} << u"other.ipt"_s << 0 << 0;
        QTest::newRow("closing after a save") << closing << kSaveStateSaved << QList<bool>{} << QStringList{}
                                              << QStringList{} << QStringList{} << QString() << 1 << 18;
        QTest::newRow("closing after a failed save")
            << u"IsClose=1\nAlertMsg=N\n"_s << kSaveStateFailed << QList<bool>{false} << QStringList{}
            << QStringList{kSaveAsQuestion} << QStringList{u"IPT파일 저장에 실패하였습니다."_s} << QString()
            << 0 << 18;
    }
    void theSaveIsFollowedByReloadSendAndPrompts()
    {
        QFETCH(QString, setting);
        QFETCH(int, saveState);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, chosenFiles);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, messages);
        QFETCH(QString, sentAndReloaded);
        QFETCH(int, foldersOpened);
        QFETCH(int, quitCode);
        writeSettings(setting);
        DialogFixture fixture;
        fixture.prompt.answers = answers;
        for (const QString &name : chosenFiles)
            fixture.prompt.chosenFiles << iptFolder() + name;
        const QString runPath = iptFolder() + kRunFileName;
        fixture.dialog.OpenIpt(runPath);
        fixture.dialog.ResultList()->DeleteAllItems();

        fixture.post(kMsgSaveState, saveState);

        QCOMPARE(fixture.prompt.questions, questions);
        QCOMPARE(fixture.prompt.messages, messages);
        QCOMPARE(fixture.opened, QList<QUrl>(foldersOpened, QUrl::fromLocalFile(iptFolder())));
        QCOMPARE(fixture.dialog.QuitCode(), quitCode);
        if (quitCode != 0) {
            QCOMPARE(fixture.dialog.result(), quitCode);
            QCOMPARE(fixture.sent, saveState == kSaveStateSaved ? QStringList{runPath} : QStringList{});
            return;
        }
        if (sentAndReloaded.isEmpty()) {
            QVERIFY(fixture.sent.isEmpty());
            QCOMPARE(fixture.dialog.ResultList()->RowCount(), 0);
            QCOMPARE(statusText(fixture.dialog), u"IPT파일 저장 실패"_s);
            return;
        }
        const QString savedPath = iptFolder() + sentAndReloaded;
        QCOMPARE(fixture.sent, QStringList{savedPath});
        QCOMPARE(fixture.dialog.IptPath(), savedPath);
        QCOMPARE(listColumn(*fixture.dialog.ResultList(), kResultProduct),
                 (QStringList{u"가나편집기"_s, u"가나뷰어"_s}));
    }

    // A reopened file fills the list with its rows and their links; a damaged one is told and
    // leaves no file open.
    void openingAFileFillsTheListOrTellsWhy()
    {
        DialogFixture fixture;
        fixture.prompt.chosenFiles << iptFolder() + kRunFileName;
        fixture.dialog.OnOpenIptCommand();
        QCOMPARE(fixture.prompt.choices.first().start, iptFolder());
        const CQmkListCtrl &list = *fixture.dialog.ResultList();
        QCOMPARE(listColumn(list, kResultNumber), (QStringList{u"001"_s, u"002"_s}));
        QCOMPARE(list.GetShownItem(1)->GetTag(), kWebLinkBase + u"1"_s);
        QVERIFY(fixture.dialog.CurrentIpt());

        const QString damaged = iptFolder() + u"damaged.ipt"_s;
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an inspection file");
        file.close();
        fixture.dialog.OpenIpt(damaged);
        QCOMPARE(
            fixture.prompt.messages,
            QStringList{u"파일을 열 수 없습니다.\r\n파일이 손상 되었거나, IPT형식의 파일이 아닙니다."_s});
        QVERIFY(!fixture.dialog.CurrentIpt());
        QVERIFY(fixture.dialog.IptPath().isEmpty());
        QCOMPARE(fixture.dialog.SaveIptAs(), -1);
    }

    // The link follows its row through a sort; a folder that the inspected system lacks is told.
    void aDoubleClickOpensTheRowsLinkOrTellsOfTheMissingFolder()
    {
        DialogFixture fixture;
        writeIpt(iptFolder() + u"links.ipt"_s, {u"나"_s, u"가"_s});
        fixture.dialog.OpenIpt(iptFolder() + u"links.ipt"_s);
        CQmkListCtrl &list = *fixture.dialog.ResultList();
        list.SortColumn(kResultProduct);
        CQmkListClick click;
        click.row = 0;
        click.column = kResultCompany;
        click.item = *list.GetShownItem(0);
        fixture.dialog.OnListDblClk(click);
        QCOMPARE(fixture.opened, QList<QUrl>{QUrl(kWebLinkBase + u"1"_s)});

        click.column = kResultPath;
        fixture.dialog.OnListDblClk(click);
        QCOMPARE(fixture.opened.size(), 1);
        QCOMPARE(fixture.prompt.messages, QStringList{u"C:\\Missing\\run.exe 가 존재하지 않습니다."_s});

        click.item.reset();
        fixture.dialog.OnListDblClk(click);
        QCOMPARE(fixture.prompt.messages.size(), 1);
    }

    // The export writes the list as shown to the chosen name plus ".csv", and asks before it
    // replaces that file.
    void theExportWritesTheShownRows()
    {
        DialogFixture fixture;
        fixture.dialog.OpenIpt(iptFolder() + kRunFileName);
        const QString chosen = iptFolder() + u"list"_s;
        fixture.prompt.chosenFiles << chosen << chosen;
        fixture.dialog.OnExportCsv();
        QFile csv(chosen + u".csv"_s);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = FromCp949(csv.readAll()).split(u"\r\n"_s);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(1).startsWith(u"001,1,상용,가나.소프트,가나편집기,"_s));
        QVERIFY(fixture.prompt.questions.isEmpty());
        csv.close();

        fixture.dialog.OnExportCsv();
        QCOMPARE(fixture.prompt.questions.size(), 1);
    }

    // Font search, fonts only and the document-font mode exclude each other; fonts only shows the
    // disabled look on the options it rules out and takes the company selection away; nothing
    // changes during a run.
    void theOptionButtonsToggleTheirModes()
    {
        writeSettings(u"IsDetail=1\nIsFont=1\nIsFontOnly=0\n"_s);
        DialogFixture fixture;
        CQuillmarkAgentDlg &dialog = fixture.dialog;
        using namespace AgentButtonId;
        QVERIFY(button(dialog, kDetail)->HasPressedLook());
        QVERIFY(button(dialog, kFont)->HasPressedLook());

        button(dialog, kFontOnly)->click();
        QCOMPARE(dialog.Options().isFontOnly, 1);
        QCOMPARE(dialog.Options().isFont, 0);
        QVERIFY(!button(dialog, kFont)->HasPressedLook());
        for (const int id : {kDetail, kFont, kDocumentFont, kSelectCompany})
            QVERIFY2(button(dialog, id)->HasDisabledLook(), qPrintable(QString::number(id)));
        QVERIFY(!button(dialog, kSelectCompany)->isEnabled());

        button(dialog, kFontOnly)->click();
        QCOMPARE(dialog.Options().isFontOnly, 0);
        button(dialog, kDocumentFont)->click();
        QVERIFY(dialog.IsDocumentFontMode());
        QCOMPARE(dialog.Options().isFont, 0);
        QVERIFY(button(dialog, kDocumentFont)->HasPressedLook());
        dialog.OnToggleDetail();
        QCOMPARE(dialog.Options().isDetail, 1);

        button(dialog, kFont)->click();
        QVERIFY(!dialog.IsDocumentFontMode());
        QCOMPARE(dialog.Options().isFont, 1);
        dialog.OnToggleDetail();
        QCOMPARE(dialog.Options().isDetail, 0);

        fixture.post(kMsgScanStarted, 0);
        dialog.OnToggleFont();
        dialog.OnToggleDetail();
        QCOMPARE(dialog.Options().isFont, 1);
        QCOMPARE(dialog.Options().isDetail, 0);
    }

    // In the fonts-only mode the buttons that show the disabled look still do what they do: font
    // search and the document-font mode switch fonts only off, the precise scan toggles beside it.
    void theOptionButtonsWorkInTheFontsOnlyMode_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("fontOnly");
        QTest::addColumn<bool>("documentFont");
        QTest::addColumn<int>("detail");
        QTest::newRow("font search") << int(AgentButtonId::kFont) << 1 << 0 << false << 0;
        QTest::newRow("document fonts") << int(AgentButtonId::kDocumentFont) << 0 << 0 << true << 0;
        QTest::newRow("precise scan") << int(AgentButtonId::kDetail) << 0 << 1 << false << 1;
    }
    void theOptionButtonsWorkInTheFontsOnlyMode()
    {
        QFETCH(int, clicked);
        writeSettings(u"IsDetail=0\nIsFont=0\nIsFontOnly=1\n"_s);
        DialogFixture fixture;
        CQuillmarkAgentDlg &dialog = fixture.dialog;
        QVERIFY(button(dialog, clicked)->HasDisabledLook());

        button(dialog, clicked)->click();
        QTEST(dialog.Options().isFont, "font");
        QTEST(dialog.Options().isFontOnly, "fontOnly");
        QTEST(dialog.IsDocumentFontMode(), "documentFont");
        QTEST(dialog.Options().isDetail, "detail");
        QVERIFY(!button(dialog, clicked)->HasDisabledLook());
        QVERIFY(button(dialog, clicked)->HasPressedLook());
    }

    // The menu of button AgentButtonId::kMenu and the ways out of the program.
    void theMenusAndTheQuitCommands()
    {
        DialogFixture fixture;
        QStringList menuTexts;
        QStringList menuIds;
        for (const QMenu *menu : fixture.dialog.findChildren<QMenu *>())
            if (menu->actions().size() > 2)
                for (const QAction *action : menu->actions()) {
                    menuTexts << action->text();
                    menuIds << action->objectName();
                }
        QCOMPARE(menuTexts, (QStringList{u"파일 열기"_s, u"체크리스트 갱신"_s, u"파일 검색"_s,
                                         u"QuillmarkAgent 정보..."_s, u"IP설정"_s}));
        QCOMPARE(menuIds, (QStringList{u"32781"_s, u"32775"_s, u"32777"_s, u"32779"_s, u"32799"_s}));

        fixture.dialog.Button(AgentButtonId::kQuit)->click();
        QCOMPARE(fixture.dialog.QuitCode(), 18);
        QCOMPARE(fixture.dialog.result(), 18);
    }

private:
    std::optional<ScopedProgramFolder> m_program;
    std::optional<ScopedDataFileKey> m_key;
};

QTEST_MAIN(TestAgentDialogFiles)
#include "test_agent_dialog_files.moc"
