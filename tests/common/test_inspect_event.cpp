/*
 * Checks that InspectEvent objects posted from a worker thread reach a QObject with their values
 * intact, and that Qt frees them whether or not they are delivered. Receiver copies what arrives,
 * and CountedEvent counts living objects to show leaks. No event loop runs in the tests, so posted
 * events wait until sendPostedEvents() is called.
 */
#include "common/event/inspect_event.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>

namespace {

// Keeps what the events that reach it carry.
class Receiver : public QObject
{
public:
    // Holds copies and not the event itself, because Qt deletes a posted event once it has been
    // handled.
    struct Received
    {
        int message;
        qint64 param;
        QString text;
        QString version;
        QString date;
        bool onOwnThread;
    };

    QList<Received> received;

protected:
    bool event(QEvent *e) override
    {
        // Types below User belong to Qt and go to the base class. From User on, the static_cast
        // below takes the event for an InspectEvent, so nothing else of that range may be posted
        // to this object.
        if (e->type() < QEvent::User)
            return QObject::event(e);
        const auto *inspect = static_cast<InspectEvent *>(e);
        // Null for a plain InspectEvent, which then leaves version and date empty.
        const auto *version = dynamic_cast<InspectEventVersion *>(e);
        received.append({inspect->Message(), inspect->Param(), inspect->Text(),
                         version ? version->Version() : QString(), version ? version->Date() : QString(),
                         QThread::currentThread() == thread()});
        return true;
    }
};

// An event that counts how many of its kind are alive.
class CountedEvent : public InspectEvent
{
public:
    // A plain int is enough as long as these events are created and freed on one thread.
    static inline int alive = 0;

    CountedEvent() : InspectEvent(1127) { ++alive; }
    // Runs through the base class pointer when Qt deletes the event, so it depends on the virtual
    // destructor.
    ~CountedEvent() override { --alive; }
};

} // namespace

class TestInspectEvent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void postedEventsCarryTheirMessage();
    void undeliveredEventsAreFreed();
};

void TestInspectEvent::postedEventsCarryTheirMessage()
{
    Receiver receiver;
    std::thread worker([&receiver] {
        // postEvent may be called from any thread and takes over the event, which therefore has to
        // come from new.
        QCoreApplication::postEvent(&receiver, new InspectEvent(1326, 1, u"C:\\Program Files"_qs));
        QCoreApplication::postEvent(&receiver, new InspectEvent(1327, 1225));
        QCoreApplication::postEvent(&receiver, new InspectEventVersion(u"3.2.1"_qs, u"2024-06-01"_qs));
    });
    // Once the worker has ended, all three events are queued, and the next call delivers them in
    // the order they were posted.
    worker.join();
    QCoreApplication::sendPostedEvents(&receiver);

    QCOMPARE(receiver.received.size(), 3);
    const auto &progress = receiver.received.at(0);
    QCOMPARE(progress.message, 1326);
    QCOMPARE(progress.param, 1);
    QCOMPARE(progress.text, u"C:\\Program Files"_qs);
    // The event was posted by the worker but handled on the thread the receiver belongs to.
    QVERIFY(progress.onOwnThread);
    QCOMPARE(receiver.received.at(1).message, 1327);
    QCOMPARE(receiver.received.at(1).param, 1225);
    QVERIFY(receiver.received.at(1).text.isEmpty());
    const auto &version = receiver.received.at(2);
    QCOMPARE(version.message, kMsgChecklistVersion);
    QCOMPARE(version.version, u"3.2.1"_qs);
    QCOMPARE(version.date, u"2024-06-01"_qs);
}

void TestInspectEvent::undeliveredEventsAreFreed()
{
    auto receiver = std::make_unique<Receiver>();
    QCoreApplication::postEvent(receiver.get(), new CountedEvent);
    QCoreApplication::postEvent(receiver.get(), new CountedEvent);
    QCOMPARE(CountedEvent::alive, 2);
    receiver.reset(); // the window goes before the events are delivered
    // Destroying a QObject removes the events still waiting for it and deletes them, so the count
    // falls from 2 to 0.
    QCOMPARE(CountedEvent::alive, 0);

    Receiver delivered;
    QCoreApplication::postEvent(&delivered, new CountedEvent);
    QCoreApplication::sendPostedEvents(&delivered);
    QCOMPARE(delivered.received.size(), 1);
    // The usual way: the event is deleted right after delivery.
    QCOMPARE(CountedEvent::alive, 0);
}

QTEST_GUILESS_MAIN(TestInspectEvent)
#include "test_inspect_event.moc"
