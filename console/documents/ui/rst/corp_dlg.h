#pragma once

#include "console/documents/core/corp_values.h"

#include <QWidget>

#include <functional>

class CTableSingle;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class UserPrompt;

// The company form (kCorpFormId) that the result view embeds: shows and edits the one row of
// "#BASEINFO". Every control carries its number (corp_ids.h) as objectName; the hidden ones keep
// their values in the row. No field cuts a value: the limits are checked when saving. A user's
// change emits Modified; loading does not. Key presses other than Tab, C, V, X and Z are first
// offered to the key handler (the view's shortcuts). GUI thread.
class CCorpDlg : public QWidget
{
    Q_OBJECT

public:
    // Returns true when it has handled the key.
    using KeyHandler = std::function<bool(const QKeyEvent &event)>;

    // prompt must outlive the form.
    CCorpDlg(UserPrompt &prompt, const CorpValues &defaults, QWidget *parent = nullptr);

    // Fills the controls from the row of baseInfo (a default row is inserted when it has none).
    void LoadBaseInfo(CTableSingle &baseInfo);
    // Checks the values (CheckCorpValues): on a failure tells why, focuses the control and
    // returns false; else replaces the row of baseInfo and returns whether it was accepted.
    bool SaveBaseInfo(CTableSingle &baseInfo);
    // Shows count in the PC count field (PC_COUNT changed), leaving the other fields as typed.
    void ShowPcCount(const QString &count);
    // What the controls hold now.
    CorpValues Values() const;

    void SetKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }

Q_SIGNALS:
    // The user changed a field, a list or the date.
    void Modified();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *addEdit(int id, const QString &label, int row, int column, int columnSpan = 1);
    QComboBox *addList(int id, const QString &label, const QStringList &entries, int row, int column);
    QLineEdit *hiddenEdit(int id);
    void addLabel(const QString &label, int row, int column, int labelId = 0);
    void createHiddenControls();
    void showValues(const CorpValues &values);
    void onChanged();

    UserPrompt &m_prompt;
    CorpValues m_defaults;
    QGridLayout *m_grid;
    QComboBox *m_area;
    QComboBox *m_busiType;
    QComboBox *m_busiDivision;
    QComboBox *m_organ = nullptr;
    QComboBox *m_office = nullptr;
    QDateEdit *m_reguDate;
    QLineEdit *m_regulator;
    QLineEdit *m_peopleCount;
    QLineEdit *m_corpName;
    QLineEdit *m_identifierName;
    QLineEdit *m_identifierPosition;
    QLineEdit *m_identifierRank;
    QLineEdit *m_pcCount;
    QLineEdit *m_corpTel;
    QLineEdit *m_email;
    QLineEdit *m_corpAddress;
    QPlainTextEdit *m_memo;
    QLineEdit *m_corpNo = nullptr;
    QLineEdit *m_busiNo = nullptr;
    QLineEdit *m_ceoName = nullptr;
    QLineEdit *m_ceoNo = nullptr;
    QList<QRadioButton *> m_reguForms;
    QList<QLineEdit *> m_numberEdits;
    KeyHandler m_keyHandler;
    bool m_loading = false;
};
