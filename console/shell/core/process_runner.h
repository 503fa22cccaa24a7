#pragma once

#include <QString>
#include <QStringList>

// How an outside program ended, or why it did not run.
struct ProcessOutcome
{
    bool ok = false;   // started (detached) or ran to an exit code of 0
    QString errorText; // why not, when !ok: the platform's reason or the program's own output
};

// Finds and runs outside programs, always with an argument list, never through a shell. The
// console's commands take it by reference so that tests put a fake in its place. GUI thread.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;

    // The full path of the executable name on the PATH; empty when there is none.
    virtual QString FindProgram(const QString &name) const = 0;
    // Runs program with arguments and waits for it to end (at most kProcessTimeoutMs).
    virtual ProcessOutcome Run(const QString &program, const QStringList &arguments) = 0;
    // Starts program with arguments in workingFolder and does not wait for it.
    virtual ProcessOutcome StartDetached(const QString &program, const QStringList &arguments,
                                         const QString &workingFolder) = 0;
};

// The longest ProcessRunner::Run waits for a program to end.
inline constexpr int kProcessTimeoutMs = 10000;

// ProcessRunner with QProcess and QStandardPaths.
class SystemProcessRunner final : public ProcessRunner
{
public:
    QString FindProgram(const QString &name) const override;
    ProcessOutcome Run(const QString &program, const QStringList &arguments) override;
    ProcessOutcome StartDetached(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder) override;
};
