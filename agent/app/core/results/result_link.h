#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class TargetSystem;

// What a double click on a result row opens. On 저작권사 the row's link, only when it is one http or
// https address; anywhere else the row's folder (파일경로), only when it is an existing folder of the
// inspected system, and otherwise the message that it does not exist.
struct ResultLinkAction
{
    enum Kind { Nothing, OpenUrl, OpenFolder, ShowMessage };

    Kind kind = Nothing;
    QUrl url;        // OpenUrl
    QString folder;  // OpenFolder: the host folder
    QString message; // ShowMessage
};

// The host path of a Windows path when it names an existing folder of the inspected system.
using ExistingFolderLookup = std::function<std::optional<QString>(const QString &windowsPath)>;

inline const QString kFolderMissingSuffix = QStringLiteral(" 가 존재하지 않습니다.");

// The address a link cell stands for: an absolute http or https URL with a host, given as one
// address (no blank or control character anywhere, at most 2048 characters); empty otherwise.
std::optional<QUrl> WebLinkUrl(const QString &link);

// Decides the action of a double click on column of a row with the given link, folder (column 9)
// and executable name (column 8).
ResultLinkAction DecideResultLink(int column, const QString &link, const QString &folder,
                                  const QString &exeFile, const ExistingFolderLookup &existingFolder);

// The lookup of existing folders on system (which must outlive it).
ExistingFolderLookup ExistingFolderOn(const TargetSystem &system);
