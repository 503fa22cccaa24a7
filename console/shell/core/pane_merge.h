#pragma once

#include <QString>
#include <QStringList>

class UserPrompt;

// Which inspection files a merge takes.
enum class MergeMode {
    Selection, // the rows selected in the IPT pane
    AllFiles,  // every inspection file of the IPT folder
};

inline const QString kNoPackageFileQuestion = QStringLiteral(
    "패키지 파일이 없습니다.\n패키지 파일이 없으면 패키징을 수행 할 수 없습니다.\n중지하시겠습니까?");
inline const QString kNothingToMergeMessage = QStringLiteral("취합할 대상이 없습니다.");
inline const QString kTotalsFileFilter = QStringLiteral("TLS 문서 (*.tls)");

// What the merge's questions came to.
struct MergeChoice
{
    enum Outcome {
        Ready,          // merge names into totalsPath
        Stopped,        // the user stopped at kNoPackageFileQuestion
        Cancelled,      // the user cancelled the choice of the totals file
        NothingToMerge, // no names (told with kNothingToMergeMessage)
    };

    Outcome outcome = Cancelled;
    QStringList names;  // bare names of the IPT folder
    QString totalsPath; // the totals file to write
};

// The merge of the IPT pane (kMergeCommand, kMergeAllCommand) and the application's merge of all
// files, up to the merge dialog: without the package file "windowpcklist.dat" in the program
// folder, asks kNoPackageFileQuestion (Yes stops); asks for the totals file, starting in
// CheckOut/TLS (made when missing, else the program folder) with the name now (GetNowString(true));
// then takes the names: selectedNames for MergeMode::Selection, the listing of the IPT pane for
// MergeMode::AllFiles. With a Ready outcome the caller runs the merge dialog, opens the totals file
// and refreshes the three panes.
MergeChoice ChooseMergeFiles(UserPrompt &prompt, MergeMode mode, const QStringList &selectedNames,
                             const QString &now);
