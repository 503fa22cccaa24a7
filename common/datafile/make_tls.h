#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class UserPrompt;

// The "#HEADER" text of every totals file that MakeTls writes.
inline const QString kTotalsHeaderVersion = QStringLiteral("Quillmark2019.20190415");

// Shown (OK) for an inspection file that cannot be read; %1 is its name. The file is left out.
inline const QString kIptUnreadableMessage =
    QStringLiteral("IPT 파일을 읽을 수 없습니다.\n %1  파일을 제외하고 취합 합니다.");
// Shown (OK) when the totals file cannot be saved, after the reason (TlsCreateFailureMessage).
inline const QString kTotalsSaveFailedMessage = QStringLiteral("저장실패");

// Where the merge stands, told once for each file before it is read.
struct MakeTlsProgress
{
    QString fileName;
    QString counter; // "<position>/<count>"
    double percent;  // position / count x 100
    int position;    // 1 for the first file; the progress range is 0 to count
};

struct MakeTlsResult
{
    enum class Outcome {
        Saved,   // the totals file is written
        Stopped, // a stop was requested, or the user stopped after a file could not be added
        Failed,  // the totals file could not be saved
    };

    Outcome outcome;
    int filesTaken; // inspection files merged whole
};

// Merges the inspection files names (plain names in CheckOut/IPT, read-only) into a new totals file
// at path (a full path), folding packages with the program folder's package list when there is one,
// sorted by GUBUN and then COMPANY. A file that cannot be read is left out after a message; one that
// cannot be added asks AddFailureQuestion, and Yes stops. stopRequested is read before each file and
// before the save. Only Saved changes the file at path: it is replaced whole, never half written.
// The data-file key must be in force. Runs on the calling thread (a worker): progress and prompt are
// called on it, so pass a prompt that answers from the GUI thread.
MakeTlsResult MakeTls(const QStringList &names, const QString &path, UserPrompt &prompt,
                      const std::function<bool()> &stopRequested,
                      const std::function<void(const MakeTlsProgress &)> &progress);
