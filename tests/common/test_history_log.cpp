#include "common/log/history_log.h"
#include "tests/support/data_file_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <thread>
#include <vector>

namespace {

QByteArray readLog()
{
    QFile file(HistoryLogPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString utf16(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(
            static_cast<char16_t>(static_cast<uchar>(bytes[i]) | static_cast<uchar>(bytes[i + 1]) << 8)));
    return text;
}

} // namespace

class TestHistoryLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRecordCreatesFoldersAndFile();
    void everyRecordCarriesAByteOrderMark();
    void concurrentRecordsStayWhole();
    void unwritableLogIsPassedOver();
};

void TestHistoryLog::firstRecordCreatesFoldersAndFile()
{
    ScopedProgramFolder program;
    WriteHistoryLog(u"검사 시작"_qs);
    QCOMPARE(HistoryLogPath(), program.path() + u"CheckOut/LOGS/history.log"_qs);

    const QByteArray bytes = readLog();
    QCOMPARE(bytes.left(2), QByteArray("\xff\xfe", 2));
    QVERIFY(bytes.endsWith(QByteArray("\r\0\n\0", 4)));
    const QRegularExpression record(u"^\uFEFF\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\t검사 시작\r\n$"_qs);
    QVERIFY2(record.match(utf16(bytes)).hasMatch(), qPrintable(utf16(bytes)));
}

void TestHistoryLog::everyRecordCarriesAByteOrderMark()
{
    ScopedProgramFolder program;
    WriteHistoryLog(u"one"_qs);
    WriteHistoryLog(u"two"_qs);
    const QString text = utf16(readLog());
    QCOMPARE(text.count(QChar(0xFEFF)), 2);
    QVERIFY(text.indexOf(QChar(0xFEFF), 1) == text.indexOf(u"one\r\n"_qs) + 5);
}

void TestHistoryLog::concurrentRecordsStayWhole()
{
    ScopedProgramFolder program;
    std::vector<std::thread> writers;
    writers.reserve(4);
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                WriteHistoryLog(u"writer %1 record %2"_qs.arg(t).arg(i));
        });
    }
    for (std::thread &writer : writers)
        writer.join();

    const QStringList records = utf16(readLog()).split(QChar(0xFEFF), Qt::SkipEmptyParts);
    QCOMPARE(records.size(), 200);
    const QRegularExpression whole(u"^[-0-9: ]{19}\twriter \\d record \\d+\r\n$"_qs);
    for (const QString &record : records)
        QVERIFY2(whole.match(record).hasMatch(), qPrintable(record));
}

void TestHistoryLog::unwritableLogIsPassedOver()
{
    ScopedProgramFolder program;
    QFile blocker(program.path() + u"CheckOut"_qs);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WriteHistoryLog(u"lost"_qs);
    QVERIFY(readLog().isEmpty());
}

QTEST_GUILESS_MAIN(TestHistoryLog)
#include "test_history_log.moc"
