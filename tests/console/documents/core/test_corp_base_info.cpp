#include "common/datafile/file_rst.h"
#include "common/platform/profile_file.h"
#include "common/table/table.h"
#include "console/documents/core/corp_base_info.h"
#include "console/documents/core/corp_checks.h"
#include "console/documents/core/corp_ids.h"
#include "console/documents/core/corp_memo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate kToday(2024, 5, 6);

// Values that pass every check.
CorpValues completeValues()
{
    CorpValues values;
    values.area = 9;
    values.busiType = 1;
    values.busiDivision = 2;
    values.peopleCount = u"40"_qs;
    values.corpName = u"한빛전자"_qs;
    values.identifierName = u"이담당"_qs;
    values.identifierPosition = u"총무팀"_qs;
    values.identifierRank = u"과장"_qs;
    values.corpTel = u"021234567"_qs;
    values.corpAddress = u"서울시 중구"_qs;
    values.reguDate = kToday;
    return values;
}

using Change = void (*)(CorpValues &);

} // namespace

class TestCorpBaseInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsFromSettings();
    void loadWithoutRow();
    void loadStoredTexts_data();
    void loadStoredTexts();
    void memoRoundTrip_data();
    void memoRoundTrip();
    void rowInColumnOrder();
    void checks_data();
    void checks();
};

void TestCorpBaseInfo::defaultsFromSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"QmkSetting.ini"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[RST]\r\nArea=3\r\nReguForm=2\r\nRegulator=" + QByteArray(300, 'k') + "\r\n");
    file.close();
    const CorpValues values = CorpDefaults(ProfileFile(path), kToday);
    QCOMPARE(values.area, 3);
    QCOMPARE(values.reguForm, 1);
    QCOMPARE(values.regulator, QString(255, QLatin1Char('k')));
    QCOMPARE(values.organ, 2);
    QCOMPARE(values.reguDate, kToday);

    const CorpValues missing = CorpDefaults(ProfileFile(dir.filePath(u"none.ini"_qs)), kToday);
    QCOMPARE(missing.area, 0);
    QCOMPARE(missing.reguForm, -1);
    QCOMPARE(missing.regulator, QString());
}

void TestCorpBaseInfo::loadWithoutRow()
{
    CFileRST result;
    CorpValues defaults = CorpDefaults(ProfileFile(u"/nonexistent/QmkSetting.ini"_qs), QDate(2020, 1, 1));
    const CorpValues values = LoadCorpValues(*result.BaseInfo(), defaults, kToday);
    QCOMPARE(
        result.BaseInfo()->GetRowText(0),
        u"(선택)\t-\t-\t-\t2024-05-06\t(선택)\t(선택)\t(선택)\t-\t-\t-\t-\t-\t-\t-\t-\t0\t-\t-\t-\t0"_qs);
    QCOMPARE(values.area, 0);
    QCOMPARE(values.organ, 0);
    QCOMPARE(values.busiType, 0);
    QCOMPARE(values.busiDivision, 0);
    QCOMPARE(values.reguForm, -1);
    QCOMPARE(values.reguDate, kToday);
    QCOMPARE(values.pcCount, u"0"_qs);
    QCOMPARE(values.corpName, QString());
}

void TestCorpBaseInfo::loadStoredTexts_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("former organ 체신청") << u"REGU_ORGAN"_qs << u"체신청"_qs << u"organ"_qs << u"1"_qs;
    QTest::newRow("former organ 기타") << u"REGU_ORGAN"_qs << u"기타"_qs << u"organ"_qs << u"2"_qs;
    QTest::newRow("organ 검찰") << u"REGU_ORGAN"_qs << u"검찰"_qs << u"organ"_qs << u"3"_qs;
    QTest::newRow("unknown organ keeps the default")
        << u"REGU_ORGAN"_qs << u"법원"_qs << u"organ"_qs << u"5"_qs;
    QTest::newRow("form 고소/고발") << u"REGU_FORM"_qs << u"고소/고발"_qs << u"reguForm"_qs << u"2"_qs;
    QTest::newRow("unknown form: none") << u"REGU_FORM"_qs << u"현장점검"_qs << u"reguForm"_qs << u"-1"_qs;
    QTest::newRow("area 서울") << u"AREA"_qs << u"서울"_qs << u"area"_qs << u"9"_qs;
    QTest::newRow("a date") << u"REGU_DATE"_qs << u"2023-12-31"_qs << u"date"_qs << u"2023-12-31"_qs;
    QTest::newRow("1970 keeps today")
        << u"REGU_DATE"_qs << u"1970-01-02"_qs << u"date"_qs << u"2024-05-06"_qs;
    QTest::newRow("month 13 keeps today")
        << u"REGU_DATE"_qs << u"2023-13-01"_qs << u"date"_qs << u"2024-05-06"_qs;
    QTest::newRow("short date keeps today")
        << u"REGU_DATE"_qs << u"2023-1-01"_qs << u"date"_qs << u"2024-05-06"_qs;
    QTest::newRow("\"-\" is empty") << u"CORP_NAME"_qs << u"-"_qs << u"corpName"_qs << QString();
    QTest::newRow("name") << u"CORP_NAME"_qs << u"한빛전자"_qs << u"corpName"_qs << u"한빛전자"_qs;
}

void TestCorpBaseInfo::loadStoredTexts()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, field);
    CFileRST result;
    result.BaseInfo()->AddRow(CorpDefaultRow(kToday));
    QVERIFY(result.SetBaseInfoValue(column, stored));
    CorpValues defaults;
    defaults.organ = 5;
    defaults.reguDate = kToday;
    const CorpValues values = LoadCorpValues(*result.BaseInfo(), defaults, kToday);
    const QMap<QString, QString> shown = {{u"organ"_qs, QString::number(values.organ)},
                                          {u"reguForm"_qs, QString::number(values.reguForm)},
                                          {u"area"_qs, QString::number(values.area)},
                                          {u"date"_qs, values.reguDate.toString(Qt::ISODate)},
                                          {u"corpName"_qs, values.corpName}};
    QTEST(shown.value(field), "shown");
}

void TestCorpBaseInfo::memoRoundTrip_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("memoAgain");
    QTest::newRow("two lines") << u"첫째 줄\n둘째 줄"_qs << QString() << u"첫째 줄<BR>둘째 줄"_qs
                               << u"첫째 줄\n둘째 줄"_qs;
    QTest::newRow("CR LF and CR") << u"a\r\nb\rc"_qs << QString() << u"a<BR>b<BR>c"_qs << u"a\nb\nc"_qs;
    QTest::newRow("tab") << u"a\tb"_qs << QString() << u"a<TAB>b"_qs << u"a\tb"_qs;
    QTest::newRow("e-mail and two lines")
        << u"a\nb"_qs << u"kim@example.kr"_qs << u"<kim@example.kr><BR>a<BR>b"_qs << u"a\nb"_qs;
    QTest::newRow("empty first line is no e-mail") << u"\nb"_qs << QString() << u"<BR>b"_qs << u"\nb"_qs;
}

void TestCorpBaseInfo::memoRoundTrip()
{
    QFETCH(QString, memo);
    QFETCH(QString, email);
    QFETCH(QString, cell);
    const QString encoded = EncodeCorpMemo(memo, email);
    QCOMPARE(encoded, cell);
    const CorpMemo decoded = DecodeCorpMemo(encoded);
    QTEST(decoded.memo, "memoAgain");
    QCOMPARE(decoded.email, email);
}

void TestCorpBaseInfo::rowInColumnOrder()
{
    CorpValues values = completeValues();
    values.reguForm = 1;
    values.organ = 0;
    values.regulator = u"홍\t길동"_qs;
    values.corpName = u"한빛\t전자"_qs;
    values.corpAddress = u"서울시\r\n중구"_qs;
    values.email = u"kim@\nexample.kr"_qs;
    values.memo = u"a\nb"_qs;
    values.pcCount = u"3"_qs;
    CFileRST result;
    QCOMPARE(result.BaseInfo()->AddRow(CorpBaseInfoRow(values)), 0);
    QCOMPARE(result.BaseInfo()->GetRowText(0),
             u"서울\t-\t신고\t홍 길동\t2024-05-06\t-\t제조업\t중소기업\t-\t한빛 "
             u"전자\t-\t-\t-\t이담당\t총무팀\t과장\t3\t"
             "021234567\t서울시  중구\t<kim@ example.kr><BR>a<BR>b\t40"_qs);
}

void TestCorpBaseInfo::checks_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("controlId");
    QTest::newRow("area") << Change([](CorpValues &v) { v = CorpValues(); }) << u"지역을 선택해 주세요"_qs
                          << kCorpAreaId;
    QTest::newRow("type") << Change([](CorpValues &v) { v.busiType = 0, v.busiDivision = 0; })
                          << u"업종을 선택해 주세요"_qs << kCorpBusiTypeId;
    QTest::newRow("division") << Change([](CorpValues &v) { v.busiDivision = 0, v.corpName.clear(); })
                              << u"기업분류를 선택해 주세요"_qs << kCorpBusiDivisionId;
    QTest::newRow("people") << Change([](CorpValues &v) { v.peopleCount.clear(), v.corpTel.clear(); })
                            << u"직원수를 입력해 주세요"_qs << kCorpPeopleCountId;
    QTest::newRow("name") << Change([](CorpValues &v) { v.corpName.clear(); }) << u"회사명을 입력해 주세요"_qs
                          << kCorpNameId;
    QTest::newRow("identifier") << Change([](CorpValues &v) { v.identifierName.clear(); })
                                << u"확인자명을 입력해 주세요"_qs << kCorpIdentifierNameId;
    QTest::newRow("position") << Change([](CorpValues &v) { v.identifierPosition.clear(); })
                              << u"확인자소속을 입력해 주세요"_qs << kCorpIdentifierPositionId;
    QTest::newRow("rank") << Change([](CorpValues &v) { v.identifierRank.clear(); })
                          << u"확인자직위를 입력해 주세요"_qs << kCorpIdentifierRankId;
    QTest::newRow("tel") << Change([](CorpValues &v) { v.corpTel.clear(), v.corpAddress.clear(); })
                         << u"회사전화번호를 입력해 주세요"_qs << kCorpTelId;
    QTest::newRow("address") << Change([](CorpValues &v) { v.corpAddress.clear(), v.email = u"<a>"_qs; })
                             << u"회사주소를 입력해 주세요"_qs << kCorpAddressId;
    QTest::newRow("e-mail brackets before limits")
        << Change([](CorpValues &v) { v.email = u"a>b"_qs, v.corpName = QString(51, u'가'); })
        << kCorpEmailBracketMessage << kCorpEmailId;
    QTest::newRow("name of 51") << Change([](CorpValues &v) { v.corpName = QString(51, u'가'); })
                                << u"회사명은(는) 50자까지 입력할 수 있습니다."_qs << kCorpNameId;
    QTest::newRow("checker of 21") << Change([](CorpValues &v) { v.regulator = QString(21, u'가'); })
                                   << u"점검자은(는) 20자까지 입력할 수 있습니다."_qs << kCorpRegulatorId;
    QTest::newRow("memo of 2001") << Change([](CorpValues &v) { v.memo = QString(2001, u'a'); })
                                  << u"기타메모은(는) 2000자까지 입력할 수 있습니다."_qs << kCorpMemoId;
    QTest::newRow("telephone of 12") << Change([](CorpValues &v) { v.corpTel = QString(12, u'1'); })
                                     << u"전화번호은(는) 11자까지 입력할 수 있습니다."_qs << kCorpTelId;
    QTest::newRow("all at their limits") << Change([](CorpValues &v) {
        v.corpName = QString(50, u'가'), v.memo = QString(2000, u'a'), v.peopleCount = QString(8, u'9');
    }) << QString() << 0;
}

void TestCorpBaseInfo::checks()
{
    QFETCH(Change, change);
    CorpValues values = completeValues();
    change(values);
    const std::optional<CorpCheckFailure> failure = CheckCorpValues(values);
    QTEST(failure ? failure->message : QString(), "message");
    QTEST(failure ? failure->controlId : 0, "controlId");
}

QTEST_GUILESS_MAIN(TestCorpBaseInfo)
#include "test_corp_base_info.moc"
