#include "common/platform/single_instance_lock.h"

#include "common/platform/debug_log.h"

#include <QDir>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock(const QString &mutexName, const QString &folder)
    : m_lock(std::make_unique<QLockFile>(
        QDir(folder.isEmpty() ? RuntimeFolder() : folder).filePath(mutexName + QStringLiteral(".lock"))))
{
    m_lock->setStaleLockTime(0);
}

bool SingleInstanceLock::TryLock()
{
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        return false;
    DebugLog(QStringLiteral("single instance lock %1 cannot be created (error %2)")
                 .arg(Path())
                 .arg(static_cast<int>(m_lock->error())));
    return true;
}

bool SingleInstanceLock::IsLocked() const
{
    return m_lock->isLocked();
}

QString SingleInstanceLock::Path() const
{
    return m_lock->fileName();
}

QString SingleInstanceLock::RuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
