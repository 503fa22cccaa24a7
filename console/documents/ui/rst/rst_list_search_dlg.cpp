/*
 * Searches the result view in the current MDI sub-window, forwards or backwards, from a modeless
 * dialog. The buttons and the Enter key meet in search, which looks the view up afresh for each
 * request, so the dialog holds no pointer to a view that might close. The case option is read from
 * the settings file at construction and written back on each click.
 */
#include "console/documents/ui/rst/rst_list_search_dlg.h"

#include "common/platform/profile_file.h"
#include "common/prompt/user_prompt.h"
#include "console/documents/core/rst_search_setting.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "console/documents/ui/rst/rst_view.h"
#include "console/shell/ui/frame/main_frame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

const QString kTitle = QStringLiteral("RST 검색");

QString idName(int id)
{
    return QString::number(id);
}

QPushButton *searchButton(int id, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(idName(id));
    // Enter is the dialog's own key (runEnterKey), never a default button's.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CRstListSearchDlg::CRstListSearchDlg(UserPrompt &prompt, const QMdiArea &documents, QWidget *parent)
    : RstSearchDialog(parent),
      m_prompt(prompt),
      m_documents(documents),
      m_text(new QLineEdit(this)),
      m_previous(searchButton(kPreviousId, QStringLiteral("이전"), this)),
      m_next(searchButton(kNextId, QStringLiteral("다음"), this)),
      m_caseSensitive(new QCheckBox(QStringLiteral("대/소문자 구분"), this))
{
    setObjectName(idName(kDialogId));
    setWindowTitle(kTitle);
    setModal(false);
    m_text->setObjectName(idName(kTextId));
    m_caseSensitive->setObjectName(idName(kCaseSensitiveId));
    m_caseSensitive->setChecked(ReadSearchCaseSensitive(QmkSettingFile()));

    auto *layout = new QHBoxLayout(this);
    for (QWidget *control : std::initializer_list<QWidget *>{m_text, m_previous, m_next, m_caseSensitive}) {
        layout->addWidget(control);
        // The filter sees Enter before the focused control does, so the key searches from the text
        // field, the buttons and the check box alike.
        control->installEventFilter(this);
    }
    connect(m_previous, &QPushButton::clicked, this, &CRstListSearchDlg::OnPrevious);
    connect(m_next, &QPushButton::clicked, this, &CRstListSearchDlg::OnNext);
    // clicked, unlike toggled, is not emitted by setChecked, so only the user's own change is
    // written to the settings.
    connect(m_caseSensitive, &QCheckBox::clicked, this, &CRstListSearchDlg::storeCaseSensitive);
    move(kPlace);
}

// The case check box is left out and stays usable, as it changes a setting and needs no view.
void CRstListSearchDlg::EnableSearch(bool enable)
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_previous, m_next, m_text})
        control->setEnabled(enable);
}

void CRstListSearchDlg::OnPrevious()
{
    search(RstSearchDirection::Previous);
}

void CRstListSearchDlg::OnNext()
{
    search(RstSearchDirection::Next);
}

bool CRstListSearchDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key; otherwise it could travel on to keyPressEvent and search a
    // second time.
    if (event->type() == QEvent::KeyPress && runEnterKey(static_cast<const QKeyEvent &>(*event)))
        return true;
    return RstSearchDialog::eventFilter(watched, event);
}

// Handles Enter when the dialog itself receives the key. Other keys, such as Esc, keep their usual
// dialog behaviour.
void CRstListSearchDlg::keyPressEvent(QKeyEvent *event)
{
    if (!runEnterKey(*event))
        RstSearchDialog::keyPressEvent(event);
}

void CRstListSearchDlg::search(RstSearchDirection direction)
{
    CRstView *view = currentView();
    // Checked before the text, so without a result view nothing happens and no message about
    // missing text appears.
    if (!view)
        return;
    const QString text = m_text->text();
    if (text.isEmpty()) {
        m_prompt.ShowMessage(QString::fromUtf16(kSearchTextMissingMessage));
        return;
    }
    if (direction == RstSearchDirection::Previous)
        view->FindPrev(text, m_caseSensitive->isChecked());
    else
        view->FindNext(text, m_caseSensitive->isChecked());
}

CRstView *CRstListSearchDlg::currentView() const
{
    const QMdiSubWindow *window = m_documents.currentSubWindow();
    // The sub-window may hold another kind of document or no widget; the cast gives null for both,
    // and so does this method.
    const auto *frame = window ? qobject_cast<const CRstFrame *>(window->widget()) : nullptr;
    return frame ? frame->View() : nullptr;
}

// Enter on the main keys or the keypad searches forwards, with Shift backwards. The result tells
// the caller whether the key was used up.
bool CRstListSearchDlg::runEnterKey(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    search(key.modifiers().testFlag(Qt::ShiftModifier) ? RstSearchDirection::Previous
                                                       : RstSearchDirection::Next);
    return true;
}

void CRstListSearchDlg::storeCaseSensitive(bool caseSensitive)
{
    ProfileFile settings = QmkSettingFile();
    WriteSearchCaseSensitive(settings, caseSensitive);
}

RstSearchDialog *MakeRstListSearchDlg(CMainFrame &frame)
{
    // The frame becomes the Qt parent and deletes the dialog with itself. It also supplies the
    // prompt and the MDI area, which the dialog keeps using for as long as it lives.
    return new CRstListSearchDlg(frame.Prompt(), frame.MdiArea(), &frame);
}
