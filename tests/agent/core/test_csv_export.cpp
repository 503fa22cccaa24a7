#include "agent/app/core/results/csv_export.h"

#include "common/text/code_page.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kHeading =
    u"순번,구분,유형,저작권사,프로그램명,제품시리얼,설치일,최종사용일,실행파일명,파일경로,비고,라이선스,레지스트리"_qs;

QStringList rowOf(const QString &company, const QString &etc)
{
    return {u"001"_qs,        u"1"_qs,     u"상용"_qs,   company, u"편집기"_qs, u"-"_qs, u"2024-01-01"_qs,
            u"2024-02-02"_qs, u"a.exe"_qs, u"C:\\Ga"_qs, etc,     u"-"_qs,      u"-"_qs};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytes();
    void targetName_data();
    void targetName();
    void replaceQuestion_data();
    void replaceQuestion();
    void writeFailure();
};

void TestCsvExport::bytes()
{
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    const QString chosen = dir.filePath(u"결과"_qs);
    const QList<QStringList> rows{rowOf(u"가나, 주식회사"_qs, QString()),
                                  rowOf(u"다라"_qs, u"줄\n바꿈,끝"_qs)};

    QCOMPARE(ExportCsv(rows, chosen, prompt), CsvWriteResult::Written);

    const QByteArray expected =
        ToCp949(kHeading + u"\r\n"_qs
                + u"001,1,상용,가나. 주식회사,편집기,-,2024-01-01,2024-02-02,a.exe,C:\\Ga,,-,-\r\n"_qs
                + u"001,1,상용,다라,편집기,-,2024-01-01,2024-02-02,a.exe,C:\\Ga,줄 바꿈.끝,-,-\r\n"_qs);
    const QByteArray written = readAll(chosen + u".csv"_qs);
    QCOMPARE(written, expected);
    QVERIFY(!written.startsWith("\xef\xbb\xbf"));
    QCOMPARE(written.left(2), QByteArray("\xbc\xf8")); // 순 in code page 949
    QVERIFY(prompt.questions.isEmpty());
    QVERIFY(prompt.messages.isEmpty());
}

void TestCsvExport::targetName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("target");

    QTest::newRow("no extension") << u"/t/결과"_qs << u"/t/결과.csv"_qs;
    QTest::newRow("ends in .csv: a second one") << u"/t/a.csv"_qs << u"/t/a.csv.csv"_qs;
    QTest::newRow("another extension kept") << u"/t/a.txt"_qs << u"/t/a.txt.csv"_qs;
}

void TestCsvExport::targetName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    QCOMPARE(CsvTargetPath(chosen), target);
}

void TestCsvExport::replaceQuestion_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<CsvWriteResult>("result");

    QTest::newRow("yes: replaced") << true << CsvWriteResult::Written;
    QTest::newRow("no: kept") << false << CsvWriteResult::Kept;
}

void TestCsvExport::replaceQuestion()
{
    QFETCH(bool, answer);
    QFETCH(CsvWriteResult, result);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.csv"_qs);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents that are longer than the new text\r\n");
    old.close();

    ScriptedPrompt prompt(answer);
    QCOMPARE(WriteCsvFile(path, u"x\n"_qs, prompt), result);
    QCOMPARE(prompt.questions, QStringList{kCsvReplaceQuestion.arg(path)});
    QCOMPARE(readAll(path),
             answer ? QByteArray("x\r\n") : QByteArray("old contents that are longer than the new text\r\n"));
}

void TestCsvExport::writeFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing/a.csv"_qs);
    ScriptedPrompt prompt(true);
    QCOMPARE(WriteCsvFile(path, u"x\n"_qs, prompt), CsvWriteResult::Failed);
    QCOMPARE(prompt.messages, QStringList{kCsvWriteFailedMessage.arg(path)});
    QVERIFY(!QFile::exists(path));

    const QString folder = dir.filePath(u"folder.csv"_qs);
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(WriteCsvFile(folder, u"x\n"_qs, prompt), CsvWriteResult::Failed);
    QCOMPARE(prompt.messages.size(), 2);
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "test_csv_export.moc"
