/*
 * Checks the image buttons of the agent: the table that maps control ids to faces, the pictures
 * they paint, and how they react to mouse and keys. The images come from compiled-in resources,
 * which are registered once before the first test. Looks are compared as grabbed pictures, so a
 * change counts only if it can be seen.
 */
#include "agent/app/ui/widgets/agent_buttons.h"
#include "widgets/buttons/gdip_button.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

namespace {

// grab() paints the widget into a pixmap even when it was never shown, so the picture tests need
// no window.
QImage Grab(CGdipButton &button)
{
    return button.grab().toImage();
}

} // namespace

class TestWidgetsButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyButtonHasItsFaces_data();
    void everyButtonHasItsFaces();
    void looksDiffer_data();
    void looksDiffer();
    void disabledLookStillClicks();
    void keysNeverPressIt();
    void unreadableImageKeepsTheOld();
    void unknownButton();
};

void TestWidgetsButtons::initTestCase()
{
    // Qt Test runs this slot before all others; the ":/buttons/" paths cannot be read until the
    // resources are registered.
    InitAgentResources();
}

void TestWidgetsButtons::everyButtonHasItsFaces_data()
{
    QTest::addColumn<int>("controlId");
    QTest::addColumn<bool>("twoLooks");

    // The main dialog's image buttons; the option buttons have a second image for their pressed look.
    for (int id : {1005, 1007, 1008, 1069, 1009})
        QTest::addRow("%d: two images", id) << id << true;
    for (int id : {1013, 1026, 1025, 1024, 1004, 1003, 1002, 1043})
        QTest::addRow("%d: one image", id) << id << false;
}

void TestWidgetsButtons::everyButtonHasItsFaces()
{
    QFETCH(int, controlId);
    QFETCH(bool, twoLooks);

    const std::optional<AgentButtonFace> face = FindAgentButtonFace(controlId);
    QVERIFY(face);
    QCOMPARE(face->normalImage, QStringLiteral(":/buttons/%1_normal.svg").arg(controlId));
    QVERIFY(QSvgRenderer(face->normalImage).isValid());
    QCOMPARE(!face->pressedImage.isEmpty(), twoLooks);
    if (twoLooks) {
        QSvgRenderer pressed(face->pressedImage);
        QVERIFY(pressed.isValid());
        // The button takes its size from the normal image, as checked below, so the pressed image
        // must have the same size to fill it.
        QCOMPARE(pressed.defaultSize(), QSvgRenderer(face->normalImage).defaultSize());
    }

    QWidget parent;
    // The button is a child of the local parent widget, which deletes it at the end of the test.
    CGdipButton *button = CreateAgentButton(controlId, &parent);
    QVERIFY(button);
    QCOMPARE(button->parent(), &parent);
    QCOMPARE(button->objectName(), QString::number(controlId));
    QCOMPARE(button->text(), face->label);
    QCOMPARE(button->size(), QSvgRenderer(face->normalImage).defaultSize());
}

void TestWidgetsButtons::looksDiffer_data()
{
    QTest::addColumn<int>("controlId");

    // One id for each way a face can be drawn, so that looksDiffer() covers them all.
    QTest::newRow("second image for the pressed look") << 1005;
    QTest::newRow("one image, darkened when pressed") << 1013;
    QTest::newRow("glyph only") << 1024;
}

void TestWidgetsButtons::looksDiffer()
{
    QFETCH(int, controlId);

    QWidget parent;
    CGdipButton *button = CreateAgentButton(controlId, &parent);
    const QImage normal = Grab(*button);
    button->SetPressedLook(true);
    const QImage pressed = Grab(*button);
    button->SetDisabledLook(true);
    const QImage pressedDisabled = Grab(*button);
    button->SetPressedLook(false);
    const QImage disabled = Grab(*button);
    button->SetDisabledLook(false);
    // Switching both looks off again must bring back the first picture exactly, so neither leaves
    // a trace.
    QCOMPARE(Grab(*button), normal);
    button->setEnabled(false);
    // The disabled look set by hand and a button that really is disabled must paint the same.
    QCOMPARE(Grab(*button), disabled);

    const QList<QImage> looks{normal, pressed, disabled, pressedDisabled};
    // Compares each of the six pairs once; on failure the message names the two positions in the
    // list above.
    for (qsizetype i = 0; i < looks.size(); ++i) {
        for (qsizetype j = i + 1; j < looks.size(); ++j)
            QVERIFY2(looks.at(i) != looks.at(j), qPrintable(QStringLiteral("looks %1 and %2").arg(i).arg(j)));
    }
}

void TestWidgetsButtons::disabledLookStillClicks()
{
    QWidget parent;
    CGdipButton *button = CreateAgentButton(AgentButtonId::kDetail, &parent);
    parent.show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    // This changes only the painting, so the click still counts. After setEnabled(false) below,
    // the second click is swallowed and the count stays at 1.
    button->SetDisabledLook(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);

    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
}

void TestWidgetsButtons::keysNeverPressIt()
{
    QWidget parent;
    CGdipButton *button = CreateAgentButton(AgentButtonId::kStart, &parent);
    parent.show();
    // Keyboard focus exists only in an active window; without the wait the focus checks would
    // prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    // A click, or Tab, would give an ordinary button the focus, and the keys would then press it.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&parent, Qt::Key_Tab);
    QVERIFY(!button->hasFocus());
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        // Keys go to whichever widget has the focus, or to the parent if none has, as they would
        // for a user. The final count of 1 is the mouse click alone.
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &parent, key);
    }
    QCOMPARE(clicked.size(), 1);
}

void TestWidgetsButtons::unreadableImageKeepsTheOld()
{
    QWidget parent;
    CGdipButton *button = CreateAgentButton(AgentButtonId::kStart, &parent);
    const QImage before = Grab(*button);

    // A failed load reports false and leaves the current picture in place, for the normal and the
    // second image alike.
    QVERIFY(!button->LoadStdImage(QStringLiteral(":/buttons/none.svg")));
    QVERIFY(!button->LoadAltImage(QStringLiteral(":/images/app_icon.svg.missing")));
    QCOMPARE(Grab(*button), before);
}

void TestWidgetsButtons::unknownButton()
{
    QWidget parent;
    // An id without a face yields no button, and no half-built child may remain in the parent.
    QVERIFY(!FindAgentButtonFace(1000));
    QCOMPARE(CreateAgentButton(1000, &parent), nullptr);
    QVERIFY(parent.children().isEmpty());
}

QTEST_MAIN(TestWidgetsButtons)
#include "test_widgets_buttons.moc"
