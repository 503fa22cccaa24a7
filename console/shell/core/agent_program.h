#pragma once

#include <QString>

class ProcessRunner;
class UserPrompt;

// The agent's executable in the program folder. It stands for the file whose version resource
// names "Qmk2020A.exe" as its original file name: a program here has no version resource, so the
// agent is found by its file name (docs/console.md).
inline constexpr char16_t kAgentProgramName[] = u"Qmk2024A";

// %1: why the agent did not start.
inline const QString kAgentNotStartedMessage = QStringLiteral("QuillmarkAgent를 실행할 수 없습니다.\n%1");
// The reason when programFolder holds no executable agent; %1: the path looked at.
inline const QString kAgentMissingReason = QStringLiteral("%1 파일이 없거나 실행할 수 없습니다.");

// The path of the agent in programFolder (given with a trailing "/") when it is there as an
// executable file; empty otherwise. The command that starts the agent is enabled only when this
// is not empty.
QString FindAgentProgram(const QString &programFolder);

// Starts the agent of programFolder, detached, in that folder, without arguments. When it is
// missing or cannot be started, tells kAgentNotStartedMessage with the reason and returns false.
bool StartAgentProgram(const QString &programFolder, ProcessRunner &runner, UserPrompt &prompt);
