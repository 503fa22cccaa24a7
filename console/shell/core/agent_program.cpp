#include "console/shell/core/agent_program.h"

#include "common/prompt/user_prompt.h"
#include "console/shell/core/process_runner.h"

#include <QFileInfo>

namespace {

QString agentPath(const QString &programFolder)
{
    return programFolder + QString::fromUtf16(kAgentProgramName);
}

} // namespace

QString FindAgentProgram(const QString &programFolder)
{
    const QFileInfo agent(agentPath(programFolder));
    return agent.isFile() && agent.isExecutable() ? agent.filePath() : QString();
}

bool StartAgentProgram(const QString &programFolder, ProcessRunner &runner, UserPrompt &prompt)
{
    const QString program = FindAgentProgram(programFolder);
    if (program.isEmpty()) {
        prompt.ShowMessage(kAgentNotStartedMessage.arg(kAgentMissingReason.arg(agentPath(programFolder))));
        return false;
    }
    const ProcessOutcome outcome = runner.StartDetached(program, {}, programFolder);
    if (!outcome.ok)
        prompt.ShowMessage(kAgentNotStartedMessage.arg(outcome.errorText));
    return outcome.ok;
}
