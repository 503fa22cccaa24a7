#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// One settings file in the Windows profile format ("[Section]" lines, "Key=Value" lines, ";"
// comments), read and written with the semantics of the Windows profile-string calls. Section and
// key names match without regard to case; the first section of a name, and in it the first line of
// a key, is the one read and written. Every call reads the file anew, so changes made by other
// programs between calls are seen. A write changes only its own line and keeps every other byte of
// the file; the file is replaced atomically, in its own encoding (code page 949, or UTF-16LE or
// UTF-8 with a byte-order mark); a new file is code page 949 with CR LF line ends.
// docs/settings-files.md describes the format in full.
//
// Any number of threads may read at once, also while one writes: a reader sees the file as it was
// before or after a write, never half of it. Writes of one process are serialised; writes of two
// processes at the same instant may lose one of them, as on Windows.
class ProfileFile
{
public:
    explicit ProfileFile(QString path);

    const QString &Path() const { return m_path; }

    // The value of key in section: blanks around it removed, then one pair of matching quotes (" or
    // ') around it. std::nullopt when the file cannot be read or has no such section or key; a key
    // with nothing after its "=" gives an empty text.
    std::optional<QString> Read(QStringView section, QStringView key) const;

    // The value as GetPrivateProfileString puts it into a buffer of bufferChars characters (its
    // terminator included): the value, or defaultValue without its trailing blanks when the key is
    // missing, cut to bufferChars - 1 characters. An empty text when bufferChars is below 2.
    QString ReadString(QStringView section, QStringView key, QStringView defaultValue, int bufferChars) const;

    // The value read as GetPrivateProfileInt does: an optional sign and the leading decimal digits
    // (0 when there are none, also for an empty value), modulo 2^32. defaultValue only when the key
    // is missing.
    int ReadInt(QStringView section, QStringView key, int defaultValue) const;

    // The key names of section in file order, each once, as the file spells them; empty when the
    // file or the section is missing.
    QStringList Keys(QStringView section) const;

    // Sets key in section to value. The key's line keeps its name and layout and gets the new value;
    // a new key goes after the last key of its section, a new section at the end of the file, a new
    // file is created (its folder is not). False, with the file left as it was, when the file or its
    // folder is read-only or cannot be written, the file cannot be read, a name is empty or holds
    // a line break ("=" or a leading ";" or "[" in a key name too), value holds a line break, or the
    // file's encoding cannot hold the text. Writing the value the file holds already writes nothing.
    bool Write(QStringView section, QStringView key, QStringView value);

    // Removes every line of key in section. True when the key is gone afterwards (also when it was
    // never there); false, with the file left as it was, when the file cannot be read or replaced.
    bool RemoveKey(QStringView section, QStringView key);

private:
    QString m_path;
};

// The settings files of both programs, in the program folder (GetModuleFolder).
inline constexpr char16_t kQmkSettingFileName[] = u"QmkSetting.ini";
inline constexpr char16_t kPropertyFileName[] = u"property.ini";

// Sections of QmkSetting.ini, and the one section of property.ini.
inline constexpr char16_t kSettingSection[] = u"Setting";
inline constexpr char16_t kRstSection[] = u"RST";
inline constexpr char16_t kFileTransferSection[] = u"FileTransfer";
inline constexpr char16_t kCertFileListSection[] = u"CertFileList";
inline constexpr char16_t kPrintSection[] = u"Print";

// QmkSetting.ini and property.ini of the program folder as it is at the time of the call.
ProfileFile QmkSettingFile();
ProfileFile PropertyFile();
