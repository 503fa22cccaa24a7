#pragma once

#include <QString>

// Why a save failed, as the user is told: systemError is the system's error number of the failed
// write (CFileFramework::LastSystemError); empty for 0, which tells nothing.
QString SaveFailureReason(int systemError);

// The question after a failed save (kSaveFailedQuestion), followed by the reason when one is known.
QString SaveFailedQuestion(int systemError);
