#pragma once

#include <QString>

// The questions and messages that merging into a totals or result file puts to the user. The data
// layer asks through this interface and never opens a box itself: the console answers it (on its
// own thread when the merge runs in a worker), tests script it.
class MergePrompt
{
public:
    virtual ~MergePrompt() = default;

    // Yes/No question AddFailureQuestion(name) after an inspection file could not be added;
    // true (Yes) stops the adding.
    virtual bool StopAfterAddFailure(const QString &name) = 0;
    // Yes/No question MergeFailureQuestion(path) after a result file could not be merged;
    // true (Yes) stops the merging.
    virtual bool StopAfterMergeFailure(const QString &path) = 0;
    // OK box TlsCreateFailureMessage(reason) after a totals file could not be created.
    virtual void ShowTlsCreateFailure(const QString &reason) = 0;
};

// "<name> 파일을 취합할 수 없습니다. 중지하시겠습니까?"
QString AddFailureQuestion(const QString &name);
// "<path> 파일을 병합할 수 없습니다. 중지하시겠습니까?"
QString MergeFailureQuestion(const QString &path);
// "MAKE TLS FAIL." CR LF CR LF "<reason>"
QString TlsCreateFailureMessage(const QString &reason);
