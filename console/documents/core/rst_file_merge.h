#pragma once

#include <QString>

#include <memory>

class CFilePackage;
class CFileRST;
class UserPrompt;

// "점검결과추가" and "취합파일병합" of the result view without the view: the files are chosen and
// taken into the open result through prompt, and the result's derived values brought up to date.
// The view then shows PC_COUNT in its company form, refills its lists and marks the document.

inline constexpr char16_t kInspectionFileFilter[] = u"IPT 문서 (*.ipt)";
inline constexpr char16_t kResultFileFilter[] = u"RST 문서 (*.rst)";
// Each followed by the files concerned, one a line: chosen files left out because CheckOut/IPT
// holds their name, chosen files that could not be copied there (with the reason), files added from
// their copy in CheckOut/IPT but left where they were, and the open result's own file chosen to merge.
inline constexpr char16_t kInspectionNameTakenMessage[] =
    u"다음 파일은 IPT 폴더에 같은 이름의 파일이 있어 추가하지 않았습니다.";
inline constexpr char16_t kInspectionCopyFailedMessage[] =
    u"다음 파일은 IPT 폴더로 복사하지 못해 추가하지 않았습니다.";
inline constexpr char16_t kInspectionSourceLeftMessage[] =
    u"다음 파일은 IPT 폴더로 복사하여 추가했지만 원래 위치에서 지우지 못했습니다.";
inline constexpr char16_t kOwnResultFileMessage[] =
    u"다음 파일은 지금 열려 있는 결과 파일이라 병합하지 않았습니다.";

// The closing steps of both commands: "#SWLIST" sorted by PRODUCT, then COMPANY, and PC_COUNT set to
// the number of PCs.
void FinishFileMerge(CFileRST &result);

// Without packages asks kNoPackageFileQuestion (pane_merge.h; Yes stops); then the user chooses
// inspection files (start CheckOut/TMP_IPT), which move into CheckOut/IPT (ImportInspectionFiles)
// and are added (CFileRST::AddIPTs, folding with packages, which the result does not keep); the
// files left out are told. True when a file was taken, so that the result has changed
// (FinishFileMerge ran); false when the user stopped, cancelled or no file could be taken.
bool AddInspectionFiles(CFileRST &result, const std::shared_ptr<const CFilePackage> &packages,
                        UserPrompt &prompt);

// The user chooses result files (start CheckOut/RST), which are merged (CFileRST::MergeRSTs; the
// result's own file is skipped and told). True when files were chosen (FinishFileMerge ran); false
// when the user cancelled.
bool MergeResultFiles(CFileRST &result, UserPrompt &prompt);
