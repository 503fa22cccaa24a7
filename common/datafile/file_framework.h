#pragma once

#include "common/table/table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CellPool;
struct WriteFailure;

// CFileFramework::Open refuses a larger file, as it refuses anything but a regular file.
inline constexpr qint64 kMaxDataFileSize = qint64(512) * 1024 * 1024;

// One data file held as a fixed set of tables, one per section, read and written in the common
// scrambled text format:
//
//   for each section in the class's order: "<name>_START" CR LF, one line per row (cells joined by
//   TAB), "<name>_END" CR LF; the text in code page 949, scrambled as a whole with the data-file key.
//
// A derived class gives its sections (created with their fixed columns), its kind word for traces,
// its default folder and what it does beyond the pattern. Failures return false, are traced with
// DebugLog and leave their text in ErrorString(); nothing throws. Saves replace the file atomically:
// a failed save leaves the previous file whole. Used by one thread at a time.
class CFileFramework
{
public:
    enum class Access {
        ReadWrite, // Save writes back to the path opened
        ReadOnly,  // loaded to be read only (merges, views): Save is refused
    };

    virtual ~CFileFramework() = default;
    CFileFramework(const CFileFramework &) = delete;
    CFileFramework &operator=(const CFileFramework &) = delete;

    // The section table named exactly name; null when the class has none. Owned by this object.
    virtual CTable *GetTable(const QString &name) const;

    // Loads the file into the (empty) tables. Without fullPath, path is a plain file name in the
    // class's default folder. A damaged file (missing or misordered markers) is refused whole;
    // a row its table refuses is skipped with a trace; a pipe, a device or a file larger than
    // kMaxDataFileSize is refused with its reason. Call once per object.
    virtual bool Open(const QString &path, bool fullPath, Access access = Access::ReadWrite);
    // Writes the tables back to the current path; fails when never opened or saved, or read-only.
    virtual bool Save();
    // Writes the tables to path (a plain name in the default folder, created when missing, unless
    // fullPath); on success path becomes the current path and the object is writable.
    virtual bool SaveAs(const QString &path, bool fullPath);
    // Replaces a section by an empty one; the base has no such sections and returns false.
    virtual bool ResetTable(const QString &name, bool deleteOld);

    QString GetPath() const { return m_path; }
    bool IsReadOnly() const { return m_access == Access::ReadOnly; }
    // The last failure, as traced (without the line end); empty after a success.
    QString ErrorString() const { return m_error; }
    // The system's error number (ENOSPC, EACCES, ...) of the last failure when it was a failed
    // write, else 0.
    int LastSystemError() const { return m_systemError; }

    // The sections' text in code page 949, before scrambling.
    QByteArray Serialize() const;

    // Rows that Open loads take their cells from pool (used only while Open runs), so that the cells
    // a merge copies are shared texts and a load allocates no text the pool holds; nullptr (the
    // default) gives each cell its own text.
    void SetCellPool(CellPool *pool) { m_cellPool = pool; }

protected:
    CFileFramework() = default;

    // The sections in file order; owned by the derived class.
    virtual std::vector<CTable *> Sections() const = 0;
    // The word that begins every trace of this class ("IPT", "CHECKLIST", ...).
    virtual QString KindWord() const = 0;
    // The folder of a path given without fullPath, with a trailing "/".
    virtual QString DefaultFolder() const = 0;

    // The text a table parses for one stored line; by default the line itself. A class whose
    // older files hold shorter rows completes them here.
    virtual QString LineToParse(const CTable &table, const QString &line) const;
    // Called after each row a table accepts while loading (the checklists build their indexes).
    virtual void OnRowInserted(CTable &table, int row);
    // The trace of a row that table refused; by default "<KIND> <SECTION> INSERT FAIL : <line>".
    virtual QString InsertFailTrace(const CTable &table, const QString &line) const;
    // True when SaveAs is to hold the whole scrambled bytes and give them to CheckBeforeCreate;
    // otherwise (the default) saves write them a part at a time and never hold them whole.
    virtual bool ChecksBeforeCreate() const;
    // A last check of the scrambled bytes before SaveAs creates the file, when ChecksBeforeCreate;
    // false stops the save.
    virtual bool CheckBeforeCreate(const QByteArray &scrambled);
    // Called once a load has succeeded.
    virtual void OnLoaded();

    // Traces text (plus a line end) and keeps it as ErrorString(); returns false for convenience.
    bool Fail(const QString &text);

private:
    bool resolvePath(const QString &path, bool fullPath, QString &resolved);
    // The file's lines, every CR removed.
    bool loadLines(const QString &path, QStringList &lines);
    bool findMarkers(const QStringList &lines);
    void insertRows(const QStringList &lines);
    // Calls take with the bytes of Serialize in parts that end at a line's end, in order, until it
    // returns false; false when it did.
    bool forEachEncodedPart(const std::function<bool(QByteArray &part)> &take) const;
    bool currentKey(QByteArray &key);
    // Scrambles the tables to path; checked gives the whole bytes to CheckBeforeCreate first.
    bool saveScrambled(const QString &path, const QString &failWord, bool checked);
    bool writeWhole(const QString &path, const QByteArray &bytes, const QString &failWord);
    bool writeInParts(const QString &path, const QByteArray &key, const QString &failWord);
    bool failedWrite(const QString &failWord, const WriteFailure &failure);

    QString m_path;
    QString m_error;
    int m_systemError = 0;
    Access m_access = Access::ReadWrite;
    CellPool *m_cellPool = nullptr;
};
