/*
 * Runs programs through QProcess and turns each way of failing into a ProcessOutcome with a text.
 * Run blocks its caller and checks the start, the end, a crash and the exit code in that order,
 * while StartDetached can only tell whether the start succeeded.
 */
#include "console/shell/core/process_runner.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// What a program that ran and failed said about it: its error output, else its exit code.
QString failureText(QProcess &process)
{
    // Output of nothing but white space counts as empty after trimming, so a silent program that
    // ends with 3 gives "exit code 3".
    QString output = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (output.isEmpty())
        output = QStringLiteral("exit code %1").arg(process.exitCode());
    return output;
}

} // namespace

QString SystemProcessRunner::FindProgram(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

ProcessOutcome SystemProcessRunner::Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(kProcessTimeoutMs))
        return {false, process.errorString()};
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        process.kill();
        // kill() does not wait for the process to be gone, so this lets it end before the QProcess
        // is destroyed.
        process.waitForFinished();
        return {false, process.errorString()};
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (process.exitStatus() != QProcess::NormalExit)
        return {false, process.errorString()};
    if (process.exitCode() != 0)
        return {false, failureText(process)};
    return {true, {}};
}

ProcessOutcome SystemProcessRunner::StartDetached(const QString &program, const QStringList &arguments,
                                                  const QString &workingFolder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    if (!process.startDetached())
        return {false, process.errorString()};
    return {true, {}};
}
