/*
 * Checks that LoadKoreanUi gives Qt's own message box and file dialog Korean texts and a Korean
 * font. It is loaded once for the whole run, and the tests then read the labels of dialogs really
 * shown on screen. Pictures of both dialogs are saved in the build folder for a look by eye.
 */
#include "widgets/app/korean_ui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Hidden buttons are skipped, and sorting makes the result independent of the order in which the
// platform's style lays the buttons out.
QStringList buttonTexts(const QWidget &parent)
{
    QStringList texts;
    for (const QPushButton *button : parent.findChildren<QPushButton *>())
        if (button->isVisible())
            texts << button->text();
    texts.sort();
    return texts;
}

void savePicture(QWidget &widget, const QString &name)
{
    // A failed check here returns from this helper only; the test is marked as failed but its
    // remaining lines still run.
    QVERIFY(widget.grab().save(QStringLiteral(QMK_BINARY_DIR "/") + name));
}

} // namespace

// Qt's own dialogs in both programs speak Korean, in the Korean font.
class TestKoreanUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // If this fails, Qt Test skips the other tests.
    void initTestCase() { QVERIFY(LoadKoreanUi()); }

    void aYesNoQuestionHasKoreanButtons()
    {
        QMessageBox box(QMessageBox::Question, QString(), u"점검이 완료되었습니다. 폴더를 여시겠습니까? "_s,
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        savePicture(box, u"korean_ui_question.png"_s);
        // In sorted order, not in the order on screen: U+C544 comes before U+C608.
        QCOMPARE(buttonTexts(box), (QStringList{u"아니요(&N)"_s, u"예(&Y)"_s}));
    }

    void aFileDialogIsInKorean()
    {
        QFileDialog dialog(nullptr, u"IPT 파일 열기"_s, QStringLiteral(QMK_SOURCE_DIR "/sample"),
                           u"IPT 문서 (*.ipt)"_s);
        // A native dialog would have no child widgets to search for buttons and labels.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        savePicture(dialog, u"korean_ui_file_dialog.png"_s);
        const QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttonTexts(*buttons), (QStringList{u"열기(&O)"_s, u"취소"_s}));
        QStringList labels;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        QVERIFY2(labels.contains(u"다음에서 찾기:"_s) && labels.contains(u"파일 이름(&N):"_s),
                 qPrintable(labels.join(u'|')));
    }

    // Hangul and Latin letters come from one face, also where a dialog names a Windows font.
    void oneKoreanFaceForEveryText()
    {
        // QFontInfo tells the font that is really used, while QFont would only repeat the family
        // asked for.
        QCOMPARE(QFontInfo(QApplication::font()).family(), u"NanumGothic"_s);
        QCOMPARE(QFontInfo(QFont(u"굴림"_s)).family(), u"NanumGothic"_s);
    }

    void aSecondLoadChangesNothing()
    {
        QVERIFY(LoadKoreanUi());
        // One translator belongs to initTestCase's load; a second one here would mean that loading
        // again had added another.
        QCOMPARE(qApp->findChildren<QTranslator *>().size(), 1);
    }
};

QTEST_MAIN(TestKoreanUi)
#include "test_korean_ui.moc"
