#include "agent/app/core/save_failure_text.h"

#include "agent/app/core/agent_dialog_texts.h"

#include <cerrno>
#include <cstring>

QString SaveFailureReason(int systemError)
{
    switch (systemError) {
    case 0:
        return QString();
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("디스크 공간이 부족합니다.");
    case EACCES:
    case EPERM:
        return QStringLiteral("파일을 저장할 권한이 없습니다.");
    case EROFS:
        return QStringLiteral("읽기 전용 디스크입니다.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("저장할 폴더가 없습니다.");
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

QString SaveFailedQuestion(int systemError)
{
    const QString reason = SaveFailureReason(systemError);
    if (reason.isEmpty())
        return kSaveFailedQuestion;
    return kSaveFailedQuestion + QStringLiteral("\r\n\r\n(원인: %1)").arg(reason);
}
