#pragma once

class QDialog;
class QDialogButtonBox;

// "확인" (kIdOk) alone, wired to accept of dialog: the button row of the information dialogs.
QDialogButtonBox *AddOkButton(QDialog &dialog);
