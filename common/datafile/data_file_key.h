#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class ProfileFile;

// The key of the data-file scrambling: 16 printable ASCII characters, the same in both programs and
// in the files of the data server. It is a deployment setting (never in the source, never traced or
// shown): key kDataFileKeySetting of section "Setting" in QmkSetting.ini. One process-wide key is in
// force; every load and save of a data file uses it. Thread-safe.

inline constexpr char16_t kDataFileKeySetting[] = u"DataFileKey";
inline constexpr qsizetype kDataFileKeyLength = 16;

// True for exactly 16 characters from blank (0x20) to tilde (0x7E).
bool IsValidDataFileKey(QByteArrayView key);

// Puts key in force when it is valid and returns true; otherwise no key is in force and false.
bool SetDataFileKey(QByteArrayView key);
void ClearDataFileKey();

// Reads kDataFileKeySetting of section "Setting" from settings and puts it in force; false (and no key
// in force) when it is missing or invalid. Called once at start by both programs.
bool LoadDataFileKey(const ProfileFile &settings);

// The key in force; nullopt while none is.
std::optional<QByteArray> CurrentDataFileKey();

// What the user is told while no valid key is in force.
QString DataFileKeyProblemText();
