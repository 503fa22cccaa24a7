#include "widgets/progress/progress_ctrl_with_text.h"

#include <algorithm>

CProgressCtrlWithText::CProgressCtrlWithText(int controlId, QWidget *parent) : QProgressBar(parent)
{
    setObjectName(QString::number(controlId));
    setAlignment(Qt::AlignCenter);
    setTextVisible(true);
    applyToBar();
}

void CProgressCtrlWithText::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    m_position = clamped(m_position);
    applyToBar();
}

int CProgressCtrlWithText::SetPos(int position)
{
    const int previous = m_position;
    m_position = clamped(position);
    applyToBar();
    return previous;
}

int CProgressCtrlWithText::DeltaPos(int delta)
{
    return SetPos(clamped(qint64(m_position) + delta));
}

void CProgressCtrlWithText::SetText(const QString &text)
{
    m_text = text;
    update();
}

QString CProgressCtrlWithText::text() const
{
    if (!m_text.isEmpty())
        return m_text;
    if (m_upper <= m_lower)
        return QStringLiteral("0%");
    const qint64 percent = (qint64(m_position) - m_lower) * 100 / (qint64(m_upper) - m_lower);
    return QStringLiteral("%1%").arg(percent);
}

// The position nearest to position inside the range (the lower end for an empty range).
int CProgressCtrlWithText::clamped(qint64 position) const
{
    return static_cast<int>(std::clamp<qint64>(position, m_lower, std::max(m_lower, m_upper)));
}

// Hands range and position to the bar; an empty range becomes 0..1 at 0, since a bar of range 0..0
// shows "busy".
void CProgressCtrlWithText::applyToBar()
{
    if (m_upper <= m_lower) {
        setRange(0, 1);
        setValue(0);
    } else {
        setRange(m_lower, m_upper);
        setValue(m_position);
    }
    update();
}
