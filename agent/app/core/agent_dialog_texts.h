#pragma once

#include <QString>

// The texts the agent's main dialog shows.

inline const QString kAgentDialogTitle = QStringLiteral("퀼마크 2024 Lite");
inline const QString kUpdateChecklistMenuText = QStringLiteral("체크리스트 갱신");
inline const QString kAboutMenuText = QStringLiteral("QuillmarkAgent 정보...");

// Start-up checks.
inline const QString kNoInternetMessage = QStringLiteral(
    "인터넷 연결 상태를 확인하세요. \n(체크리스트를 다운로드하시려면 인터넷 환경을 확인하세요.)");
inline const QString kServerUnreachableBalloon =
    QStringLiteral("인터넷 연결이 되지 않습니다. \n(체크리스트 구버전으로 사용 가능합니다) ");
inline const QString kChecklistMissingQuestion =
    QStringLiteral("체크리스트 파일이 손상되었거나 존재하지 않습니다.\n\n체크리스트를 갱신하시겠습니까?\n\n"
                   "(이 오류가 반복되면 메뉴얼을 확인하세요.)");

// Inspection run.
inline const QString kNoQuitDuringRunBalloon = QStringLiteral("점검중에는 종료를 하실 수 없습니다");
inline const QString kRunPreparingStatus = QStringLiteral("점검 준비 중입니다.");
inline const QString kRunInProgressStatus = QStringLiteral("점검 중...");
inline const QString kRunSavingStatus = QStringLiteral("파일 저장 중...");
inline const QString kSelfCheckDoneStatus = QStringLiteral("자가점검완료");
inline const QString kRunCancelledStatus = QStringLiteral("점검 취소");
inline const QString kStartChecklistMissingQuestion =
    QStringLiteral("체크리스트 파일이 손상되었거나 존재하지 않아\n점검을 진행 할 수 "
                   "없습니다.\n\n체크리스트를 갱신하시겠습니까?\n\n"
                   "(이 오류가 반복되면 메뉴얼을 확인하세요.)");
inline const QString kPreviousRunSavingMessage =
    QStringLiteral("이전 점검이 아직 끝나지 않았습니다(파일 저장 중). 잠시 후 다시 시작하세요.");
inline const QString kNoTargetSystemMessage = QStringLiteral("점검할 시스템을 열 수 없습니다. %1");
inline const QString kNoIptPathMessage = QStringLiteral("점검 파일의 경로를 만들 수 없습니다: %1");
inline const QString kRunNotStartedMessage = QStringLiteral("점검을 시작할 수 없습니다.");
inline const QString kExternalIpOffline = QStringLiteral("외부 IP : 0.0.0.0");
inline const QString kInternalIpPrefix = QStringLiteral("내부 IP : ");
inline const QString kStillStoppingMessage =
    QStringLiteral("점검을 멈추는 중입니다. 잠시 후 다시 종료하세요.");

// After the save.
inline const QString kSaveFailedQuestion =
    QStringLiteral("IPT파일을 저장하지 못하였습니다.\r\n다른 이름으로 파일을 저장하시겠습니까?");
inline const QString kSaveFailedMessage = QStringLiteral("IPT파일 저장에 실패하였습니다.");
inline const QString kSaveFailedStatus = QStringLiteral("IPT파일 저장 실패");
inline const QString kRunDoneOpenFolderQuestion =
    QStringLiteral("점검이 완료되었습니다. 폴더를 여시겠습니까? ");
inline const QString kCannotOpenMessage = QStringLiteral("%1\n을(를) 열 수 없습니다.");

// Inspection files and the CSV export.
inline const QString kIptOpenFailedMessage =
    QStringLiteral("파일을 열 수 없습니다.\r\n파일이 손상 되었거나, IPT형식의 파일이 아닙니다.");
inline const QString kCsvDialogFilter = QStringLiteral("저장파일(*.csv)");

// Menus.
inline const QString kOpenFileMenuText = QStringLiteral("파일 열기");
inline const QString kSearchFileMenuText = QStringLiteral("파일 검색");
inline const QString kTransferSettingMenuText = QStringLiteral("IP설정");
inline const QString kListExpandMenuText = QStringLiteral("리스트 확대");
inline const QString kTrayQuitMenuText = QStringLiteral("끝내기");
