#pragma once

#include <QProgressBar>

// A progress bar that shows a text across it: the percentage done ("37%") unless a text was set.
// Positions are kept inside the range, as a progress control keeps them: SetPos and DeltaPos stop
// at the range's ends. An empty range (upper not above lower) shows an empty bar, never a busy one.
// GUI thread only.
class CProgressCtrlWithText : public QProgressBar
{
    Q_OBJECT

public:
    explicit CProgressCtrlWithText(int controlId, QWidget *parent = nullptr);

    // Sets the range; the position is moved inside it.
    void SetRange(int lower, int upper);
    int GetLower() const { return m_lower; }
    int GetUpper() const { return m_upper; }
    // Returns the previous position.
    int SetPos(int position);
    // Moves the position by delta; returns the previous position.
    int DeltaPos(int delta);
    int GetPos() const { return m_position; }

    // A text shown in place of the percentage; an empty text shows the percentage again.
    void SetText(const QString &text);
    // The text shown: the one set, else the percentage done rounded down.
    QString text() const override;

private:
    int clamped(qint64 position) const;
    void applyToBar();

    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    QString m_text;
};
