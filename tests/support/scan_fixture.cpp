/*
 * Builds small PE32 images in memory and reduces recorded scan messages and the history log to
 * plain string lists. An image grows from the inside out: the texts become string blocks, these
 * are nested into a version block, the block goes behind a three-level resource tree, and the tree
 * becomes the one section after the headers. MakeProgramPe chooses the strings and leaves the
 * layout to MakeVersionedPe. Offsets are fixed constants that depend on each other, so a change to
 * one header or directory size moves what follows it.
 */
#include "tests/support/scan_fixture.h"

#include "agent/engine/scan/scan_messages.h"
#include "common/log/history_log.h"
#include "common/text/code_page.h"

#include <QFile>
#include <QtEndian>

namespace {

// Writes into existing bytes and never grows the array, so the caller must have sized it to at
// least at + sizeof(T) first.
template <typename T> void put(QByteArray &bytes, qsizetype at, T value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// The terminator is always added: "ab" gives the six bytes 61 00 62 00 00 00, and an empty text
// still gives two.
QByteArray utf16(QStringView text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes.append(2, '\0');
}

// Counts from the start of the given array, so the padding is right in the finished image only if
// that array later lands on a multiple of 4.
void padTo4(QByteArray &bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
}

// One block of a version tree: header (length, value length, type), key, padding, value, children.
QByteArray block(QStringView key, quint16 type, const QByteArray &value, quint16 valueLength,
                 const QList<QByteArray> &children = {})
{
    // The header is reserved as zeros and filled in last, because the length is known only once
    // the children are in.
    QByteArray bytes(6, '\0');
    bytes += utf16(key);
    padTo4(bytes);
    bytes += value;
    for (const QByteArray &child : children) {
        // Padding goes before a child and not after the last one, so it counts in the parent's
        // length but not in the child's. Starting a child on a multiple of 4 also keeps the
        // padding inside it valid.
        padTo4(bytes);
        bytes += child;
    }
    // The length covers header, key, padding, value and children. For "Translation" that is 6 + 24
    // = 30, padded to 32, plus a value of 4: 36. The field has 16 bits, so a whole tree must stay
    // below 65536 bytes.
    put<quint16>(bytes, 0, quint16(bytes.size()));
    put<quint16>(bytes, 2, valueLength);
    put<quint16>(bytes, 4, type);
    return bytes;
}

QByteArray versionResource(const VersionStrings &strings)
{
    QList<QByteArray> texts;
    // A text value's length counts UTF-16 units with the terminator, so "1.0" gives 4; the binary
    // values below give their length in bytes.
    for (const auto &[name, value] : strings)
        texts.append(block(name, 1, utf16(value), quint16(value.size() + 1)));
    QByteArray translation(4, '\0');
    // Language and code page must agree with the string table's key 040904B0: 1200 is 0x04B0.
    put<quint16>(translation, 0, 0x0409);
    put<quint16>(translation, 2, 1200);
    QByteArray fixed(52, '\0');
    put<quint32>(fixed, 0, 0xFEEF04BD);
    put<quint32>(fixed, 4, 0x00010000);
    return block(u"VS_VERSION_INFO", 0, fixed, quint16(fixed.size()),
                 {block(u"StringFileInfo", 1, {}, 0, {block(u"040904B0", 1, {}, 0, texts)}),
                  block(u"VarFileInfo", 1, {}, 0, {block(u"Translation", 0, translation, 4)})});
}

} // namespace

QByteArray MakeVersionedPe(const VersionStrings &strings)
{
    constexpr quint32 peHeader = 0x40;
    // The optional header follows the 4-byte signature and the 20-byte file header: 64 + 24 = 88.
    // The section table then starts at 88 + 224 = 312, and its one 40-byte entry ends at 352,
    // below rawOffset (512).
    constexpr quint32 optionalHeader = peHeader + 24;
    constexpr quint16 optionalHeaderSize = 224;
    constexpr quint32 sectionTable = optionalHeader + optionalHeaderSize;
    constexpr quint32 rawOffset = 0x200;
    constexpr quint32 sectionRva = 0x1000;
    // The resource tree: type 16 -> name 1 -> language 0x409 -> data entry -> the version block.
    constexpr quint32 typeDirectory = 24;
    // A directory with one entry takes 16 + 8 = 24 bytes, which puts the three at 0, 24 and 48.
    // The 16-byte data entry follows at 72 and the version block at 88, a multiple of 4 as its
    // inner padding requires.
    constexpr quint32 nameDirectory = 48;
    constexpr quint32 dataEntry = 72;
    constexpr quint32 data = 88;

    const QByteArray version = versionResource(strings);
    QByteArray resources(data, '\0');
    // Fills a directory that has a single entry found by number. Targets count from the start of
    // the section; the high bit says that the target is another directory and not a data entry.
    const auto directory = [&resources](quint32 at, quint32 id, quint32 target) {
        put<quint16>(resources, at + 14, 1);
        put<quint32>(resources, at + 16, id);
        put<quint32>(resources, at + 20, target);
    };
    directory(0, 16, 0x80000000u | typeDirectory);
    directory(typeDirectory, 1, 0x80000000u | nameDirectory);
    directory(nameDirectory, 0x409, dataEntry);
    // Unlike the directory targets, this is an address in the loaded image: 0x1000 + 88 = 0x1058.
    put<quint32>(resources, dataEntry, sectionRva + data);
    put<quint32>(resources, dataEntry + 4, quint32(version.size()));
    resources += version;
    // Taken before the padding, so the headers give the true size as virtual size and the padded
    // one as raw size: 700 bytes of resources give 700 and 1024.
    const quint32 virtualSize = quint32(resources.size());
    while (resources.size() % 0x200 != 0)
        resources.append('\0');

    QByteArray image(rawOffset, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    put<quint32>(image, 0x3c, peHeader);
    image.replace(peHeader, 4, QByteArray("PE\0\0", 4));
    put<quint16>(image, peHeader + 4, 0x14c);
    put<quint16>(image, peHeader + 6, 1);
    put<quint16>(image, peHeader + 20, optionalHeaderSize);
    put<quint16>(image, optionalHeader, 0x10b);
    put<quint32>(image, optionalHeader + 92, 16);
    // The resource table is entry 2 of the data directories, which start 96 bytes into the
    // optional header and take 8 bytes each.
    put<quint32>(image, optionalHeader + 96 + 2 * 8, sectionRva);
    put<quint32>(image, optionalHeader + 96 + 2 * 8 + 4, virtualSize);
    image.replace(sectionTable, 6, QByteArray(".rsrc\0", 6));
    put<quint32>(image, sectionTable + 8, virtualSize);
    put<quint32>(image, sectionTable + 12, sectionRva);
    put<quint32>(image, sectionTable + 16, quint32(resources.size()));
    put<quint32>(image, sectionTable + 20, rawOffset);
    return image + resources;
}

QByteArray MakeProgramPe(const QString &company, const QString &product, const QString &version,
                         const QString &originalFile)
{
    VersionStrings strings;
    const auto add = [&strings](const QString &name, const QString &value) {
        // Null and empty differ here: an empty text that is not null still gets an entry, with a
        // value length of 1 for its terminator.
        if (!value.isNull())
            strings.append({name, value});
    };
    add(QStringLiteral("CompanyName"), company);
    add(QStringLiteral("ProductName"), product);
    add(QStringLiteral("ProductVersion"), version);
    add(QStringLiteral("OriginalFilename"), originalFile);
    return MakeVersionedPe(strings);
}

QStringList SpelledRun(const QList<RecordedMessage> &messages, QString (*spell)(const RecordedMessage &))
{
    QStringList spelled;
    for (const RecordedMessage &message : messages) {
        if (message.message != kMsgProgress || message.param != 0)
            spelled.append(spell(message));
    }
    return spelled;
}

QStringList FindingRows(const QList<RecordedMessage> &messages)
{
    QStringList rows;
    for (const RecordedMessage &message : messages) {
        if (message.message == kMsgFinding)
            rows.append(message.RowText());
    }
    return rows;
}

QStringList HistoryLogTexts()
{
    QFile file(HistoryLogPath());
    // A log that cannot be opened gives the same empty list as one without records.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList records;
    // Cuts a line after its first TAB and keeps later ones: "time, TAB, a, TAB, b" leaves "a, TAB,
    // b". A line without a TAB still counts as a record, with an empty text.
    for (const QString &line : FromUtf16Le(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        records.append(line.section(QLatin1Char('\t'), 1).remove(QChar(0xFEFF)));
    return records;
}
