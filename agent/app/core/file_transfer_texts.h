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
