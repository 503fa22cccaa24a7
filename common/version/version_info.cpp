/*
 * Walks a version block as a tree of length-prefixed blocks and gathers its numbers and texts.
 * ParseVersionInfo reads the root and its fixed part, then ForEachChild drives each deeper level,
 * asking ReadBlock to check a child against its parent's end before anything inside it is read.
 * Offsets at every level count from the start of the same byte view, so ends and alignment can be
 * compared between levels. The results collect in one VersionInfo passed down by reference;
 * ChooseStringTable works on it afterwards.
 */
#include "common/version/version_info.h"

#include <QtEndian>

#include <array>

namespace {

constexpr qsizetype kBlockHeaderSize = 6; // wLength, wValueLength, wType
constexpr quint16 kTextType = 1;
// The last field read starts at offset 36 and ends at 40, so a fixed part of this size covers
// every read in ReadFixedFileInfo.
constexpr qsizetype kFixedFileInfoSize = 52;
constexpr quint32 kFixedFileInfoSignature = 0xFEEF04BD;
constexpr qsizetype kTableKeyLength = 8;
// Tried in this order, in the form ParseTableKey returns: language high, code page low.
constexpr std::array<quint32, 3> kFallbackTranslations = {0x040904B0, 0x040904E4, 0x04090000};

// One block of the version tree: a key, a value and child blocks, each part starting on a 32-bit
// boundary. Offsets count from the start of the whole version block.
struct Block
{
    QString key;
    quint16 type = 0;
    quint16 valueLength = 0; // bytes for a binary value, characters for a text value
    qsizetype valueBegin = 0;
    // One past the block's last byte, without the padding that may follow it.
    qsizetype end = 0;
};

// Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
qsizetype Align4(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

// Does no range check: the caller must know that two bytes lie at at. The pointer need not be
// aligned for the read.
quint16 U16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 U32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// UTF-16 text from begin up to its NUL or end, never a null QString (an empty value is present);
// nullopt when allowEnd is false and no NUL comes.
std::optional<QString> ReadText(QByteArrayView bytes, qsizetype &at, qsizetype end, bool allowEnd)
{
    // The start is kept because at moves on through the text and tells the caller where it ended.
    const qsizetype begin = at;
    bool terminated = false;
    // A single odd byte before end is never read as half a character.
    for (; end - at >= 2; at += 2) {
        if (U16(bytes, at) == 0) {
            terminated = true;
            break;
        }
    }
    const qsizetype units = (at - begin) / 2;
    // Steps over the NUL, so that ReadBlock aligns the value from the byte after it.
    if (terminated)
        at += 2;
    else if (!allowEnd)
        return std::nullopt;
    // Find reports a missing name with a null QString, so an empty value has to stay distinct from
    // that.
    if (units == 0)
        return QStringLiteral("");
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype unit = 0; unit < units; ++unit)
        out[unit] = QChar(U16(bytes, begin + 2 * unit));
    return text;
}

// The block at at, which must lie wholly before limit and have a key that ends inside it.
std::optional<Block> ReadBlock(QByteArrayView bytes, qsizetype at, qsizetype limit)
{
    if (at > limit || limit - at < kBlockHeaderSize)
        return std::nullopt;
    const quint16 length = U16(bytes, at);
    // The lower bound also keeps ForEachChild moving: a length of 0 would give the same offset
    // again and never end. The upper bound rejects, for example, length 12 at offset 32 when limit
    // is 40, as only 8 bytes remain.
    if (length < kBlockHeaderSize || length > limit - at)
        return std::nullopt;
    Block block;
    block.valueLength = U16(bytes, at + 2);
    block.type = U16(bytes, at + 4);
    block.end = at + length;
    qsizetype keyEnd = at + kBlockHeaderSize;
    std::optional<QString> key = ReadText(bytes, keyEnd, block.end, false);
    if (!key)
        return std::nullopt;
    block.key = std::move(*key);
    // A block without a value may end right after its key, before the padding. With key and block
    // both ending at 30, Align4 gives 32 and the minimum brings it back to 30, so valueBegin never
    // passes end.
    block.valueBegin = std::min(Align4(keyEnd), block.end);
    return block;
}

// Calls visit for each child of parent, from childrenBegin, until one does not fit.
template <typename Visit>
void ForEachChild(QByteArrayView bytes, const Block &parent, qsizetype childrenBegin, Visit visit)
{
    // A start beyond the parent's end is allowed and visits nothing.
    qsizetype at = Align4(childrenBegin);
    while (at < parent.end) {
        const std::optional<Block> child = ReadBlock(bytes, at, parent.end);
        if (!child)
            return;
        visit(*child);
        // A child's length leaves out the padding before its sibling: a child ending at 30 is
        // followed by one at 32.
        at = Align4(child->end);
    }
}

// A text value counts 16-bit characters, so a valueLength of 5 takes 10 bytes, while a binary one
// takes 5. The result is not limited to the block's end; ForEachChild handles that case.
qsizetype ChildrenBegin(const Block &block)
{
    return block.valueBegin + (block.type == kTextType ? 2 : 1) * qsizetype(block.valueLength);
}

int HexDigit(char16_t unit)
{
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

// A table key "llllcccc": eight hexadecimal digits, any case.
std::optional<quint32> ParseTableKey(const QString &key)
{
    // Eight digits of four bits fill the 32-bit result exactly, so the shifts below lose nothing.
    if (key.size() != kTableKeyLength)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : key) {
        const int digit = HexDigit(c.unicode());
        if (digit < 0)
            return std::nullopt;
        // The first digit ends up highest: "040904B0" has given 0x0409 after four digits and
        // 0x040904B0 after eight.
        value = (value << 4) | static_cast<quint32>(digit);
    }
    return value;
}

VersionStringTable ReadTable(QByteArrayView bytes, const Block &tableBlock, quint32 translation)
{
    VersionStringTable table;
    table.translation = translation;
    ForEachChild(bytes, tableBlock, ChildrenBegin(tableBlock), [&](const Block &string) {
        // ReadText advances its offset, so it gets a copy and the const block stays as it is.
        qsizetype at = string.valueBegin;
        // With allowEnd true ReadText has no path to nullopt, which is why the result is
        // dereferenced without a test.
        table.values.append({string.key, *ReadText(bytes, at, string.end, true)});
    });
    return table;
}

void ReadStringFileInfo(QByteArrayView bytes, const Block &stringFileInfo, VersionInfo &info)
{
    ForEachChild(bytes, stringFileInfo, ChildrenBegin(stringFileInfo), [&](const Block &tableBlock) {
        if (const std::optional<quint32> translation = ParseTableKey(tableBlock.key))
            info.tables.append(ReadTable(bytes, tableBlock, *translation));
    });
}

// Each entry of Translation is a 32-bit number: language in the low 16 bits, code page in the high.
void ReadVarFileInfo(QByteArrayView bytes, const Block &varFileInfo, VersionInfo &info)
{
    ForEachChild(bytes, varFileInfo, ChildrenBegin(varFileInfo), [&](const Block &var) {
        // This leaves only the visit of one child. Once a Translation has given entries, later
        // ones are ignored; an empty one still lets a later one fill the list.
        if (!info.translations.isEmpty() || var.key.compare(u"Translation", Qt::CaseInsensitive) != 0)
            return;
        // The value's length may claim more than the block holds, so it is cut at the block's end.
        // A remainder under four bytes is dropped.
        const qsizetype valueEnd = std::min(var.end, var.valueBegin + qsizetype(var.valueLength));
        for (qsizetype at = var.valueBegin; valueEnd - at >= 4; at += 4) {
            const quint32 entry = U32(bytes, at);
            // Swaps the halves to match a table's key: 0x04B00409 becomes 0x040904B0.
            info.translations.append((entry << 16) | (entry >> 16));
        }
    });
}

// Reads at fixed offsets without a range check; ParseVersionInfo compares the value's length with
// kFixedFileInfoSize first.
std::optional<FixedFileInfo> ReadFixedFileInfo(QByteArrayView bytes, qsizetype at)
{
    if (U32(bytes, at) != kFixedFileInfoSignature)
        return std::nullopt;
    FixedFileInfo fixed;
    fixed.fileVersionMs = U32(bytes, at + 8);
    fixed.fileVersionLs = U32(bytes, at + 12);
    fixed.productVersionMs = U32(bytes, at + 16);
    fixed.productVersionLs = U32(bytes, at + 20);
    fixed.fileFlags = U32(bytes, at + 28);
    fixed.fileOs = U32(bytes, at + 32);
    fixed.fileType = U32(bytes, at + 36);
    return fixed;
}

QString VersionText(quint32 ms, quint32 ls)
{
    return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
}

} // namespace

QString FixedFileInfo::FileVersionText() const
{
    return VersionText(fileVersionMs, fileVersionLs);
}

QString FixedFileInfo::ProductVersionText() const
{
    return VersionText(productVersionMs, productVersionLs);
}

QString VersionStringTable::Find(QStringView name) const
{
    for (const auto &[key, value] : values)
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::optional<VersionInfo> ParseVersionInfo(QByteArrayView block)
{
    const std::optional<Block> root = ReadBlock(block, 0, block.size());
    // The root's key must match in case as well, unlike the keys of its children.
    if (!root || root->key != u"VS_VERSION_INFO")
        return std::nullopt;
    VersionInfo info;
    // A zero length is valid: fixed stays absent and the children are still read.
    if (root->valueLength != 0) {
        if (root->valueLength < kFixedFileInfoSize || root->valueLength > root->end - root->valueBegin)
            return std::nullopt;
        info.fixed = ReadFixedFileInfo(block, root->valueBegin);
        if (!info.fixed)
            return std::nullopt;
    }
    // The fixed part is binary whatever the block's type says.
    ForEachChild(block, *root, root->valueBegin + root->valueLength, [&](const Block &child) {
        if (child.key.compare(u"StringFileInfo", Qt::CaseInsensitive) == 0)
            ReadStringFileInfo(block, child, info);
        else if (child.key.compare(u"VarFileInfo", Qt::CaseInsensitive) == 0)
            ReadVarFileInfo(block, child, info);
    });
    return info;
}

qsizetype ChooseStringTable(const VersionInfo &info)
{
    // With two tables of the same translation, the first in the file wins.
    const auto indexOf = [&info](quint32 translation) -> qsizetype {
        for (qsizetype index = 0; index < info.tables.size(); ++index)
            if (info.tables[index].translation == translation)
                return index;
        return -1;
    };
    // Only the first translation counts; if it has no table, the later ones are not tried.
    if (!info.translations.isEmpty())
        if (const qsizetype index = indexOf(info.translations.first()); index >= 0)
            return index;
    for (const quint32 translation : kFallbackTranslations)
        if (const qsizetype index = indexOf(translation); index >= 0)
            return index;
    return info.tables.isEmpty() ? -1 : 0;
}
