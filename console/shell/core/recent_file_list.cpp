/*
 * Keeps the most recent path in front by removing any equal entry before prepending.
 */
#include "console/shell/core/recent_file_list.h"

RecentFileList::RecentFileList(const QStringList &files)
{
    // Backwards because Add prepends: stored A, B, C is added as C, B, A and reads A, B, C again.
    for (auto file = files.crbegin(); file != files.crend(); ++file)
        Add(*file);
}

void RecentFileList::Add(const QString &path)
{
    m_files.removeIf([&path](const QString &file) { return file.compare(path, Qt::CaseInsensitive) == 0; });
    m_files.prepend(path);
    if (m_files.size() > kMaxRecentFiles)
        m_files.resize(kMaxRecentFiles);
}
