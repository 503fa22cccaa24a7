#include "agent/app/core/results/result_link.h"

#include "agent/engine/system/target_system.h"
#include "common/results/result_row.h"

#include <algorithm>

namespace {

constexpr qsizetype kMaxUrlLength = 2048;

bool isOneWord(const QString &text)
{
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

QString fullPath(const QString &folder, const QString &exeFile)
{
    if (exeFile.isEmpty() || exeFile == u"-")
        return folder;
    return folder + u'\\' + exeFile;
}

} // namespace

std::optional<QUrl> WebLinkUrl(const QString &link)
{
    if (link.isEmpty() || link.size() > kMaxUrlLength || !isOneWord(link))
        return std::nullopt;
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

ResultLinkAction DecideResultLink(int column, const QString &link, const QString &folder,
                                  const QString &exeFile, const ExistingFolderLookup &existingFolder)
{
    if (column == kResultCompany) {
        const std::optional<QUrl> url = WebLinkUrl(link);
        return url ? ResultLinkAction{ResultLinkAction::OpenUrl, *url, {}, {}} : ResultLinkAction{};
    }
    if (const std::optional<QString> host = existingFolder(folder))
        return {ResultLinkAction::OpenFolder, {}, *host, {}};
    return {ResultLinkAction::ShowMessage, {}, {}, fullPath(folder, exeFile) + kFolderMissingSuffix};
}

ExistingFolderLookup ExistingFolderOn(const TargetSystem &system)
{
    return [&system](const QString &windowsPath) -> std::optional<QString> {
        const std::optional<FolderEntry> entry = system.FindEntry(windowsPath);
        if (!entry || !entry->IsFolder())
            return std::nullopt;
        return entry->hostPath;
    };
}
