#include "widgets/buttons/gdip_button.h"

#include <QPainter>

namespace {

// The image is read once, and replaces the renderer's only when it is valid SVG.
bool LoadSvg(std::unique_ptr<QSvgRenderer> &renderer, const QString &path)
{
    auto loaded = std::make_unique<QSvgRenderer>();
    if (!loaded->load(path) || !loaded->isValid())
        return false;
    renderer = std::move(loaded);
    return true;
}

// Grey, lighter and half transparent: the look of a button that cannot be used now.
void GreyOut(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            // Premultiplied: lighten toward alpha (white), keep the shade.
            const int grey = (qGray(pixel) + alpha) / 2;
            line[x] = qRgba(grey / 2, grey / 2, grey / 2, alpha / 2);
        }
    }
}

void Darken(QImage &image)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), QColor(0, 0, 0, 48));
}

} // namespace

CGdipButton::CGdipButton(int controlId, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QString::number(controlId));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

bool CGdipButton::LoadStdImage(const QString &path)
{
    if (!LoadSvg(m_normal, path))
        return false;
    updateGeometry();
    update();
    return true;
}

bool CGdipButton::LoadAltImage(const QString &path)
{
    if (!LoadSvg(m_alternate, path))
        return false;
    update();
    return true;
}

void CGdipButton::SetPressedLook(bool on)
{
    m_pressedLook = on;
    update();
}

void CGdipButton::SetDisabledLook(bool on)
{
    m_disabledLook = on;
    update();
}

QSize CGdipButton::sizeHint() const
{
    return m_normal->isValid() ? m_normal->defaultSize() : QSize(32, 32);
}

void CGdipButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), renderFace());
    drawText(painter);
}

QImage CGdipButton::renderFace()
{
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const bool alternate = showsPressedLook() && m_alternate->isValid();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        (alternate ? m_alternate : m_normal)->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    if (showsPressedLook() && !alternate)
        Darken(image);
    if (showsDisabledLook())
        GreyOut(image);
    return image;
}

void CGdipButton::drawText(QPainter &painter) const
{
    if (text().isEmpty())
        return;
    const QRect area = rect().adjusted(height(), 0, -4, 0);
    QColor colour =
        showsPressedLook() && m_alternate->isValid() ? QColor(Qt::white) : QColor(0x1d, 0x2b, 0x3a);
    if (showsDisabledLook())
        colour = QColor(0x9a, 0x9f, 0xa6);
    painter.setPen(colour);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text());
}
