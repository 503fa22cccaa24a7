#pragma once

#include <QString>

// The program folder: the folder of the running executable, with a trailing "/". Every file path of
// both programs is built from it. Thread-safe.
QString GetModuleFolder();

// Points GetModuleFolder at another folder (a trailing "/" is added when missing); an empty text
// restores the executable's folder. For tests and for start-up, before any worker runs.
void SetModuleFolder(const QString &folder);

// The folders under the program folder that both programs use, each with a trailing "/".
QString CheckOutFolder();                       // <program>/CheckOut/
QString CheckOutSubfolder(const QString &name); // <program>/CheckOut/<name>/

// Names of the CheckOut subfolders.
inline constexpr char16_t kIptFolder[] = u"IPT";
inline constexpr char16_t kTlsFolder[] = u"TLS";
inline constexpr char16_t kRstFolder[] = u"RST";
inline constexpr char16_t kTmpIptFolder[] = u"TMP_IPT";
inline constexpr char16_t kTmpTlsFolder[] = u"TMP_TLS";
inline constexpr char16_t kTmpRstFolder[] = u"TMP_RST";
inline constexpr char16_t kLogsFolder[] = u"LOGS";
