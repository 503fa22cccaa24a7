#pragma once

class ProfileFile;

// The "대/소문자 구분" box of the "RST 검색" dialog, kept as SearchCaseSensitive in section RST of
// QmkSetting.ini (QmkSettingFile()).
inline constexpr char16_t kSearchCaseSensitiveKey[] = u"SearchCaseSensitive";

// The stored state: true for a value other than 0; false when the key is missing.
bool ReadSearchCaseSensitive(const ProfileFile &settings);

// Stores the state as "1" or "0" ("%d"); false when the file cannot be written.
bool WriteSearchCaseSensitive(ProfileFile &settings, bool caseSensitive);
