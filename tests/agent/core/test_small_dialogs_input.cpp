#include "agent/app/core/startup/host_identity.h"
#include "agent/app/core/user/font_search_input.h"
#include "agent/app/core/user/rights_holders.h"
#include "common/text/file_name_part.h"
#include "common/user/user_data.h"

#include "common/platform/file_system.h"
#include "common/table/table.h"

#include <QTest>

namespace {

UserData validData()
{
    UserData data;
    data.groupName = u"총무팀"_qs;
    data.pcName = u"PC-01"_qs;
    data.userName = u"홍길동"_qs;
    data.fileNamePart = u"본사"_qs;
    data.pcKind = kPcKindAssembled;
    data.internalIp = u"10.0.0.5"_qs;
    data.cpu = u"Some CPU"_qs;
    data.drives = {u"C:\\"_qs, u"D:\\"_qs};
    return data;
}

} // namespace

class TestSmallDialogsInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userChecks_data();
    void userChecks();
    void fileNamePart_data();
    void fileNamePart();
    void cellsFlattened();
    void fontSearchInput_data();
    void fontSearchInput();
    void rightsHolders();
    void cpuModel();
};

void TestSmallDialogsInput::userChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem"); // empty: accepted

    QTest::newRow("all given") << QString() << QString() << QString();
    QTest::newRow("no group") << u"group"_qs << QString() << u"소속을(를) 입력하세요."_qs;
    QTest::newRow("blank user") << u"user"_qs << u"  "_qs << u"사용자 이름을(를) 입력하세요."_qs;
    QTest::newRow("no PC name") << u"pc"_qs << QString() << u"PC 이름을(를) 입력하세요."_qs;
    QTest::newRow("no file-name part") << u"part"_qs << QString() << u"파일 이름을(를) 입력하세요."_qs;
    QTest::newRow("group of 50") << u"group"_qs << QString(50, u'가') << QString();
    QTest::newRow("group of 51") << u"group"_qs << QString(51, u'가')
                                 << u"소속은(는) 50자까지 입력할 수 있습니다."_qs;
    QTest::newRow("PC kind 2") << u"kind"_qs << u"2"_qs << u"PC 종류를 선택하세요."_qs;
    QTest::newRow("no drive") << u"drives"_qs << QString() << u"점검할 드라이브를 하나 이상 선택하세요."_qs;
    QTest::newRow("not a drive") << u"drives"_qs << u"1:\\"_qs << u"드라이브를 알 수 없습니다: 1:\\"_qs;
}

void TestSmallDialogsInput::userChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, problem);

    UserData data = validData();
    if (field == u"group")
        data.groupName = value;
    else if (field == u"user")
        data.userName = value;
    else if (field == u"pc")
        data.pcName = value;
    else if (field == u"part")
        data.fileNamePart = value;
    else if (field == u"kind")
        data.pcKind = value.toInt();
    else if (field == u"drives")
        data.drives = value.isEmpty() ? QStringList() : QStringList{value};
    QCOMPARE(CheckUserDrives(data), problem);
    if (field != u"drives")
        QCOMPARE(CheckUserFields(data), problem);
}

void TestSmallDialogsInput::fileNamePart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("part");

    QTest::newRow("plain stays") << u"본사 2층"_qs << u"본사 2층"_qs;
    QTest::newRow("climbing out") << u"../../etc/x"_qs << u"_.._etc_x"_qs;
    QTest::newRow("backslash and drive") << u"C:\\Windows\\x"_qs << u"C__Windows_x"_qs;
    QTest::newRow("reserved characters") << u"a*b?c\"d<e>f|g"_qs << u"a_b_c_d_e_f_g"_qs;
    QTest::newRow("control characters") << u"a\tb\nc\u0001"_qs << u"a_b_c_"_qs;
    QTest::newRow("dots and blanks at the ends") << u" ..a.b.. "_qs << u"a.b"_qs;
    QTest::newRow("only dots") << u".."_qs << u"_"_qs;
    QTest::newRow("empty") << QString() << u"_"_qs;
}

void TestSmallDialogsInput::fileNamePart()
{
    QFETCH(QString, typed);
    QFETCH(QString, part);
    QCOMPARE(SanitiseFileNamePart(typed), part);

    UserData data = validData();
    data.groupName = typed;
    data.userName = typed;
    data.fileNamePart = typed;
    const QString name = IptFileName(data);
    QCOMPARE(name, u"%1_%1_%1.ipt"_qs.arg(part));
    QVERIFY(IsPlainFileName(name));
    QCOMPARE(IptPathIn(u"/p/CheckOut/IPT/"_qs, data), u"/p/CheckOut/IPT/"_qs + name);
}

void TestSmallDialogsInput::cellsFlattened()
{
    UserData data = validData();
    data.groupName = u"총무\t팀"_qs;
    data.userName = u"홍\r\n길동"_qs;
    data.cpu = QString();
    const UserData cells = FlattenedForCells(data);
    QCOMPARE(cells.groupName, u"총무 팀"_qs);
    QCOMPARE(cells.userName, u"홍  길동"_qs);
    QCOMPARE(cells.cpu, u"-"_qs);
    QCOMPARE(cells.pcKind, int(kPcKindAssembled));
    QCOMPARE(cells.drives, data.drives);
}

void TestSmallDialogsInput::fontSearchInput_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("userValid");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("an HWP document") << true << u" D:\\문서\\회의록.hwp "_qs << true << true;
    QTest::newRow("a PDF document") << true << u"C:\\a.PDF"_qs << true << true;
    QTest::newRow("a folder") << false << u"C:\\users\\gildong"_qs << true << true;
    QTest::newRow("a text document") << true << u"C:\\a.txt"_qs << true << false;
    QTest::newRow("nothing chosen") << true << QString() << true << false;
    QTest::newRow("a relative folder") << false << u"문서"_qs << true << false;
    QTest::newRow("user data missing") << false << u"C:\\users"_qs << false << false;
}

void TestSmallDialogsInput::fontSearchInput()
{
    QFETCH(bool, document);
    QFETCH(QString, path);
    QFETCH(bool, userValid);
    QFETCH(bool, accepted);

    UserData data = validData();
    data.drives.clear();
    if (!userValid)
        data.userName.clear();
    const FontScanRequest request =
        BuildFontScanRequest(document ? FontSearchTarget::Document : FontSearchTarget::Folder, path);
    QCOMPARE(request.file, document ? path.trimmed() : QString());
    QCOMPARE(request.folder, document ? QString() : path.trimmed());
    const QString problem = CheckFontSearchInput(data, request);
    QCOMPARE(problem.isEmpty(), accepted);
    if (!userValid)
        QCOMPARE(problem, CheckUserFields(data));
    else if (!accepted)
        QCOMPARE(problem, CheckFontScanRequest(request));
}

void TestSmallDialogsInput::rightsHolders()
{
    CTableMulti checkList(u"#CHECKLIST"_qs, u"DB_ID\tDISP_COMPANY\tDISP_PRODUCT"_qs);
    for (const QString &holder :
         {u"가나소프트"_qs, u"adobe"_qs, u"-"_qs, u"Adobe"_qs, u"가나소프트"_qs, u"Beta"_qs, u" "_qs})
        QVERIFY(checkList.AddRow({u"1"_qs, holder, u"p"_qs}) >= 0);
    const QStringList holders = RightsHoldersOf(checkList);
    QCOMPARE(holders, (QStringList{u"Adobe"_qs, u"adobe"_qs, u"Beta"_qs, u"가나소프트"_qs}));

    const QMap<QString, int> chosen = ChosenHolderMap({u"Adobe"_qs, u"Beta"_qs});
    QCOMPARE(chosen, (QMap<QString, int>{{u"Adobe"_qs, 1}, {u"Beta"_qs, 1}}));
    QVERIFY(!CheckChosenHolders({}).isEmpty());
    QVERIFY(CheckChosenHolders({u"Beta"_qs}).isEmpty());

    QVERIFY(RightsHoldersOf(CTableMulti(u"#CHECKLIST"_qs, u"DB_ID\tCOMPANY"_qs)).isEmpty());
}

void TestSmallDialogsInput::cpuModel()
{
    QCOMPARE(
        CpuModelFromCpuInfo("processor\t: 0\nmodel name\t: Example CPU @ 3.00GHz \nmodel name\t: second\n"),
        u"Example CPU @ 3.00GHz"_qs);
    QCOMPARE(CpuModelFromCpuInfo("processor\t: 0\n"), QString());
}

QTEST_GUILESS_MAIN(TestSmallDialogsInput)
#include "test_small_dialogs_input.moc"
