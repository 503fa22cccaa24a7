#pragma once

#include "console/documents/core/privacy_deletion.h"

#include <QDialog>

class QCheckBox;

// Told once the ticked columns were blanked.
inline const QString kPrivacyDeletedMessage = QStringLiteral("개인정보를 삭제하였습니다.");

// "개인정보삭제" (kDelPrivacyDialogId): four check boxes, each carrying its number as objectName,
// choose the personal columns to blank; none is ticked at first.
class CDelPrivacyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDelPrivacyDlg(QWidget *parent = nullptr);

    // The boxes ticked now.
    PrivacyColumns Columns() const;

private:
    QCheckBox *addBox(int id, const char16_t *text);

    QCheckBox *m_groupName;
    QCheckBox *m_ip;
    QCheckBox *m_pcName;
    QCheckBox *m_userName;
};
