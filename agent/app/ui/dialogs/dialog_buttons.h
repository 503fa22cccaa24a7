#pragma once

class QDialog;
class QDialogButtonBox;

// OK (1) and Cancel (2) wired to accept and reject of dialog; the buttons carry their numbers.
QDialogButtonBox *AddOkCancelButtons(QDialog &dialog);
