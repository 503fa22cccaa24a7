#pragma once

#include <QDialog>

// "퀼마크는..." (dialog 163, command 32792): the picture 339 and "확인".
class CAboutQuillmarkDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 163;
    static constexpr int kPictureBitmap = 339;

    explicit CAboutQuillmarkDlg(QWidget *parent = nullptr);
};
