#include "common/datafile/file_tls.h"
#include "common/text/code_page.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDataFileSerialize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largeFileIsTheEncodingOfItsWholeText();
};

// Serialize encodes a large file a part at a time; its bytes are still those of the whole text,
// Korean cells, a character code page 949 lacks and an unpaired surrogate at a line's end included.
void TestDataFileSerialize::largeFileIsTheEncodingOfItsWholeText()
{
    CFileTLS totals;
    totals.Header()->AddRow({u"Qmk2024 1.0.0"_s});
    QString text = u"#HEADER_START\r\nQmk2024 1.0.0\r\n#HEADER_END\r\n#USERINFO_START\r\n"_s;
    const QStringList user = {u"0"_s,      u"총무팀"_s,   u"PC-A"_s,
                              u"김철수"_s, u"Intel"_s,    u"Northwind OS 11"_s,
                              u"0"_s,      u"10.0.0.1"_s, u"Core i5"_s};
    QVERIFY(totals.UserInfo()->AddRow(user) >= 0);
    text += user.join(u'\t') + u"\r\n#USERINFO_END\r\n#SWLIST_START\r\n#SWLIST_END\r\n#PCHISTORY_START\r\n"_s;
    for (int row = 0; row < 6000; ++row) {
        const QStringList cells = {u"0"_s,
                                   QString::number(row),
                                   u"라벨 인쇄.exe"_s,
                                   u"C:\\도구\\😀\\%1\\label.exe"_s.arg(row),
                                   u"2024-05-01"_s,
                                   u"-"_s,
                                   u"2024-05-02"_s + QChar(0xD800)};
        QVERIFY(totals.PcHistory()->AddRow(cells) >= 0);
        text += cells.join(u'\t') + u"\r\n"_s;
    }
    text += u"#PCHISTORY_END\r\n#KEYLIST_START\r\n#KEYLIST_END\r\n"_s;

    QVERIFY(text.size() > qsizetype(3) * 65536); // more than a few of the parts Serialize encodes at a time
    QCOMPARE(totals.Serialize(), ToCp949(text));
}

QTEST_GUILESS_MAIN(TestDataFileSerialize)
#include "test_data_file_serialize.moc"
