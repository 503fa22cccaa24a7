#pragma once

#include "console/shell/core/page_setup.h"

#include <QDialog>

class QFormLayout;
class QLineEdit;
class QSpinBox;

// "페이지 설정": the page setup of the report printing, edited as four margins in whole millimetres
// and the header and footer texts with their codes (ExpandPageText). The fields carry the keys of
// property.ini (kMarginTopKey, ..., kHeaderKey) as objectName; OK and Cancel are kIdOk and kIdCancel.
// GUI thread only.
class CPageSetupDlg : public QDialog
{
    Q_OBJECT

public:
    // The widest margin the dialog takes.
    static constexpr int kMaxMarginMillimetres = 100;

    explicit CPageSetupDlg(const PageSetup &setup, QWidget *parent = nullptr);

    // The page setup as the fields hold it; a margin left at the millimetres it showed keeps its
    // text (EditedMarginText), so a setup left alone is the given one.
    PageSetup Result() const;

private:
    QSpinBox *addMargin(const char16_t *key, const QString &label, const QString &inches);
    QLineEdit *addText(const char16_t *key, const QString &label, const QString &text);

    PageSetup m_setup;
    QFormLayout *m_form;
    QSpinBox *m_top;
    QSpinBox *m_bottom;
    QSpinBox *m_left;
    QSpinBox *m_right;
    QLineEdit *m_header;
    QLineEdit *m_footer;
};
