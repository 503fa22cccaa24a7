/*
 * Moves chosen files into a folder, one by one, and records what became of each. A file ends in
 * failures, skipped or paths; one in paths is also in sourcesLeft when its original could not be
 * removed. The bytes go to a temporary file that gets the final name only once complete, and the
 * original is removed last, so a failed copy leaves it in place. One file's failure does not stop
 * the others.
 */
#include "console/documents/core/inspection_import.h"

#include "common/platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

constexpr qint64 kCopyChunkBytes = qint64(64) * 1024;
// QTemporaryFile replaces the X characters to make a unique name.
const QString kTemporaryNameFormat = QStringLiteral(".%1.XXXXXX");
// The reasons are shown to the user after the file's name.
const QString kNoFolder = QStringLiteral("IPT 폴더를 만들 수 없습니다. ");
// Complete by itself, while the reasons ending in a space are followed by an error text or the
// folder's path.
const QString kNotPlainName = QStringLiteral("사용할 수 없는 파일 이름입니다.");
const QString kCannotRead = QStringLiteral("파일을 읽을 수 없습니다. ");
const QString kCannotWrite = QStringLiteral("IPT 폴더에 쓸 수 없습니다. ");
const QString kNameTaken = QStringLiteral("복사하는 동안 같은 이름의 파일이 생겼습니다.");

// Copies the bytes of source to target; false, with reason set, on the first error.
bool copyBytes(QFile &source, QFile &target, QString &reason)
{
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kCopyChunkBytes);
        // An empty chunk alone is no error; only the file's error state tells a failed read.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            reason = kCannotRead + source.errorString();
            return false;
        }
        if (target.write(chunk) != chunk.size()) {
            reason = kCannotWrite + target.errorString();
            return false;
        }
    }
    // Writes are buffered, so an error such as a full disk may show only here. It must be known
    // before the file takes its final name.
    if (!target.flush()) {
        reason = kCannotWrite + target.errorString();
        return false;
    }
    return true;
}

// Copies sourcePath to target through a temporary file beside target, which takes target's name
// only when no file holds it. False, with reason set and no file left behind, on failure.
bool copyIntoFolder(const QString &sourcePath, const QString &target, QString &reason)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        reason = kCannotRead + source.errorString();
        return false;
    }
    const QFileInfo targetInfo(target);
    // Being in the target's own folder keeps the rename within one volume.
    QTemporaryFile copy(targetInfo.dir().filePath(kTemporaryNameFormat.arg(targetInfo.fileName())));
    if (!copy.open()) {
        reason = kCannotWrite + copy.errorString();
        return false;
    }
    if (!copyBytes(source, copy, reason))
        return false;
    if (!copy.rename(target)) {
        // importOne found the name free, so a target that exists now appeared during the copy.
        reason = QFileInfo::exists(target) ? kNameTaken : kCannotWrite + copy.errorString();
        return false;
    }
    // Without this the destructor would delete the file under its new name. The earlier returns
    // rely on that removal to clear the temporary file.
    copy.setAutoRemove(false);
    return true;
}

void importOne(const QString &chosen, const QDir &folder, InspectionImport &import)
{
    const QString name = QFileInfo(chosen).fileName();
    const QString target = folder.filePath(name);
    if (!IsPlainFileName(name) || !IsInsideFolder(folder.path(), target)) {
        import.failures.push_back({chosen, kNotPlainName});
        return;
    }
    // An existing file is never replaced. This also covers two chosen files with the same name:
    // the second is skipped and its original stays.
    if (QFileInfo::exists(target)) {
        import.skipped << chosen;
        return;
    }
    QString reason;
    if (!copyIntoFolder(chosen, target, reason)) {
        import.failures.push_back({chosen, reason});
        return;
    }
    import.paths << target;
    // copyIntoFolder has closed the source by now, which Windows generally needs before a removal.
    // If it fails, the import still counts as done.
    if (!QFile::remove(chosen))
        import.sourcesLeft << chosen;
}

} // namespace

QStringList InspectionImport::Names() const
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

InspectionImport ImportInspectionFiles(const QStringList &chosenPaths, const QString &iptFolder)
{
    InspectionImport import;
    // Without the folder no copy is tried, and each chosen file gets its own failure entry.
    const bool folderReady = CreateFolder(iptFolder);
    const QDir folder(iptFolder);
    for (const QString &chosen : chosenPaths) {
        if (folderReady)
            importOne(chosen, folder, import);
        else
            import.failures.push_back({chosen, kNoFolder + iptFolder});
    }
    return import;
}
