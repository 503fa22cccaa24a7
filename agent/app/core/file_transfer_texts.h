#pragma once

// Texts of the transfer settings dialog.
inline constexpr char16_t kTransferSettingTitle[] = u"설정";
inline constexpr char16_t kServerInfoGroup[] = u"서버 정보";
inline constexpr char16_t kServerAddressLabel[] = u"서버주소 :";
inline constexpr char16_t kServerAddressHint[] = u"예) 192.168.0.10";
inline constexpr char16_t kServerPortLabel[] = u"포트 :";
inline constexpr char16_t kSaveButton[] = u"저장";
inline constexpr char16_t kSendSelectedFileButton[] = u"선택파일전송";
inline constexpr char16_t kIptFileFilter[] = u"IPT 문서 (*.ipt)";

inline constexpr char16_t kMissingAddressWarning[] =
    u"정보를 입력해주세요.\r\n포트 번호 미입력 시 기본 80번으로 인식합니다.";
inline constexpr char16_t kInvalidPortWarning[] = u"포트 번호는 1에서 65535 사이의 숫자로 입력해주세요.";
inline constexpr char16_t kSaveFailedWarning[] = u"설정을 저장하지 못했습니다.";

// What a send of an inspection file to the console ended with.
inline constexpr char16_t kNoTransferTokenText[] =
    u"전송 토큰(FileTransfer Token)이 설정되지 않아 점검 파일을 콘솔로 전송할 수 없습니다.";
inline constexpr char16_t kTransferSentText[] = u"점검 파일을 콘솔로 전송했습니다.";
inline constexpr char16_t kTransferNoTargetText[] =
    u"서버주소와 포트가 입력되지 않아 점검 파일을 전송하지 않았습니다.";
inline constexpr char16_t kTransferInvalidPortText[] =
    u"포트 번호가 올바르지 않아 점검 파일을 전송하지 않았습니다.";
inline constexpr char16_t kTransferUnreadableFileText[] = u"점검 파일을 읽을 수 없어 전송하지 못했습니다.";
inline constexpr char16_t kTransferInvalidFileText[] =
    u"점검 파일의 이름이나 크기가 올바르지 않아 전송하지 않았습니다.";
inline constexpr char16_t kTransferConnectFailedText[] =
    u"콘솔에 연결할 수 없어 점검 파일을 전송하지 못했습니다.";
inline constexpr char16_t kTransferSendFailedText[] =
    u"점검 파일을 전송하던 중 연결이 끊어지거나 멈춰 전송하지 못했습니다.";
