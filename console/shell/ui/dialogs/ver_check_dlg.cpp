/*
 * Shows a frameless picture with a line of text and closes itself after kShowMs, or sooner on a
 * mouse release. Both ways go through closeNow(), so the dialog ends as accepted. The timer starts
 * on show, not on construction, so a delay between the two does not shorten the display.
 */
#include "console/shell/ui/dialogs/ver_check_dlg.h"

#include "console/shell/ui/resources/console_resources.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

const QString kCheckingText = QStringLiteral("신규 버전을 확인중입니다. 잠시만 기다려 주십시요...");
constexpr int kTextMargin = 16;
constexpr int kTextHeight = 32;

} // namespace

CVerCheckDlg::CVerCheckDlg(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_closeTimer(new QTimer(this))
{
    setObjectName(QString::number(kDialogId));
    setFixedSize(kWidth, kHeight);

    auto *picture = new QLabel(this);
    picture->setObjectName(QString::number(kPictureId));
    picture->setGeometry(0, 0, kWidth, kHeight);
    picture->setPixmap(RenderPicture(SplashPicturePath(), QSize(kWidth, kHeight)));

    // Created after the picture, so it lies on top of it; in the other order the picture would
    // cover the text.
    auto *text = new QLabel(kCheckingText, this);
    text->setStyleSheet(QStringLiteral("color: white;"));
    text->setGeometry(kTextMargin, kHeight - kTextHeight - kTextMargin, kWidth - 2 * kTextMargin,
                      kTextHeight);

    m_closeTimer->setObjectName(QString::number(kCloseTimerId));
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(kShowMs);
    connect(m_closeTimer, &QTimer::timeout, this, &CVerCheckDlg::closeNow);
}

void CVerCheckDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_closeTimer->start();
}

void CVerCheckDlg::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    closeNow();
}

void CVerCheckDlg::keyPressEvent(QKeyEvent *event)
{
    // Swallowed here because QDialog would reject the dialog on Escape.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CVerCheckDlg::closeNow()
{
    // After a mouse release the timer may still be running; stopping it prevents a second
    // accept().
    m_closeTimer->stop();
    accept();
}
