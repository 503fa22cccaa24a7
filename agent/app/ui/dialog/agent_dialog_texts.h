#pragma once

#include <QString>

// The texts the agent's main dialog shows.

inline const QString kAgentDialogTitle = QStringLiteral("퀼마크 2024 Lite");
inline const QString kUpdateChecklistMenuText = QStringLiteral("체크리스트 갱신");
inline const QString kAboutMenuText = QStringLiteral("QuillmarkAgent 정보...");

// Start-up checks.
inline const QString kNoInternetMessage =
    QStringLiteral("인터넷 연결 상태를 확인하세요. \n(체크리스트를 다운로드하시려면 인터넷 환경을 확인하세요.)");
inline const QString kServerUnreachableBalloon =
    QStringLiteral("인터넷 연결이 되지 않습니다. \n(체크리스트 구버전으로 사용 가능합니다) ");
inline const QString kChecklistMissingQuestion =
    QStringLiteral("체크리스트 파일이 손상되었거나 존재하지 않습니다.\n\n체크리스트를 갱신하시겠습니까?\n\n"
                   "(이 오류가 반복되면 메뉴얼을 확인하세요.)");

// Inspection run.
inline const QString kNoQuitDuringRunBalloon = QStringLiteral("점검중에는 종료를 하실 수 없습니다");
inline const QString kRunPreparingStatus = QStringLiteral("점검 준비 중입니다.");
inline const QString kRunInProgressStatus = QStringLiteral("점검 중...");
inline const QString kRunCancelledStatus = QStringLiteral("점검 취소");
