#pragma once

// The numbers of OK and Cancel in every dialog of the agent; the buttons carry them as objectName.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

class QDialog;
class QDialogButtonBox;

// OK (1) and Cancel (2) wired to accept and reject of dialog; the buttons carry their numbers.
QDialogButtonBox *AddOkCancelButtons(QDialog &dialog);
