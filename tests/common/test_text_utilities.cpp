#include "common/platform/file_system.h"
#include "common/text/cell_text.h"
#include "common/text/code_page.h"
#include "common/text/number_text.h"
#include "common/text/split_string.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextUtilities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitString_data();
    void splitString();
    void cp949KnownBytes_data();
    void cp949KnownBytes();
    void cp949UndecodableBytesDoNotStopTheDecode();
    void parseInt_data();
    void parseInt();
    void paddedNumbers();
    void flattenCell_data();
    void flattenCell();
    void plainFileName_data();
    void plainFileName();
    void insideFolder();
};

void TestTextUtilities::splitString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pieces");

    const QString tab = QStringLiteral("\t");
    QTest::newRow("three values") << u"a\tb\tc"_qs << tab << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
    QTest::newRow("empty middle piece is a dash")
        << u"a\t\tb"_qs << tab << QStringList{u"a"_qs, u"-"_qs, u"b"_qs};
    QTest::newRow("empty last piece dropped") << u"a\tb\t"_qs << tab << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("empty first piece is a dash") << u"\ta"_qs << tab << QStringList{u"-"_qs, u"a"_qs};
    QTest::newRow("only a separator") << u"\t"_qs << tab << QStringList{u"-"_qs};
    QTest::newRow("two separators") << u"\t\t"_qs << tab << QStringList{u"-"_qs, u"-"_qs};
    QTest::newRow("empty text gives nothing") << QString() << tab << QStringList{};
    QTest::newRow("no separator") << u"abc"_qs << tab << QStringList{u"abc"_qs};
    QTest::newRow("CR LF lines") << u"#A_START\r\n\r\nx\r\n"_qs << u"\r\n"_qs
                                 << QStringList{u"#A_START"_qs, u"-"_qs, u"x"_qs};
    QTest::newRow("lone LF is not a CR LF")
        << u"a\nb\r\nc"_qs << u"\r\n"_qs << QStringList{u"a\nb"_qs, u"c"_qs};
    QTest::newRow("Korean values") << u"가\t나"_qs << tab << QStringList{u"가"_qs, u"나"_qs};
}

void TestTextUtilities::splitString()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, pieces);
    QCOMPARE(SplitString(text, separator), pieces);
}

void TestTextUtilities::cp949KnownBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("KS X 1001 syllable") << u"가"_qs << QByteArray::fromHex("b0a1");
    QTest::newRow("extended Hangul of code page 949, not EUC-KR") << u"똠"_qs << QByteArray::fromHex("8c63");
    QTest::newRow("ASCII") << u"Ab1"_qs << QByteArray("Ab1");
    QTest::newRow("unencodable character becomes ?") << u"a\U0001F600b"_qs << QByteArray("a?b");
    QTest::newRow("euro sign of code page 949") << u"€"_qs << QByteArray::fromHex("a2e6");
}

void TestTextUtilities::cp949KnownBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToCp949(text), bytes);
    if (!text.contains(QChar::highSurrogate(0x1F600)))
        QCOMPARE(FromCp949(bytes), text);
}

void TestTextUtilities::cp949UndecodableBytesDoNotStopTheDecode()
{
    const QString text = FromCp949(QByteArray::fromHex("41ff42b0a1"));
    QVERIFY(text.startsWith(QLatin1Char('A')));
    QVERIFY(text.endsWith(u"B가"_qs));
}

void TestTextUtilities::parseInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("number") << u"42"_qs << 42;
    QTest::newRow("zero") << u"0"_qs << 0;
    QTest::newRow("leading zeros") << u"007"_qs << 7;
    QTest::newRow("blanks around") << u" 12 "_qs << 12;
    QTest::newRow("dash of a missing value") << u"-"_qs << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("trailing text") << u"12a"_qs << -1;
    QTest::newRow("too large for int") << u"99999999999"_qs << -1;
    QTest::newRow("negative") << u"-5"_qs << -5;
}

void TestTextUtilities::parseInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ParseInt(text), value);
}

void TestTextUtilities::paddedNumbers()
{
    QCOMPARE(IntToPaddedString(7, 3), u"007"_qs);
    QCOMPARE(IntToPaddedString(1000, 3), u"1000"_qs);
    QCOMPARE(IntToPaddedString(12, 4), u"0012"_qs);
}

void TestTextUtilities::flattenCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("plain") << u"Garam Soft"_qs << u"Garam Soft"_qs;
    QTest::newRow("tab and line breaks become blanks") << u"a\tb\r\nc\nd"_qs << u"a b  c d"_qs;
    QTest::newRow("empty becomes a dash") << QString() << u"-"_qs;
    QTest::newRow("blank stays") << u" "_qs << u" "_qs;
}

void TestTextUtilities::flattenCell()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(FlattenCell(text), cell);
}

void TestTextUtilities::plainFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("plain name") << u"PC01_홍길동.ipt"_qs << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << u"."_qs << false;
    QTest::newRow("dot dot") << u".."_qs << false;
    QTest::newRow("slash") << u"a/b.ipt"_qs << false;
    QTest::newRow("backslash") << u"..\\b.ipt"_qs << false;
    QTest::newRow("drive colon") << u"C:b.ipt"_qs << false;
    QTest::newRow("control character") << u"a\nb.ipt"_qs << false;
    QTest::newRow("dots inside a name") << u"a..b.ipt"_qs << true;
}

void TestTextUtilities::plainFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainFileName(name), plain);
}

void TestTextUtilities::insideFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/IPT"_qs;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(dir.path() + u"/IPT2"_qs));
    QVERIFY(QFile::link(dir.path(), folder + u"/up"_qs));

    QVERIFY(IsInsideFolder(folder, folder + u"/a.ipt"_qs));
    QVERIFY(!IsInsideFolder(folder, folder));
    QVERIFY(!IsInsideFolder(folder, folder + u"/../a.ipt"_qs));
    QVERIFY(!IsInsideFolder(folder, dir.path() + u"/IPT2/a.ipt"_qs));
    QVERIFY(!IsInsideFolder(folder, folder + u"/up/a.ipt"_qs));
}

QTEST_GUILESS_MAIN(TestTextUtilities)
#include "test_text_utilities.moc"
