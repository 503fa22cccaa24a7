#pragma once

#include <QAbstractButton>
#include <QSvgRenderer>

#include <memory>

// An image button: its face is an SVG image drawn over the whole button, with an optional text
// drawn right of a square of the button's height (where the face keeps its glyph).
//
// Two looks that its owner switches, independent of each other and of the widget's enabled state:
// - the pressed look shows the second image (LoadAltImage); a button without one draws its normal
//   image darkened. A button held down by the mouse shows the pressed look too.
// - the disabled look draws the face greyed. It changes only the drawing: clicks still arrive, and the
//   owner decides what they do. A disabled widget (setEnabled(false)) is drawn greyed and takes no clicks.
// The button never takes the keyboard focus, so Space, Enter and Esc reach its dialog and never
// press it. The button carries its control id as objectName. GUI thread only.
class CGdipButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CGdipButton(int controlId, QWidget *parent = nullptr);

    // The normal look's image (a resource path or a file). False, and the old image kept, when it
    // cannot be read as SVG. The button's size hint becomes the image's size.
    bool LoadStdImage(const QString &path);
    // The pressed look's image; false as above.
    bool LoadAltImage(const QString &path);

    void SetPressedLook(bool on);
    bool HasPressedLook() const { return m_pressedLook; }
    void SetDisabledLook(bool on);
    bool HasDisabledLook() const { return m_disabledLook; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool showsPressedLook() const { return m_pressedLook || isDown(); }
    bool showsDisabledLook() const { return m_disabledLook || !isEnabled(); }
    QImage renderFace();
    void drawText(QPainter &painter) const;

    std::unique_ptr<QSvgRenderer> m_normal = std::make_unique<QSvgRenderer>();
    std::unique_ptr<QSvgRenderer> m_alternate = std::make_unique<QSvgRenderer>();
    bool m_pressedLook = false;
    bool m_disabledLook = false;
};
