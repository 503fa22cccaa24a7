#pragma once

#include "console/shell/ui/dialogs/setting_rules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class UserPrompt;

// "환경설정" (command 26819): the agent's inspection options, the defaults of a result's company
// data (area, checker) and the port of the console's file server, from QmkSetting.ini of the program
// folder. OK writes only the values the user changed. Each control carries its key as objectName.
class CSettingDlg : public QDialog
{
    Q_OBJECT

public:
    inline static const QString kInvalidPortWarning =
        QStringLiteral("포트 번호는 1에서 65535 사이의 숫자로 입력해주세요.");
    inline static const QString kSaveFailedWarning = QStringLiteral("설정을 저장하지 못했습니다.");

    // Reads the settings file into the controls. prompt must outlive the dialog.
    explicit CSettingDlg(UserPrompt &prompt, QWidget *parent = nullptr);

    // The values the controls show.
    ConsoleSettings Shown() const;

public Q_SLOTS:
    // Refuses a port outside 1 to 65535 with kInvalidPortWarning and stays open; otherwise writes
    // what changed and closes with OK. A failed write is told with kSaveFailedWarning; the dialog
    // stays open.
    void OnOK();

private:
    QWidget *createOptionsGroup();
    QWidget *createResultGroup();
    QWidget *createServerGroup();
    void showValues(const ConsoleSettings &values);

    UserPrompt &m_prompt;
    // What the controls showed when the dialog opened: the base of "what changed".
    ConsoleSettings m_shownAtStart;
    std::array<QCheckBox *, kInspectionOptionCount> m_options{};
    QComboBox *m_area = nullptr;
    QLineEdit *m_regulator = nullptr;
    QLineEdit *m_port = nullptr;
};
