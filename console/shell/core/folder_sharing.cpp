#include "console/shell/core/folder_sharing.h"

#include "common/platform/module_folder.h"
#include "common/prompt/user_prompt.h"
#include "console/shell/core/process_runner.h"

#include <QDir>

namespace {

const QString kUserShare = QStringLiteral("usershare");

QString iptFolder()
{
    return QDir::cleanPath(CheckOutSubfolder(QString::fromUtf16(kIptFolder)));
}

ShareOutcome share(const QString &net, const QString &folder, ProcessRunner &runner, UserPrompt &prompt)
{
    const ProcessOutcome outcome = runner.Run(net, UserShareAddArguments(folder));
    if (!outcome.ok) {
        prompt.ShowMessage(kShareFailedMessage.arg(outcome.errorText));
        return ShareOutcome::Failed;
    }
    prompt.ShowMessage(kSharedMessage.arg(QString::fromUtf16(kIptShareName), folder));
    return ShareOutcome::Shared;
}

ShareOutcome unshare(const QString &net, ProcessRunner &runner, UserPrompt &prompt)
{
    const ProcessOutcome outcome = runner.Run(net, UserShareDeleteArguments());
    if (!outcome.ok) {
        prompt.ShowMessage(kUnshareFailedMessage.arg(outcome.errorText));
        return ShareOutcome::Failed;
    }
    prompt.ShowMessage(kUnsharedMessage);
    return ShareOutcome::Unshared;
}

} // namespace

QStringList UserShareAddArguments(const QString &folder)
{
    return {kUserShare,
            QStringLiteral("add"),
            QString::fromUtf16(kIptShareName),
            folder,
            QString::fromUtf16(kIptShareComment),
            QString::fromUtf16(kIptShareAcl),
            QString::fromUtf16(kNoGuests)};
}

QStringList UserShareDeleteArguments()
{
    return {kUserShare, QStringLiteral("delete"), QString::fromUtf16(kIptShareName)};
}

ShareOutcome ShareIptFolder(ProcessRunner &runner, UserPrompt &prompt)
{
    const QString folder = iptFolder();
    const QString net = runner.FindProgram(QString::fromUtf16(kNetProgramName));
    if (net.isEmpty()) {
        prompt.ShowMessage(kShareByHandMessage.arg(folder));
        return ShareOutcome::ShareByHand;
    }
    switch (prompt.AskYesNoCancel(kShareQuestion.arg(folder))) {
    case PromptAnswer::Yes:
        return share(net, folder, runner, prompt);
    case PromptAnswer::No:
        return unshare(net, runner, prompt);
    case PromptAnswer::Cancel:
        break;
    }
    return ShareOutcome::Cancelled;
}
