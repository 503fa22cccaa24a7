#pragma once

#include <QDialog>

// "Quillmark 정보" (dialog 100, command 57664): the program's icon, its name, the version label
// kVersionLabelId (AboutVersionText of the console's version) and the notice kNoticeLabelId.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 100;
    static constexpr int kVersionLabelId = 26711;
    static constexpr int kNoticeLabelId = 26747;

    // version: the console's version as "major.minor..." (kProgramVersion).
    explicit CAboutDlg(const QString &version, QWidget *parent = nullptr);
};
