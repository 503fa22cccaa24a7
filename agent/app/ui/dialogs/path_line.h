#pragma once

class QLineEdit;
class QString;
class QWidget;

// A line for a Windows path, or a name in one, typed by the user: at most 260 characters, text
// filled in, the control number as objectName. The parent owns it.
QLineEdit *NewPathLine(int controlId, const QString &text, QWidget *parent);
