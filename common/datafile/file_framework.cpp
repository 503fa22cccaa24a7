#include "common/datafile/file_framework.h"

#include "common/datafile/data_file_key.h"
#include "common/datafile/scramble.h"
#include "common/platform/atomic_write.h"
#include "common/platform/debug_log.h"
#include "common/platform/file_system.h"
#include "common/platform/regular_file.h"
#include "common/table/cell_pool.h"
#include "common/text/code_page.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A longer reason of a failed open is cut in its trace.
constexpr qsizetype kMaxTracedReasonLength = 1024;
// Serialize encodes the text in parts of about this many UTF-16 units.
constexpr qsizetype kEncodedTextPart = qsizetype(1) << 16;
// A saved file is reversed in place in chunks of this many bytes from each end.
constexpr qint64 kReversedChunk = qint64(1) << 20;
// Code page 949 takes one or two bytes for a UTF-16 unit.
constexpr qsizetype kMaxBytesPerUnit = 2;

const QString kTab = QStringLiteral("\t");
const QString kLineEnd = QStringLiteral("\r\n");

QString startMarker(const CTable &table)
{
    return table.GetName() + QStringLiteral("_START");
}

QString endMarker(const CTable &table)
{
    return table.GetName() + QStringLiteral("_END");
}

// The length in UTF-16 units of the text that Serialize writes for sections.
qsizetype textLength(const std::vector<CTable *> &sections)
{
    qsizetype length = 0;
    for (const CTable *table : sections) {
        length += startMarker(*table).size() + endMarker(*table).size() + 2 * kLineEnd.size();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            const QStringList &cells = *table->GetRow(row);
            for (const QString &cell : cells)
                length += cell.size() + 1; // the cell and the TAB or line end after it
            length += kLineEnd.size() - (cells.isEmpty() ? 0 : 1);
        }
    }
    return length;
}

// Reverses the first length bytes of file, a chunk from each end at a time.
bool reverseInPlace(const TemporaryFileAccess &file, qint64 length)
{
    qint64 low = 0;
    qint64 high = length;
    QByteArray front;
    QByteArray back;
    while (high - low > 1) {
        const qint64 size = std::min(kReversedChunk, (high - low) / 2);
        front.resize(static_cast<qsizetype>(size));
        back.resize(static_cast<qsizetype>(size));
        if (!file.read(low, front) || !file.read(high - size, back))
            return false;
        std::reverse(front.begin(), front.end());
        std::reverse(back.begin(), back.end());
        if (!file.write(low, back) || !file.write(high - size, front))
            return false;
        low += size;
        high -= size;
    }
    return true;
}

} // namespace

CTable *CFileFramework::GetTable(const QString &name) const
{
    for (CTable *table : Sections()) {
        if (table->GetName() == name)
            return table;
    }
    return nullptr;
}

bool CFileFramework::Open(const QString &path, bool fullPath, Access access)
{
    QString resolved;
    if (!resolvePath(path, fullPath, resolved))
        return false;
    QStringList lines;
    if (!loadLines(resolved, lines) || !findMarkers(lines))
        return false;
    insertRows(lines);
    m_path = QFileInfo(resolved).absoluteFilePath();
    m_access = access;
    m_error.clear();
    OnLoaded();
    return true;
}

bool CFileFramework::Save()
{
    if (m_path.isEmpty())
        return Fail(KindWord() + QStringLiteral(" SAVE FAIL : the file was never opened or saved"));
    if (IsReadOnly())
        return Fail(KindWord() + QStringLiteral(" SAVE FAIL : opened read-only : ") + m_path);
    if (!saveScrambled(m_path, QStringLiteral(" SAVE FAIL : "), false))
        return false;
    m_error.clear();
    return true;
}

bool CFileFramework::SaveAs(const QString &path, bool fullPath)
{
    if (!fullPath && !CreateFolder(DefaultFolder()))
        return Fail(QStringLiteral("DIRECTORY CREATE FAIL : ") + DefaultFolder());
    QString resolved;
    if (!resolvePath(path, fullPath, resolved)
        || !saveScrambled(resolved, QStringLiteral(" CREATE FAIL : "), ChecksBeforeCreate()))
        return false;
    m_path = QFileInfo(resolved).absoluteFilePath();
    m_access = Access::ReadWrite;
    m_error.clear();
    return true;
}

bool CFileFramework::ResetTable(const QString &, bool)
{
    return false;
}

// The bytes get the most room they can take at once, so they are never copied as they grow (a copy
// would hold them twice); room that is never written takes no memory.
QByteArray CFileFramework::Serialize() const
{
    QByteArray bytes;
    bytes.reserve(kMaxBytesPerUnit * textLength(Sections()));
    forEachEncodedPart([&bytes](QByteArray &part) {
        bytes += part;
        return true;
    });
    return bytes;
}

// The text is encoded in parts so that a large file is never held as one UTF-16 text; code page 949
// has no shift state, so the parts' bytes are those of the whole text.
bool CFileFramework::forEachEncodedPart(const std::function<bool(QByteArray &part)> &take) const
{
    QString text;
    const auto encode = [&take, &text] {
        QByteArray part = ToCp949(text);
        text.resize(0);
        return take(part);
    };
    for (const CTable *table : Sections()) {
        text += startMarker(*table) + kLineEnd;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            text += table->GetRowText(row) + kLineEnd;
            if (text.size() >= kEncodedTextPart && !encode())
                return false;
        }
        text += endMarker(*table) + kLineEnd;
    }
    return encode();
}

void CFileFramework::OnRowInserted(CTable &, int) {}

QString CFileFramework::LineToParse(const CTable &, const QString &line) const
{
    return line;
}

QString CFileFramework::InsertFailTrace(const CTable &table, const QString &line) const
{
    return KindWord() + QLatin1Char(' ') + table.GetName().mid(1) + QStringLiteral(" INSERT FAIL : ") + line;
}

bool CFileFramework::ChecksBeforeCreate() const
{
    return false;
}

bool CFileFramework::CheckBeforeCreate(const QByteArray &)
{
    return true;
}

void CFileFramework::OnLoaded() {}

bool CFileFramework::Fail(const QString &text)
{
    m_error = text;
    m_systemError = 0;
    DebugLog(text + QLatin1Char('\n'));
    return false;
}

bool CFileFramework::resolvePath(const QString &path, bool fullPath, QString &resolved)
{
    if (fullPath) {
        resolved = path;
        return true;
    }
    if (!IsPlainFileName(path))
        return Fail(KindWord() + QStringLiteral(" FILE NAME REFUSED : ") + path);
    resolved = DefaultFolder() + path;
    return true;
}

bool CFileFramework::loadLines(const QString &path, QStringList &lines)
{
    QByteArray key;
    if (!currentKey(key))
        return false;
    QString reason;
    const std::optional<QByteArray> content = ReadRegularFile(path, kMaxDataFileSize, &reason);
    if (!content)
        return Fail(KindWord() + QStringLiteral(" FILE OPEN FAIL : ") + reason.left(kMaxTracedReasonLength));
    std::optional<QStringList> text = ReadScrambledFile(*content, key);
    if (!text)
        return Fail(KindWord() + QStringLiteral(" DECRYPT FAIL"));
    lines = std::move(*text);
    for (QString &line : lines)
        line.remove(QLatin1Char('\r'));
    return true;
}

bool CFileFramework::findMarkers(const QStringList &lines)
{
    const std::vector<CTable *> sections = Sections();
    std::vector<QString> startMarkers;
    std::vector<QString> endMarkers;
    for (const CTable *table : sections) {
        startMarkers.push_back(startMarker(*table));
        endMarkers.push_back(endMarker(*table));
    }
    std::vector<int> starts(sections.size(), -1);
    std::vector<int> ends(sections.size(), -1);
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        const auto start = std::find(startMarkers.cbegin(), startMarkers.cend(), line);
        if (start != startMarkers.cend()) {
            starts[static_cast<size_t>(start - startMarkers.cbegin())] = index;
            continue;
        }
        const auto end = std::find(endMarkers.cbegin(), endMarkers.cend(), line);
        if (end != endMarkers.cend())
            ends[static_cast<size_t>(end - endMarkers.cbegin())] = index;
    }
    for (size_t s = 0; s < sections.size(); ++s) {
        if (starts[s] < 0 || ends[s] < 0 || starts[s] >= ends[s])
            return Fail(KindWord() + QStringLiteral(" DAMAGED"));
    }
    for (size_t s = 0; s < sections.size(); ++s)
        sections[s]->SetMarkerLines(starts[s], ends[s]);
    return true;
}

void CFileFramework::insertRows(const QStringList &lines)
{
    for (CTable *table : Sections()) {
        for (int index = table->GetStartLine() + 1; index < table->GetEndLine(); ++index) {
            const QString &line = lines.at(index);
            const QString parsed = LineToParse(*table, line);
            const int row = m_cellPool ? table->AddRow(m_cellPool->InternPieces(parsed, kTab))
                                       : table->InsertRow(parsed, kTab);
            if (row < 0)
                DebugLog(InsertFailTrace(*table, line) + QLatin1Char('\n'));
            else
                OnRowInserted(*table, row);
        }
    }
}

bool CFileFramework::currentKey(QByteArray &key)
{
    std::optional<QByteArray> current = CurrentDataFileKey();
    if (!current)
        return Fail(KindWord() + QStringLiteral(" DATA FILE KEY MISSING OR INVALID"));
    key = std::move(*current);
    return true;
}

bool CFileFramework::saveScrambled(const QString &path, const QString &failWord, bool checked)
{
    QByteArray key;
    if (!currentKey(key))
        return false;
    if (!checked)
        return writeInParts(path, key, failWord);
    QByteArray bytes = Serialize();
    ScrambleBytes(bytes, key);
    return CheckBeforeCreate(bytes) && writeWhole(path, bytes, failWord);
}

bool CFileFramework::writeWhole(const QString &path, const QByteArray &bytes, const QString &failWord)
{
    WriteFailure failure;
    return WriteFileAtomically(path, bytes, failure) || failedWrite(failWord, failure);
}

// The parts are XORed and written in order, then the file is reversed in place: the bytes of
// ScrambleBytes on the whole text, never held whole.
bool CFileFramework::writeInParts(const QString &path, const QByteArray &key, const QString &failWord)
{
    const auto fill = [this, &key](const TemporaryFileAccess &file) {
        qint64 length = 0;
        return forEachEncodedPart([&file, &key, &length](QByteArray &part) {
                   XorWithKeyAt(part, length, key);
                   const qint64 offset = length;
                   length += part.size();
                   return file.write(offset, part);
               })
               && reverseInPlace(file, length);
    };
    WriteFailure failure;
    return WriteFileAtomically(path, fill, failure) || failedWrite(failWord, failure);
}

bool CFileFramework::failedWrite(const QString &failWord, const WriteFailure &failure)
{
    Fail(KindWord() + failWord + failure.text.left(1024));
    m_systemError = failure.systemError;
    return false;
}
