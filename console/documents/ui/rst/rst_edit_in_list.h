#pragma once

#include <QLineEdit>

#include <functional>

// The in-place editor (kControlId) of the one editable cell of a result list (CEditInList over the
// SW list, CEditInComList over the PC list: the same editor). Enter ends the edit, Esc cancels it;
// losing the focus ends it quietly, closing the editor whether the value was taken or not. While
// an ending is asked about, a focus loss is ignored (the error may be on show). GUI thread.
class CEditInList : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kControlId = 1004;

    // Whether the edit ends with text (the value was taken or is unchanged); quiet: a focus loss,
    // nothing to tell.
    using EndHandler = std::function<bool(const QString &text, bool quiet)>;

    CEditInList(EndHandler end, QWidget *parent);

    // Shows the editor over cell (parent coordinates) on text, aligned, with the focus.
    void Start(const QRect &cell, const QString &text, Qt::Alignment alignment);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void end(bool quiet);
    void stop(bool giveFocusBack);

    EndHandler m_end;
    bool m_ending = false;
};
