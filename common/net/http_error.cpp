#include "common/net/http_error.h"

QString HttpErrorText(int error)
{
    switch (error) {
    case kHttpOk:
        return QString();
    case kHttpErrorEmptyUrl:
        return QStringLiteral("서버 주소가 설정되어 있지 않습니다.");
    case kHttpErrorTimeout:
        return QStringLiteral("서버의 응답 시간이 초과되었습니다.");
    case kHttpErrorInvalidUrl:
        return QStringLiteral("서버 주소가 올바르지 않습니다.");
    case kHttpErrorUnrecognizedScheme:
        return QStringLiteral("서버 주소는 http 또는 https 이어야 합니다.");
    case kHttpErrorNameNotResolved:
        return QStringLiteral("서버 이름을 찾을 수 없습니다.");
    case kHttpErrorCannotConnect:
        return QStringLiteral("서버에 연결할 수 없습니다.");
    case kHttpErrorConnectionAborted:
        return QStringLiteral("서버와의 연결이 도중에 끊어졌습니다.");
    case kHttpErrorInvalidServerResponse:
        return QStringLiteral("서버의 응답이 올바르지 않습니다.");
    case kHttpErrorSecureFailure:
        return QStringLiteral("서버와의 보안 연결(인증서 확인)에 실패했습니다.");
    case kHttpErrorBadStatus:
        return QStringLiteral("서버가 요청을 거부했습니다.");
    case kHttpErrorReplyTooLarge:
        return QStringLiteral("서버의 응답이 허용된 크기보다 큽니다.");
    case kHttpErrorCancelled:
        return QStringLiteral("요청이 취소되었습니다.");
    default:
        return QStringLiteral("네트워크 오류가 발생했습니다. (%1)").arg(error);
    }
}
