#include "agent/engine/system/wine_registry_file.h"

#include "agent/engine/system/registry_path.h"
#include "common/platform/debug_log.h"
#include "common/platform/regular_file.h"
#include "common/text/code_page.h"
#include "common/text/nul_text.h"

#include <QStringDecoder>

#include <optional>

namespace {

enum class FileFormat { Wine, Export5, Export4 };

struct DecodedFile
{
    FileFormat format;
    QStringList lines;
};

QString decodeText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xff\xfe"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xef\xbb\xbf"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("REGEDIT4"))
        return FromCp949(bytes);
    return QString::fromUtf8(bytes);
}

std::optional<FileFormat> headerFormat(const QString &line)
{
    if (line.startsWith(QLatin1String("WINE REGISTRY Version ")))
        return FileFormat::Wine;
    if (line == QLatin1String("Windows Registry Editor Version 5.00"))
        return FileFormat::Export5;
    if (line == QLatin1String("REGEDIT4"))
        return FileFormat::Export4;
    return std::nullopt;
}

std::optional<DecodedFile> decodeFile(QByteArrayView bytes)
{
    QStringList lines = decodeText(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    for (const QString &line : std::as_const(lines)) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<FileFormat> format = headerFormat(line.trimmed());
        if (!format)
            return std::nullopt;
        return DecodedFile{*format, lines};
    }
    return std::nullopt;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The C-style escape that follows a backslash in Wine's files; at is past the backslash.
QChar wineEscape(QStringView line, qsizetype &at)
{
    const QChar e = line[at++];
    switch (e.unicode()) {
    case 'a':
        return QChar(0x07);
    case 'b':
        return QChar(0x08);
    case 'e':
        return QChar(0x1b);
    case 'f':
        return QChar(0x0c);
    case 'n':
        return QChar(0x0a);
    case 'r':
        return QChar(0x0d);
    case 't':
        return QChar(0x09);
    case 'v':
        return QChar(0x0b);
    case 'x': {
        char16_t value = 0;
        int digits = 0;
        for (; digits < 4 && at < line.size() && hexDigit(line[at]) >= 0; ++digits)
            value = static_cast<char16_t>(value * 16 + hexDigit(line[at++]));
        return digits ? QChar(value) : e;
    }
    default:
        break;
    }
    if (e.unicode() >= '0' && e.unicode() <= '7') {
        char16_t value = static_cast<char16_t>(e.unicode() - '0');
        for (int digits = 1;
             digits < 3 && at < line.size() && line[at] >= QLatin1Char('0') && line[at] <= QLatin1Char('7');
             ++digits)
            value = static_cast<char16_t>(value * 8 + (line[at++].unicode() - '0'));
        return QChar(value);
    }
    return e;
}

// The escaped text from line[at] up to the unescaped end character; at moves past that end.
// nullopt when the end character is missing. regedit exports escape only "\\" and "\"".
std::optional<QString> readEscaped(QStringView line, qsizetype &at, QChar end, FileFormat format)
{
    QString text;
    while (at < line.size()) {
        const QChar c = line[at++];
        if (c == end)
            return text;
        if (c != QLatin1Char('\\') || at >= line.size()) {
            text.append(c);
        } else if (format == FileFormat::Wine) {
            text.append(wineEscape(line, at));
        } else {
            const QChar e = line[at++];
            if (e != QLatin1Char('\\') && e != QLatin1Char('"'))
                text.append(c);
            text.append(e);
        }
    }
    return std::nullopt;
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

std::optional<quint32> parseHexNumber(QStringView text)
{
    bool ok = false;
    const quint32 number = text.toUInt(&ok, 16);
    if (!ok || text.isEmpty() || text.size() > 8)
        return std::nullopt;
    return number;
}

std::optional<QByteArray> parseHexBytes(QStringView text)
{
    QByteArray bytes;
    const QList<QStringView> items = text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStringView item = items[i].trimmed();
        if (item.isEmpty() && i == items.size() - 1)
            break;
        const std::optional<quint32> byte = parseHexNumber(item);
        if (!byte || item.size() > 2)
            return std::nullopt;
        bytes.append(static_cast<char>(*byte));
    }
    return bytes;
}

// Strings that REGEDIT4 stores as hex are bytes of code page 949; everywhere else UTF-16LE.
RegistryValue hexValue(quint32 type, const QByteArray &bytes, FileFormat format)
{
    if (format != FileFormat::Export4
        || (type != kRegString && type != kRegExpandString && type != kRegMultiString))
        return {type, bytes};
    const QString text = FromCp949(bytes);
    if (type == kRegMultiString)
        return RegistryValue::FromMultiString(SplitNulList(text));
    return RegistryValue::FromString(UpToFirstNul(text), type);
}

// Reads a whole file into one hive.
class RegistryFileParser
{
public:
    RegistryFileParser(DecodedFile file, RegistryRoot root, RegistryTree &tree)
        : m_file(std::move(file)), m_root(root), m_tree(tree)
    {
    }

    RegistryFileResult Parse()
    {
        m_result.loaded = true;
        bool header = true;
        for (m_index = 0; m_index < m_file.lines.size(); ++m_index) {
            const QString line = m_file.lines[m_index].trimmed();
            if (line.isEmpty())
                continue;
            if (header) {
                header = false;
                continue;
            }
            parseLine(line);
        }
        return m_result;
    }

private:
    enum class Section { None, Skipped, Key };

    void damaged(const QString &line)
    {
        ++m_result.damagedLines;
        DebugLog(QStringLiteral("registry file: damaged line %1: %2\n").arg(m_index + 1).arg(line.left(200)));
    }

    void parseLine(const QString &line)
    {
        const QChar first = line[0];
        if (first == QLatin1Char(';'))
            parseComment(line);
        else if (first == QLatin1Char('#'))
            parseOption(line);
        else if (first == QLatin1Char('['))
            parseKeyLine(line);
        else if (first == QLatin1Char('"') || first == QLatin1Char('@'))
            parseValueLine(line);
        else
            damaged(line);
    }

    void parseComment(const QString &line)
    {
        static const QLatin1String relativeTo(";; All keys relative to ");
        if (m_file.format == FileFormat::Wine && line.startsWith(relativeTo))
            m_result.relativeTo =
                line.mid(relativeTo.size()).trimmed().replace(QLatin1String("\\\\"), QLatin1String("\\"));
    }

    void parseOption(const QString &line)
    {
        if (m_file.format == FileFormat::Wine && m_section == Section::Key && line == QLatin1String("#link"))
            m_key->SetLink(true);
    }

    void parseKeyLine(const QString &line)
    {
        m_section = Section::None;
        std::optional<QString> path;
        if (m_file.format == FileFormat::Wine) {
            qsizetype at = 1;
            path = readEscaped(line, at, QLatin1Char(']'), m_file.format);
        } else if (const qsizetype end = line.lastIndexOf(QLatin1Char(']')); end > 0) {
            path = line.mid(1, end - 1);
        }
        if (!path) {
            damaged(line);
            return;
        }
        std::optional<QStringList> components =
            m_file.format == FileFormat::Wine ? SplitKeyPath(*path) : hivePath(*path);
        if (!components) {
            m_section = Section::Skipped;
            return;
        }
        m_key = &m_tree.CreateKey(*components);
        m_section = Section::Key;
    }

    // An export's key path without its hive; nullopt for a deletion or a key of another hive.
    std::optional<QStringList> hivePath(const QString &path) const
    {
        if (path.startsWith(QLatin1Char('-')))
            return std::nullopt;
        QStringList components = SplitKeyPath(path);
        if (components.isEmpty())
            return std::nullopt;
        const QString hive = components.takeFirst().toUpper();
        if (hive == QLatin1String("HKEY_CLASSES_ROOT") || hive == QLatin1String("HKCR")) {
            if (m_root != RegistryRoot::LocalMachine)
                return std::nullopt;
            return QStringList{QStringLiteral("Software"), QStringLiteral("Classes")} + components;
        }
        return ParseHiveName(hive) == m_root ? std::optional(components) : std::nullopt;
    }

    void parseValueLine(const QString &line)
    {
        if (m_section == Section::Skipped)
            return;
        qsizetype at = 1;
        std::optional<QString> name = QString();
        if (line[0] == QLatin1Char('"'))
            name = readEscaped(line, at, QLatin1Char('"'), m_file.format);
        while (name && at < line.size() && line[at].isSpace())
            ++at;
        if (!name || at >= line.size() || line[at] != QLatin1Char('=') || m_section != Section::Key) {
            damaged(line);
            return;
        }
        const QString data = line.mid(at + 1).trimmed();
        if (data == QLatin1String("-"))
            return;
        const std::optional<RegistryValue> value = parseData(data);
        if (!value) {
            damaged(line);
            return;
        }
        m_key->SetValue(*name, *value);
    }

    std::optional<RegistryValue> parseData(const QString &data)
    {
        if (data.startsWith(QLatin1Char('"')))
            return parseString(data, 1, kRegString);
        if (data.startsWith(QLatin1String("str(")))
            return parseTypedString(data);
        if (data.startsWith(QLatin1String("dword:"))) {
            const std::optional<quint32> number = parseHexNumber(QStringView(data).sliced(6).trimmed());
            return number ? std::optional(RegistryValue::FromDword(*number)) : std::nullopt;
        }
        if (data.startsWith(QLatin1String("hex")))
            return parseHex(data);
        return std::nullopt;
    }

    std::optional<RegistryValue> parseString(const QString &data, qsizetype at, quint32 type) const
    {
        const std::optional<QString> text = readEscaped(data, at, QLatin1Char('"'), m_file.format);
        if (!text || !isBlank(QStringView(data).sliced(at)))
            return std::nullopt;
        if (type == kRegMultiString)
            return RegistryValue::FromMultiString(SplitNulList(*text));
        return RegistryValue::FromString(*text, type);
    }

    // Wine's str(N):"..." with N the value type in hex.
    std::optional<RegistryValue> parseTypedString(const QString &data) const
    {
        const qsizetype close = data.indexOf(QLatin1String("):\""));
        if (close < 0)
            return std::nullopt;
        const std::optional<quint32> type = parseHexNumber(QStringView(data).sliced(4, close - 4));
        if (!type)
            return std::nullopt;
        return parseString(data, close + 3, *type);
    }

    // hex:... (REG_BINARY) or hex(N):..., continued on the next lines while a line ends in "\".
    std::optional<RegistryValue> parseHex(const QString &data)
    {
        quint32 type = kRegBinary;
        qsizetype at = 3;
        if (data.size() > 3 && data[3] == QLatin1Char('(')) {
            const qsizetype close = data.indexOf(QLatin1Char(')'), 4);
            const std::optional<quint32> number =
                close < 0 ? std::nullopt : parseHexNumber(QStringView(data).sliced(4, close - 4));
            if (!number)
                return std::nullopt;
            type = *number;
            at = close + 1;
        }
        if (at >= data.size() || data[at] != QLatin1Char(':'))
            return std::nullopt;
        QString items = data.mid(at + 1).trimmed();
        while (items.endsWith(QLatin1Char('\\')) && m_index + 1 < m_file.lines.size()) {
            items.chop(1);
            items += m_file.lines[++m_index].trimmed();
        }
        const std::optional<QByteArray> bytes = parseHexBytes(items);
        if (!bytes)
            return std::nullopt;
        return hexValue(type, *bytes, m_file.format);
    }

    DecodedFile m_file;
    RegistryRoot m_root;
    RegistryTree &m_tree;
    RegistryFileResult m_result;
    qsizetype m_index = 0;
    Section m_section = Section::None;
    RegistryTreeKey *m_key = nullptr;
};

} // namespace

RegistryFileResult ParseRegistryFile(QByteArrayView bytes, RegistryRoot root, RegistryTree &tree)
{
    std::optional<DecodedFile> file = decodeFile(bytes);
    if (!file) {
        RegistryFileResult result;
        result.error = QStringLiteral("레지스트리 파일 형식이 아닙니다.");
        return result;
    }
    return RegistryFileParser(std::move(*file), root, tree).Parse();
}

RegistryFileResult ReadRegistryFile(const QString &path, RegistryRoot root, RegistryTree &tree)
{
    QString reason;
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxRegistryFileSize, &reason);
    if (!bytes) {
        RegistryFileResult result;
        result.error = QStringLiteral("레지스트리 파일을 읽을 수 없습니다: %1 (%2)").arg(path, reason);
        return result;
    }
    RegistryFileResult result = ParseRegistryFile(*bytes, root, tree);
    if (!result.loaded)
        result.error = QStringLiteral("레지스트리 파일 형식이 아닙니다: %1").arg(path);
    return result;
}
