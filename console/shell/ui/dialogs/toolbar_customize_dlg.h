#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QCheckBox;
class QToolBar;

// "사용자 지정" (command 126): which buttons of a toolbar show, and whether they show their texts
// under their pictures. The dialog changes the toolbar when it is accepted. Each button's box
// carries the button's objectName.
class CToolbarCustomizeDlg : public QDialog
{
    Q_OBJECT

public:
    inline static const QString kTextLabelsName = QStringLiteral("textLabels");

    // toolbar must outlive the dialog.
    explicit CToolbarCustomizeDlg(QToolBar &toolbar, QWidget *parent = nullptr);

    // Shows the checked buttons, hides the others, and sets the text labels as chosen.
    void accept() override;

private:
    QToolBar &m_toolbar;
    QList<QAction *> m_buttons;
    QList<QCheckBox *> m_boxes;
    QCheckBox *m_textLabels;
};
