/*
 * Makes a row with an OK button alone, owned by the dialog; only the parent is set here, so the
 * caller still adds it to a layout.
 */
#include "console/shell/ui/dialogs/ok_button.h"

#include "widgets/buttons/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *AddOkButton(QDialog &dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("확인"));
    ok->setObjectName(QString::number(kIdOk));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    return buttons;
}
