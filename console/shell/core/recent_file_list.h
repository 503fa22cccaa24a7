#pragma once

#include <QStringList>

// The recent-file list of the console's menu: at most kMaxRecentFiles paths, the most recent
// first, each path once without regard to letter case. The console keeps it in its QSettings.
class RecentFileList
{
public:
    static constexpr int kMaxRecentFiles = 4;

    // files: as stored; cut to the rule above.
    explicit RecentFileList(const QStringList &files = {});

    // Puts path first; an entry equal to it without regard to case goes, and the oldest beyond
    // kMaxRecentFiles.
    void Add(const QString &path);
    const QStringList &Files() const { return m_files; }

private:
    QStringList m_files;
};
