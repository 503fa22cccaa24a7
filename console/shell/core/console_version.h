#pragma once

#include <QString>

// The console's own version, which the start-up version check compares with the update server's:
// the project's version, as the agent's CQuillmarkAgentApp::kProgramVersion.
extern const QString kProgramVersion;

// The text of the information dialog's version label: "Quillmark 2020 Lite 버전 : " and the
// version as "%d.%d.%d.%d" (a missing or non-numeric part counts as 0).
QString AboutVersionText(const QString &version);
