#pragma once

class CFileRST;

// "개인정보삭제" of the result view (CRstView::kPrivacyDeleteId): dialog 311 (CDelPrivacyDlg) chooses
// the personal columns of "#USERINFO" to blank in every PC of the result.
inline constexpr int kDelPrivacyDialogId = 311;
inline constexpr int kPrivacyGroupNameBoxId = 46716;
inline constexpr int kPrivacyUserNameBoxId = 46717;
inline constexpr int kPrivacyPcNameBoxId = 46718;
inline constexpr int kPrivacyIpBoxId = 46719;
inline constexpr char16_t kPrivacyGroupNameBoxText[] = u"그룹(회사)명";
inline constexpr char16_t kPrivacyUserNameBoxText[] = u"사용자명";
inline constexpr char16_t kPrivacyPcNameBoxText[] = u"컴퓨터명";
inline constexpr char16_t kPrivacyIpBoxText[] = u"IP";

// The ticked boxes of dialog 311; none by default.
struct PrivacyColumns
{
    bool groupName = false;
    bool ip = false;
    bool pcName = false;
    bool userName = false;
};

// Sets GROUP_NAME, PC_IP, PC_NAME and USER_NAME, in that order and each when ticked, to "-" in every
// row of "#USERINFO" (CFileRST::BlankUserInfoColumn); "#PCHISTORY" and "#SWLIST" stay. True when a
// column was blanked, that is when the document is to be marked modified.
bool DeletePrivacy(CFileRST &result, const PrivacyColumns &columns);
