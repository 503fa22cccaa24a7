#pragma once

#include <QString>

// The error codes of the HTTP layer. Where WinINet has a code for the same failure, ours has its
// value, so traces read as they did on Windows; 0 is success.
inline constexpr int kHttpOk = 0;
inline constexpr int kHttpErrorEmptyUrl = 4306;
inline constexpr int kHttpErrorTimeout = 12002;
inline constexpr int kHttpErrorInvalidUrl = 12005;
inline constexpr int kHttpErrorUnrecognizedScheme = 12006;
inline constexpr int kHttpErrorNameNotResolved = 12007;
inline constexpr int kHttpErrorCannotConnect = 12029;
inline constexpr int kHttpErrorConnectionAborted = 12030;
inline constexpr int kHttpErrorInvalidServerResponse = 12152;
inline constexpr int kHttpErrorSecureFailure = 12175;
// Codes of our own, for failures WinINet has no code for.
inline constexpr int kHttpErrorBadStatus = 12901;     // a reply whose status is not 2xx
inline constexpr int kHttpErrorReplyTooLarge = 12902; // a body beyond the request's limit
inline constexpr int kHttpErrorCancelled = 12903;     // the caller stopped the request

// A short Korean text for the user that says what went wrong; "" for kHttpOk.
QString HttpErrorText(int error);
