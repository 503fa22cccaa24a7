#include "common/datafile/file_tls.h"
#include "common/datafile/scramble.h"
#include "common/text/code_page.h"
#include "tests/support/data_file_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDataFileSerialize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largeFileIsTheEncodingOfItsWholeText();
    void savesWriteTheScrambledWholeText_data();
    void savesWriteTheScrambledWholeText();
};

namespace {

// A totals file of historyRows rows in #PCHISTORY, Korean cells, a character code page 949 lacks and
// an unpaired surrogate at a line's end included; its whole text goes to text when given.
void fillTotals(CFileTLS &totals, int historyRows, QString *text = nullptr)
{
    QString whole = u"#HEADER_START\r\nQmk2024 1.0.0\r\n#HEADER_END\r\n#USERINFO_START\r\n"_s;
    totals.Header()->AddRow({u"Qmk2024 1.0.0"_s});
    const QStringList user = {u"0"_s,      u"총무팀"_s,   u"PC-A"_s,
                              u"김철수"_s, u"Intel"_s,    u"Northwind OS 11"_s,
                              u"0"_s,      u"10.0.0.1"_s, u"Core i5"_s};
    QVERIFY(totals.UserInfo()->AddRow(user) >= 0);
    whole +=
        user.join(u'\t') + u"\r\n#USERINFO_END\r\n#SWLIST_START\r\n#SWLIST_END\r\n#PCHISTORY_START\r\n"_s;
    for (int row = 0; row < historyRows; ++row) {
        const QStringList cells = {u"0"_s,
                                   QString::number(row),
                                   u"라벨 인쇄.exe"_s,
                                   u"C:\\도구\\😀\\%1\\label.exe"_s.arg(row),
                                   u"2024-05-01"_s,
                                   u"-"_s,
                                   u"2024-05-02"_s + QChar(0xD800)};
        QVERIFY(totals.PcHistory()->AddRow(cells) >= 0);
        whole += cells.join(u'\t') + u"\r\n"_s;
    }
    whole += u"#PCHISTORY_END\r\n#KEYLIST_START\r\n#KEYLIST_END\r\n"_s;
    if (text)
        *text = whole;
}

} // namespace

// Serialize encodes a large file a part at a time; its bytes are still those of the whole text,
// Korean cells, a character code page 949 lacks and an unpaired surrogate at a line's end included.
void TestDataFileSerialize::largeFileIsTheEncodingOfItsWholeText()
{
    CFileTLS totals;
    QString text;
    fillTotals(totals, 6000, &text);

    QVERIFY(text.size() > qsizetype(3) * 65536); // more than a few of the parts Serialize encodes at a time
    QCOMPARE(totals.Serialize(), ToCp949(text));
}

void TestDataFileSerialize::savesWriteTheScrambledWholeText_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("historyRows");
    QTest::newRow("one part") << QByteArray(kTestDataFileKey) << 3;
    // Parts end at a line's end, not at a multiple of the key's length: each starts at another key byte.
    QTest::newRow("many parts") << QByteArray(kTestDataFileKey) << 6000;
    QTest::newRow("many parts, another key") << QByteArray("fedcba9876543210") << 6000;
    // Over 2 MiB: the file is turned around in more than one chunk from each end.
    QTest::newRow("many chunks") << QByteArray(kTestDataFileKey) << 40000;
}

// The totals are written a part at a time and the file turned around in chunks; it holds exactly the
// whole text scrambled at once, by SaveAs and by the Save after it.
void TestDataFileSerialize::savesWriteTheScrambledWholeText()
{
    QFETCH(QByteArray, key);
    QFETCH(int, historyRows);
    const ScopedDataFileKey scopedKey(key);
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"totals.tls"_s);
    CFileTLS totals;
    fillTotals(totals, historyRows);
    QByteArray expected = totals.Serialize();
    ScrambleBytes(expected, key);

    QVERIFY(totals.SaveAs(path, true));
    QCOMPARE(ReadFileBytes(path), expected);

    QVERIFY(totals.PcHistory()->AddRow({u"1"_s, u"2"_s, u"a.exe"_s, u"C:\\a.exe"_s, u"-"_s, u"-"_s, u"-"_s})
            >= 0);
    expected = totals.Serialize();
    ScrambleBytes(expected, key);
    QVERIFY(totals.Save());
    QCOMPARE(ReadFileBytes(path), expected);
}

QTEST_GUILESS_MAIN(TestDataFileSerialize)
#include "test_data_file_serialize.moc"
