#pragma once

#include <QDialog>

class QTimer;

// The splash window of the console's start-up (dialog 314): the picture 28925 with the text
// "신규 버전을 확인중입니다. 잠시만 기다려 주십시요...". It closes itself (accepted) kShowMs after
// it is shown, or at once when a mouse button is released over it; Enter and Esc do nothing.
class CVerCheckDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 314;
    static constexpr int kPictureId = 1017;
    // The timer's number (its objectName).
    static constexpr int kCloseTimerId = 123114533;
    static constexpr int kShowMs = 2000;
    static constexpr int kWidth = 506;
    static constexpr int kHeight = 398;

    explicit CVerCheckDlg(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void closeNow();

    QTimer *m_closeTimer;
};
