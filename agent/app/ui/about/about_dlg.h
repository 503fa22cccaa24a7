#pragma once

#include <QDialog>

class QLabel;

// The agent's own dialogs live in namespace agent: the console has dialogs of the same names, and
// a program that links both (the end-to-end test) must tell them apart.
namespace agent {

// "QuillmarkAgent 정보": the program's name and version and the checklist's version and update
// date, the process-wide texts the main dialog keeps from its last checklist message. An empty
// text is shown as "-". The program version is the application's (QCoreApplication).
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    CAboutDlg(const QString &checklistVersion, const QString &checklistDate, QWidget *parent = nullptr);

private:
    QLabel *valueLabel(const QString &objectName, const QString &value);
};

} // namespace agent
