#pragma once

#include <QString>
#include <QStringList>

class ProcessRunner;
class UserPrompt;

// The console shares its folder CheckOut/IPT so that inspection files can be dropped in from other
// computers: Samba's "net usershare", writable for the share's users, no guests.

inline constexpr char16_t kNetProgramName[] = u"net";
inline constexpr char16_t kIptShareName[] = u"QuillmarkIPT";
inline constexpr char16_t kIptShareComment[] = u"Quillmark IPT";
// Every user of the share may read and write; guests are refused.
inline constexpr char16_t kIptShareAcl[] = u"Everyone:F";
inline constexpr char16_t kNoGuests[] = u"guest_ok=n";

// %1: the folder.
inline const QString kShareQuestion =
    QStringLiteral("IPT 폴더를 공유하시겠습니까?\n('아니오'를 선택하시면 공유를 해제합니다.)\n%1");
// %1: the share name, %2: the folder.
inline const QString kSharedMessage = QStringLiteral("공유폴더를 설정하였습니다.\n공유 이름 : %1\n%2");
inline const QString kUnsharedMessage = QStringLiteral("공유폴더를 해제하였습니다.");
// %1: why.
inline const QString kShareFailedMessage = QStringLiteral("공유폴더를 설정하지 못하였습니다.\n%1");
inline const QString kUnshareFailedMessage = QStringLiteral("공유폴더를 해제하지 못하였습니다.\n%1");
// %1: the folder.
inline const QString kShareByHandMessage = QStringLiteral(
    "공유 프로그램(net)이 없어 폴더를 공유할 수 없습니다.\n다음 폴더를 직접 공유해 주십시요.\n%1");

// The arguments of "net" that share folder as kIptShareName, and that end the share.
QStringList UserShareAddArguments(const QString &folder);
QStringList UserShareDeleteArguments();

enum class ShareOutcome {
    Shared,
    Unshared,
    Cancelled,   // the user closed the question
    ShareByHand, // no "net" on the PATH: the user was told which folder to share
    Failed,      // "net" failed; the user was told why
};

inline constexpr int kShareFolderCommand = 32806;

// kShareFolderCommand: asks kShareQuestion about the IPT folder of CheckOut, then shares it (Yes) or ends
// its share (No) through runner, and tells the user how it went.
ShareOutcome ShareIptFolder(ProcessRunner &runner, UserPrompt &prompt);
