#pragma once

#include <QPushButton>

// The result view's save button, drawn by the view: filled with kFill inside a white-and-black
// 3-D frame, sunken while pressed and raised otherwise, its text white and centred on one line.
class CRstViewSaveButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr QRgb kFill = qRgb(77, 100, 123);

    CRstViewSaveButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
