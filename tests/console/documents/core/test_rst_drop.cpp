// The rules of drops on the result lists: the action a drag shows, what a drop's data gives, and
// the PC that the rows of a drop in PC view go to.
#include "console/documents/core/rst_drop.h"

#include <QDataStream>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(RstDrop::Content)

namespace {

// Six "#CHECKLIST" rows, two "#PACKAGE" rows.
constexpr ChecklistTableSizes kSizes{6, 2};

const QString kCheck = QString::fromUtf16(kChecklistDragFormat);
const QString kRst = QString::fromUtf16(kRstDragFormat);

// A payload as a stream writes it, right or wrong: the tag, then the numbers.
QByteArray rawPayload(const QList<qint32> &numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Fixes the stream format, so the bytes do not depend on the Qt version the test is built
    // with.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << kFromChecklistTag;
    for (const qint32 number : numbers)
        stream << number;
    return bytes;
}

QByteArray programs(const QList<int> &positions)
{
    // The positions are encoded without a check, so negative and too large ones get into the
    // payload and it is up to the reader to sort them out.
    return EncodeChecklistPayload({ChecklistKind::Programs, positions});
}

// Data under each format of formats ("CHECK" gets check, any other a few bytes).
std::unique_ptr<QMimeData> mimeWith(const QStringList &formats, const QByteArray &check = {})
{
    auto mime = std::make_unique<QMimeData>();
    // A format without a payload is still set, with empty data, so its mere presence can be
    // tested.
    for (const QString &format : formats)
        mime->setData(format, format == kCheck ? check : QByteArray("data"));
    return mime;
}

} // namespace

class TestRstDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dragAction_data();
    void dragAction();
    void dropContent_data();
    void dropContent();
    void targetPc_data();
    void targetPc();
};

void TestRstDrop::dragAction_data()
{
    QTest::addColumn<bool>("acceptsDrops");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::DropAction>("action");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("checklist rows: move") << true << QStringList{kCheck} << none << Qt::MoveAction;
    QTest::newRow("checklist rows with Ctrl: copy") << true << QStringList{kCheck} << ctrl << Qt::CopyAction;
    // Ctrl decides even when another key is held with it.
    QTest::newRow("Ctrl with Shift: copy")
        << true << QStringList{kCheck} << (ctrl | Qt::ShiftModifier) << Qt::CopyAction;
    QTest::newRow("a result: move") << true << QStringList{kRst} << none << Qt::MoveAction;
    QTest::newRow("a result with Ctrl: copy") << true << QStringList{kRst} << ctrl << Qt::CopyAction;
    // Ctrl does not turn data of an unknown format into a copy.
    QTest::newRow("other data: none") << true << QStringList{u"text/plain"_s} << ctrl << Qt::IgnoreAction;
    QTest::newRow("list takes no drops: none") << false << QStringList{kCheck} << ctrl << Qt::IgnoreAction;
}

void TestRstDrop::dragAction()
{
    QFETCH(bool, acceptsDrops);
    QFETCH(QStringList, formats);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::DropAction, action);
    // The payload is left empty here: the action shown during a drag depends on the formats alone,
    // not on whether the data can be read.
    QCOMPARE(RstDropAction(acceptsDrops, *mimeWith(formats), modifiers), action);
}

void TestRstDrop::dropContent_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QByteArray>("check");
    QTest::addColumn<RstDrop::Content>("content");
    QTest::addColumn<QList<int>>("positions");

    const QStringList check{kCheck};
    const qint32 programKind = qint32(ChecklistKind::Programs);
    // The order 5, 0, 2 must survive, since the positions are not sorted on the way.
    QTest::newRow("round trip through the encoder")
        << check << programs({5, 0, 2}) << RstDrop::Checklist << QList<int>{5, 0, 2};
    // With six checklist rows 0 to 5 are valid, so 6 is the first one too large. 3 and 0 remain in
    // their order.
    QTest::newRow("negative and too-large rows skipped")
        << check << programs({-1, 3, 6, 99, 0}) << RstDrop::Checklist << QList<int>{3, 0};
    // The payload itself is well formed, so it stays Checklist with an empty list instead of
    // becoming Unreadable.
    QTest::newRow("every row outside: nothing left")
        << check << programs({-5, 6}) << RstDrop::Checklist << QList<int>();
    // Two bytes short makes the whole payload unreadable; position 1, which is still complete, is
    // not handed out either.
    QTest::newRow("truncated: the last position cut")
        << check << programs({1, 2}).chopped(2) << RstDrop::Unreadable << QList<int>();
    // The tag is right, but the count that should follow it is absent.
    QTest::newRow("truncated: tag only") << check << rawPayload({}) << RstDrop::Unreadable << QList<int>();
    // The numbers after the tag are the count, the kind and the positions. Space reserved for that
    // count would come to about 4 GB at four bytes each, while three positions follow.
    QTest::newRow("count 10^9 on three positions' bytes")
        << check << rawPayload({1'000'000'000, programKind, 0, 1, 2}) << RstDrop::Unreadable << QList<int>();
    QTest::newRow("empty data") << check << QByteArray() << RstDrop::Unreadable << QList<int>();
    // The result is listed first, so the preference for checklist rows does not come from the
    // order of the formats.
    QTest::newRow("checklist rows before a result")
        << QStringList{kRst, kCheck} << programs({1}) << RstDrop::Checklist << QList<int>{1};
    // A drag of a result does show an action, as the rows of dragAction expect, but dropping it
    // has no effect here.
    QTest::newRow("a result alone: ignored")
        << QStringList{kRst} << QByteArray() << RstDrop::Ignored << QList<int>();
    QTest::newRow("neither format") << QStringList{u"text/plain"_s} << QByteArray() << RstDrop::Unreadable
                                    << QList<int>();
}

void TestRstDrop::dropContent()
{
    QFETCH(QStringList, formats);
    QFETCH(QByteArray, check);
    QFETCH(RstDrop::Content, content);
    QFETCH(QList<int>, positions);

    // The mime data is a temporary that ends with this statement, so the drop must hold its
    // positions itself.
    const RstDrop drop = ReadRstDrop(*mimeWith(formats, check), kSizes);
    QCOMPARE(drop.content, content);
    QCOMPARE(drop.payload.positions, positions);
}

void TestRstDrop::targetPc_data()
{
    QTest::addColumn<bool>("pcView");
    QTest::addColumn<int>("selectedPcs");
    QTest::addColumn<QString>("problem");

    // In PC view the rows go to exactly one PC, so none and several are refused with a message of
    // their own.
    QTest::newRow("PC view, none selected") << true << 0 << kRstDropNoPcMessage;
    QTest::newRow("PC view, one selected") << true << 1 << QString();
    QTest::newRow("PC view, two selected") << true << 2 << kRstDropManyPcsMessage;
    QTest::newRow("SW view asks for no PC") << false << 0 << QString();
}

void TestRstDrop::targetPc()
{
    QFETCH(bool, pcView);
    QFETCH(int, selectedPcs);
    QFETCH(QString, problem);
    // An empty text means that the drop may go ahead.
    QCOMPARE(RstDropTargetProblem(pcView, selectedPcs), problem);
}

QTEST_GUILESS_MAIN(TestRstDrop)
#include "test_rst_drop.moc"
