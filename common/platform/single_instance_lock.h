#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps a second instance of a program from running on the same desktop: a lock file named after
// the program's mutex name in the user's runtime folder, held for the object's lifetime. A lock
// left behind by a process that has ended is taken over; a lock of a live process is never treated
// as stale, however old it is.
class SingleInstanceLock
{
public:
    // folder: where the lock lives; empty means the user's runtime folder (RuntimeFolder).
    explicit SingleInstanceLock(const QString &mutexName, const QString &folder = QString());

    // Takes the lock. False only when another live process holds it; when the lock file cannot be
    // created at all the program is not stopped (true, with a trace), as a failed mutex call
    // would not have stopped it either.
    bool TryLock();
    bool IsLocked() const;
    QString Path() const;

    // The user's runtime folder ($XDG_RUNTIME_DIR, else Qt's per-user fallback, else the temporary folder).
    static QString RuntimeFolder();

private:
    std::unique_ptr<QLockFile> m_lock;
};

// The mutex name of the agent.
inline constexpr char16_t kAgentMutexName[] = u"QmkA2015_Mutex";
