/*
 * Reads and edits settings files as lists of lines. A read loads the file, finds the section, then
 * the key inside its range, and parses the line found. A write does the same under one
 * process-wide mutex, changes or inserts lines in memory, and hands the reassembled bytes to the
 * atomic save. Lines keep their raw bytes beside the decoded text, so untouched ones go back
 * exactly as they came. Nothing is cached between calls.
 */
#include "common/platform/profile_file.h"

#include "common/platform/atomic_write.h"
#include "common/platform/module_folder.h"
#include "common/text/code_page.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <mutex>
#include <utility>

namespace {

enum class Encoding { Cp949, Utf16Le, Utf8 };

constexpr QByteArrayView kUtf16LeByteOrderMark("\xFF\xFE", 2);
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);

QByteArrayView byteOrderMark(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16Le:
        return kUtf16LeByteOrderMark;
    case Encoding::Utf8:
        return kUtf8ByteOrderMark;
    case Encoding::Cp949:
        break;
    }
    return {};
}

// Only a byte-order mark selects a Unicode encoding; UTF-8 text without one is taken as code page
// 949.
Encoding detectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf16LeByteOrderMark))
        return Encoding::Utf16Le;
    if (bytes.startsWith(kUtf8ByteOrderMark))
        return Encoding::Utf8;
    return Encoding::Cp949;
}

// Each line is decoded on its own; the byte-order mark is never part of a line, so a U+FEFF at the
// start of a line is a character like any other.
constexpr auto kPlainConversion =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString decode(Encoding encoding, QByteArrayView bytes)
{
    switch (encoding) {
    case Encoding::Utf16Le:
        return QStringDecoder(QStringConverter::Utf16LE, kPlainConversion).decode(bytes);
    case Encoding::Utf8:
        return QStringDecoder(QStringConverter::Utf8, kPlainConversion).decode(bytes);
    case Encoding::Cp949:
        break;
    }
    return FromCp949(bytes);
}

QByteArray encode(Encoding encoding, QStringView text)
{
    switch (encoding) {
    case Encoding::Utf16Le:
        return QStringEncoder(QStringConverter::Utf16LE, kPlainConversion).encode(text);
    case Encoding::Utf8:
        return QStringEncoder(QStringConverter::Utf8, kPlainConversion).encode(text);
    case Encoding::Cp949:
        break;
    }
    return ToCp949(text);
}

// One line as it is on disk (content and line end kept apart) and its content decoded.
struct Line
{
    // The bytes as read, which Serialise writes back; text serves searching and parsing only. The
    // two must change together, which setLineText sees to.
    QByteArray content;
    QByteArray ending;
    QString text;
};

// A whole file: what was read, and the lines that a write changes and puts back together.
struct ProfileText
{
    bool exists = false;
    QByteArray original;
    Encoding encoding = Encoding::Cp949;
    QList<Line> lines;

    QByteArray Serialise() const
    {
        // The mark is cut off before the lines are split, so it has to be put back here. With no
        // line changed, the result equals original byte for byte, and save relies on that.
        QByteArray bytes = byteOrderMark(encoding).toByteArray();
        for (const Line &line : lines)
            bytes.append(line.content).append(line.ending);
        return bytes;
    }
};

// Splits at LF; a CR right before the LF belongs to the line end. In UTF-16LE the units are pairs
// of bytes; an odd last byte stays in the last line's content.
QList<Line> splitLines(Encoding encoding, QByteArrayView body)
{
    const qsizetype unit = encoding == Encoding::Utf16Le ? 2 : 1;
    // In UTF-16LE a line feed is the pair 0A 00. Testing both bytes, at whole units only, keeps a
    // character such as U+010A (0A 01) from being taken for a line end.
    const auto isUnit = [&](qsizetype at, char c) {
        return at >= 0 && at + unit <= body.size() && body[at] == c && (unit == 1 || body[at + 1] == '\0');
    };
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at + unit <= body.size(); at += unit) {
        if (!isUnit(at, '\n'))
            continue;
        // For "a\r\n" the LF is at 2 and the content ends at 1, leaving "a" and "\r\n". The check
        // against start keeps an empty line from reaching back into the line before it.
        const qsizetype contentEnd = at - unit >= start && isUnit(at - unit, '\r') ? at - unit : at;
        const QByteArrayView content = body.sliced(start, contentEnd - start);
        lines.append({content.toByteArray(), body.sliced(contentEnd, at + unit - contentEnd).toByteArray(),
                      decode(encoding, content)});
        start = at + unit;
    }
    // A last line without LF has an empty ending. A file that ends in LF gets no extra empty line
    // here.
    if (start < body.size())
        lines.append({body.sliced(start).toByteArray(), {}, decode(encoding, body.sliced(start))});
    return lines;
}

enum class LoadStatus { Loaded, Missing, Unreadable };

// For a missing file text keeps its defaults: no lines, code page 949, exists false. Write starts
// a new file from exactly that state, so Missing must stay distinct from Unreadable.
LoadStatus load(const QString &path, ProfileText &text)
{
    if (!QFileInfo::exists(path))
        return LoadStatus::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadStatus::Unreadable;
    text.original = file.readAll();
    // A read that broke off must not pass as a short file, or the next write would save only the
    // part that was read.
    if (file.error() != QFileDevice::NoError)
        return LoadStatus::Unreadable;
    text.exists = true;
    text.encoding = detectEncoding(text.original);
    text.lines =
        splitLines(text.encoding, QByteArrayView(text.original).sliced(byteOrderMark(text.encoding).size()));
    return LoadStatus::Loaded;
}

// The line end that new lines get: the file's first one, CR LF in a file that has none.
QByteArray lineEnding(const ProfileText &text)
{
    for (const Line &line : text.lines) {
        if (!line.ending.isEmpty())
            return line.ending;
    }
    return encode(text.encoding, u"\r\n");
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Other, Section, Key };

// What one line is. For a key line, valueStart is where the value begins (after the "=" and the
// blanks that follow it); value is the value with its blanks trimmed.
struct ParsedLine
{
    LineKind kind = LineKind::Other;
    QStringView name;
    qsizetype valueStart = 0;
    QStringView value;
};

// "  Name =  a b " gives the name "Name", valueStart 10 and the value "a b". The name and value
// are views into text, so the text must outlive the result. Blank lines, comments, an unclosed "["
// and lines without a name before "=" come back as Other.
ParsedLine parseLine(QStringView text)
{
    const QStringView line = trimBlanks(text);
    if (line.isEmpty() || line.front() == u';')
        return {};
    if (line.front() == u'[') {
        const qsizetype close = line.indexOf(u']');
        if (close < 0)
            return {};
        // Whatever follows the first "]" is ignored.
        return {LineKind::Section, trimBlanks(line.sliced(1, close - 1)), 0, {}};
    }
    // Searches the untrimmed text, because valueStart must count from the line's real start:
    // setValue cuts the line there.
    const qsizetype equals = text.indexOf(u'=');
    const QStringView name = equals < 0 ? QStringView() : trimBlanks(text.first(equals));
    if (name.isEmpty())
        return {};
    qsizetype valueStart = equals + 1;
    while (valueStart < text.size() && isBlank(text[valueStart]))
        ++valueStart;
    return {LineKind::Key, name, valueStart, trimBlanks(text.sliced(valueStart))};
}

// The lines of a section: header is the index of its "[...]" line (-1 when missing), end the index
// of the next section's header or the number of lines.
struct SectionRange
{
    qsizetype header = -1;
    qsizetype end = 0;
};

// The open section is checked before the name, so a second header of the same name ends the range
// instead of extending it. When the section is missing, header stays -1 and callers must test it
// before they use the range.
SectionRange findSection(const ProfileText &text, QStringView section)
{
    SectionRange range;
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const ParsedLine parsed = parseLine(text.lines[i].text);
        if (parsed.kind != LineKind::Section)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(parsed.name, section))
            range.header = i;
    }
    range.end = text.lines.size();
    return range;
}

bool isKeyLine(const Line &line, QStringView key)
{
    const ParsedLine parsed = parseLine(line.text);
    return parsed.kind == LineKind::Key && sameName(parsed.name, key);
}

qsizetype findKey(const ProfileText &text, SectionRange range, QStringView key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (isKeyLine(text.lines[i], key))
            return i;
    }
    return -1;
}

// Gives the header itself when the section has no keys, so a new key lands right below it.
// Otherwise blank lines and comments that close the section stay behind the new key.
qsizetype lastKeyLine(const ProfileText &text, SectionRange range)
{
    qsizetype last = range.header;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (parseLine(text.lines[i].text).kind == LineKind::Key)
            last = i;
    }
    return last;
}

QString unquote(QStringView value)
{
    // The size check keeps a lone quote as it is. Only the outer pair goes: ""a"" becomes "a" with
    // its inner quotes.
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                        && value.back() == value.front();
    return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool isWritableSectionName(QStringView section)
{
    // parseLine ends a section name at its first "]", so a name holding one could never be found
    // again.
    return !section.isEmpty() && !hasLineBreak(section) && !section.contains(u']');
}

bool isWritableKeyName(QStringView key)
{
    return !key.isEmpty() && !hasLineBreak(key) && !key.contains(u'=') && key.front() != u';'
           && key.front() != u'[';
}

// Makes newText the line's content; false when the file's encoding cannot hold it unchanged.
bool setLineText(const ProfileText &text, Line &line, const QString &newText)
{
    QByteArray content = encode(text.encoding, newText);
    // Decoding the bytes again reveals characters that the encoding replaced or dropped. The line
    // is assigned only after this test, so a failure leaves it unchanged.
    if (decode(text.encoding, content) != newText)
        return false;
    line.content = std::move(content);
    line.text = newText;
    return true;
}

bool insertLine(ProfileText &text, qsizetype at, const QString &newText)
{
    Line line{{}, lineEnding(text), {}};
    if (!setLineText(text, line, newText))
        return false;
    // A last line without a line end would otherwise run into the new one: "x=1" followed by "y=2"
    // would become "x=1y=2".
    if (at > 0 && text.lines[at - 1].ending.isEmpty())
        text.lines[at - 1].ending = line.ending;
    text.lines.insert(at, line);
    return true;
}

bool setValue(ProfileText &text, QStringView section, QStringView key, QStringView value)
{
    const QString keyLine = key.toString().append(u'=').append(value);
    const SectionRange range = findSection(text, section);
    if (range.header < 0) {
        const QString header = QString(u'[').append(section).append(u']');
        // If the header fits but the key line does not, text already holds the header; the false
        // result makes Write stop before save, so the file never gets it.
        return insertLine(text, text.lines.size(), header) && insertLine(text, text.lines.size(), keyLine);
    }
    const qsizetype at = findKey(text, range, key);
    if (at < 0)
        return insertLine(text, lastKeyLine(text, range) + 1, keyLine);
    Line &line = text.lines[at];
    // Keeps the name, the "=" and the blanks after it: "a =  1" set to 2 becomes "a =  2".
    // Everything from valueStart on is replaced, including old quotes and trailing blanks.
    return setLineText(text, line, line.text.first(parseLine(line.text).valueStart).append(value));
}

bool lacksWriteBits(const QFileInfo &info)
{
    return !(info.permissions()
             & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// Not writable by this process, or without any write permission at all: chmod a-w stops root too,
// as the read-only attribute does on Windows.
bool isReadOnly(const QFileInfo &info)
{
    return info.exists() && (!info.isWritable() || lacksWriteBits(info));
}

bool save(const QString &path, const ProfileText &text)
{
    const QByteArray bytes = text.Serialise();
    // Comes before the permission checks, so setting a value that is already there succeeds on a
    // read-only file too.
    if (text.exists && bytes == text.original)
        return true;
    const QFileInfo link(path);
    // Through a link, the permissions that count are those of the real file and its folder. The
    // folder matters because the temporary file is created in it.
    const QFileInfo target(link.exists() ? link.canonicalFilePath() : link.absoluteFilePath());
    if (isReadOnly(target) || isReadOnly(QFileInfo(target.absolutePath())))
        return false;
    return WriteFileAtomically(path, bytes);
}

// Shared by all ProfileFile objects, since two of them may name the same file. Writers hold it
// from load to save; otherwise a second writer could load the old content and undo the first one's
// change.
std::mutex &writeMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Strips spaces only; a tab at the end stays, unlike in trimBlanks.
QString withoutTrailingSpaces(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

QString cutToBuffer(QString text, int bufferChars)
{
    // One place is kept for the terminator: a buffer of 5 holds 4 characters. Sizes below 2,
    // negative ones included, leave nothing.
    const qsizetype keep = bufferChars < 2 ? 0 : bufferChars - 1;
    if (text.size() > keep) {
        text.truncate(keep);
        // The cut may fall inside a surrogate pair; the orphaned first half is dropped, so the
        // result can be one character shorter than the limit.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

int parseProfileInt(QStringView text)
{
    text = trimBlanks(text);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967297" gives 1.
    // Digits stop at the first other character, so "-5x" gives -5 and "0x1F" gives 0.
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i].unicode() - u'0');
    return static_cast<int>(negative ? 0u - value : value);
}

} // namespace

ProfileFile::ProfileFile(QString path) : m_path(std::move(path)) {}

std::optional<QString> ProfileFile::Read(QStringView section, QStringView key) const
{
    ProfileText text;
    if (load(m_path, text) != LoadStatus::Loaded)
        return std::nullopt;
    const SectionRange range = findSection(text, trimBlanks(section));
    const qsizetype at = range.header < 0 ? -1 : findKey(text, range, trimBlanks(key));
    if (at < 0)
        return std::nullopt;
    return unquote(parseLine(text.lines[at].text).value);
}

QString ProfileFile::ReadString(QStringView section, QStringView key, QStringView defaultValue,
                                int bufferChars) const
{
    const std::optional<QString> value = Read(section, key);
    // Only a value from the file has been unquoted; quotes in defaultValue stay. The cut applies
    // to both.
    return cutToBuffer(value ? *value : withoutTrailingSpaces(defaultValue), bufferChars);
}

int ProfileFile::ReadInt(QStringView section, QStringView key, int defaultValue) const
{
    const std::optional<QString> value = Read(section, key);
    return value ? parseProfileInt(*value) : defaultValue;
}

QStringList ProfileFile::Keys(QStringView section) const
{
    ProfileText text;
    if (load(m_path, text) != LoadStatus::Loaded)
        return {};
    const SectionRange range = findSection(text, trimBlanks(section));
    if (range.header < 0)
        return {};
    QStringList names;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const ParsedLine parsed = parseLine(text.lines[i].text);
        // For a repeated key the first spelling wins, matching the line that findKey would return.
        if (parsed.kind == LineKind::Key && !names.contains(parsed.name, Qt::CaseInsensitive))
            names.append(parsed.name.toString());
    }
    return names;
}

bool ProfileFile::Write(QStringView section, QStringView key, QStringView value)
{
    // Names are trimmed before they are checked, because parseLine trims them too: a name written
    // with outer blanks must be found again by the same call.
    section = trimBlanks(section);
    key = trimBlanks(key);
    if (!isWritableSectionName(section) || !isWritableKeyName(key) || hasLineBreak(value))
        return false;
    const std::lock_guard lock(writeMutex());
    ProfileText text;
    // The chain stops at the first failure, so save runs only on a text that was changed
    // completely. A missing file passes on purpose and is created by save.
    return load(m_path, text) != LoadStatus::Unreadable && setValue(text, section, key, value)
           && save(m_path, text);
}

bool ProfileFile::RemoveKey(QStringView section, QStringView key)
{
    const std::lock_guard lock(writeMutex());
    ProfileText text;
    const LoadStatus status = load(m_path, text);
    // A missing file has no such key, which counts as success; an unreadable one might, so it is a
    // failure.
    if (status != LoadStatus::Loaded)
        return status == LoadStatus::Missing;
    const SectionRange range = findSection(text, trimBlanks(section));
    if (range.header < 0)
        return true;
    const QStringView name = trimBlanks(key);
    // Runs backwards because removeAt shifts the later lines down; going forward would skip the
    // line after a removed one and outrun the range's end.
    for (qsizetype i = range.end - 1; i > range.header; --i) {
        if (isKeyLine(text.lines[i], name))
            text.lines.removeAt(i);
    }
    // When no line matched, the bytes equal the original and save returns without writing.
    return save(m_path, text);
}

ProfileFile QmkSettingFile()
{
    return ProfileFile(GetModuleFolder().append(QStringView(kQmkSettingFileName)));
}

ProfileFile PropertyFile()
{
    return ProfileFile(GetModuleFolder().append(QStringView(kPropertyFileName)));
}
