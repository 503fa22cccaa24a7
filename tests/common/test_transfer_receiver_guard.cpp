#include "common/transfer/wrong_token_guard.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

const QHostAddress kSender(QStringLiteral("10.0.0.7"));
const WrongTokenGuard::Clock::time_point kStart{std::chrono::hours(1)};

WrongTokenGuard::Clock::time_point at(std::chrono::milliseconds offset)
{
    return kStart + offset;
}

std::chrono::milliseconds ms(int count)
{
    return std::chrono::milliseconds(count);
}

constexpr int kWindowMs = 60'000;

} // namespace

class TestTransferReceiverGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusal_data();
    void refusal();
    void otherAddressesStayServed();
};

void TestTransferReceiverGuard::refusal_data()
{
    QTest::addColumn<QList<int>>("wrongTokensAt");
    QTest::addColumn<int>("askedAt");
    QTest::addColumn<bool>("refused");
    QTest::newRow("four wrong tokens") << QList<int>{0, 10, 20, 30} << 40 << false;
    QTest::newRow("five within the window") << QList<int>{0, 10, 20, 30, 40} << 50 << true;
    QTest::newRow("five within exactly the window") << QList<int>{0, 1, 2, 3, kWindowMs} << kWindowMs << true;
    QTest::newRow("still refused just before the window ends")
        << QList<int>{0, 10, 20, 30, 40} << 40 + kWindowMs - 1 << true;
    QTest::newRow("served again once the window has passed")
        << QList<int>{0, 10, 20, 30, 40} << 40 + kWindowMs << false;
    QTest::newRow("five spread over more than the window")
        << QList<int>{0, 20'000, 40'000, 50'000, kWindowMs + 1} << kWindowMs + 2 << false;
    QTest::newRow("the count starts again after a refusal")
        << QList<int>{0, 1, 2, 3, 4, kWindowMs + 10, kWindowMs + 11, kWindowMs + 12, kWindowMs + 13}
        << kWindowMs + 14 << false;
}

void TestTransferReceiverGuard::refusal()
{
    QFETCH(QList<int>, wrongTokensAt);
    QFETCH(int, askedAt);
    QFETCH(bool, refused);
    WrongTokenGuard guard(ms(kWindowMs));
    for (const int offset : wrongTokensAt)
        guard.RecordWrongToken(kSender, at(ms(offset)));

    QCOMPARE(guard.IsRefused(kSender, at(ms(askedAt))), refused);
}

void TestTransferReceiverGuard::otherAddressesStayServed()
{
    WrongTokenGuard guard(ms(kWindowMs));
    for (int i = 0; i < kWrongTokensRefused; ++i)
        guard.RecordWrongToken(kSender, at(ms(i)));
    guard.RecordWrongToken(QHostAddress(QStringLiteral("10.0.0.8")), at(ms(kWrongTokensRefused)));

    QVERIFY(guard.IsRefused(kSender, at(ms(kWrongTokensRefused))));
    QVERIFY(!guard.IsRefused(QHostAddress(QStringLiteral("10.0.0.8")), at(ms(kWrongTokensRefused))));
}

QTEST_GUILESS_MAIN(TestTransferReceiverGuard)
#include "test_transfer_receiver_guard.moc"
