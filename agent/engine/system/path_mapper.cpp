#include "agent/engine/system/path_mapper.h"

#include "agent/engine/system/dos_attributes.h"
#include "agent/engine/system/host_entry.h"
#include "agent/engine/system/host_path.h"
#include "agent/engine/system/windows_path.h"
#include "common/platform/debug_log.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Bytes of listing read in one call: many folders in one, a large one in a few.
constexpr size_t kListingBufferSize = size_t(32) * 1024;

// Calls take(name, type) for each entry of the open folder fd (the "." and ".." entries included),
// in listing order, until the listing ends or cannot be read further. Read straight from the
// kernel, without a directory stream's own checks and buffer for every folder.
template <typename Take> void forEachListed(int fd, Take take)
{
    alignas(dirent64) char buffer[kListingBufferSize];
    while (true) {
        const ssize_t read = getdents64(fd, buffer, sizeof buffer);
        if (read <= 0)
            return;
        for (ssize_t at = 0; at < read;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            take(entry->d_name, entry->d_type);
            at += entry->d_reclen;
        }
    }
}

struct WindowsPathParts
{
    QChar drive;
    QStringList components;
};

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Characters that no Windows file name holds.
constexpr bool isNameCharacter(QChar c)
{
    switch (c.unicode()) {
    case u'<':
    case u'>':
    case u':':
    case u'"':
    case u'/':
    case u'\\':
    case u'|':
    case u'?':
    case u'*':
        return false;
    default:
        return c.unicode() >= 0x20;
    }
}

bool isWindowsName(QStringView name)
{
    return std::all_of(name.begin(), name.end(), isNameCharacter);
}

// isNameCharacter of each ASCII character.
constexpr std::array<bool, 0x80> kAsciiNameCharacters = [] {
    std::array<bool, 0x80> allowed{};
    for (size_t c = 0; c < allowed.size(); ++c)
        allowed[c] = isNameCharacter(QChar(static_cast<char16_t>(c)));
    return allowed;
}();

// For an ASCII name.
bool isWindowsName(QLatin1StringView name)
{
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < kAsciiNameCharacters.size() && kAsciiNameCharacters[byte];
    });
}

// "X:\a\b" (or with "/"), with "." dropped and ".." taken back; nullopt for a relative path, a
// name Windows cannot hold, or ".." above the drive's root.
std::optional<WindowsPathParts> splitWindowsPath(const QString &path)
{
    if (path.size() < 2 || path[1] != QLatin1Char(':') || !IsDriveLetter(path[0]))
        return std::nullopt;
    if (path.size() > 2 && !isSeparator(path[2]))
        return std::nullopt;
    WindowsPathParts parts{path[0].toUpper(), {}};
    QString component;
    const auto takeComponent = [&parts, &component]() {
        const QString name = std::exchange(component, QString());
        if (name.isEmpty() || name == QLatin1String("."))
            return true;
        if (name == QLatin1String("..")) {
            if (parts.components.isEmpty())
                return false;
            parts.components.removeLast();
            return true;
        }
        if (!isWindowsName(name))
            return false;
        parts.components.append(name);
        return true;
    };
    for (qsizetype i = 2; i < path.size(); ++i) {
        if (!isSeparator(path[i]))
            component.append(path[i]);
        else if (!takeComponent())
            return std::nullopt;
    }
    if (!takeComponent())
        return std::nullopt;
    return parts;
}

QString joinWindows(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('\\') + name;
}

// path opened with flags when none of its components is a link; -1 otherwise, and where the
// kernel cannot tell (the caller then resolves component by component).
int openWithoutLinks(const QString &path, int flags)
{
    open_how how = {};
    how.flags = static_cast<quint64>(flags | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS;
    return static_cast<int>(
        syscall(SYS_openat2, AT_FDCWD, QFile::encodeName(path).constData(), &how, sizeof how));
}

// The d_type of the entry raw of the open folder folderFd, for a file system whose listing gives
// none; DT_UNKNOWN when it cannot be read.
unsigned char entryTypeAt(int folderFd, const QByteArray &raw)
{
    struct stat info = {};
    if (fstatat(folderFd, raw.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    return S_ISLNK(info.st_mode)   ? DT_LNK
           : S_ISDIR(info.st_mode) ? DT_DIR
           : S_ISREG(info.st_mode) ? DT_REG
                                   : DT_UNKNOWN;
}

// The attributes of the entry raw of the open folder folderFd without its facts
// (ListedEntryAttributes). Files of a folder whose file system keeps no user extended attributes
// (*withoutDosAttributes, set by the first file that says so) are not asked for them.
quint32 unreadAttributes(int folderFd, const QByteArray &raw, bool folder, bool &withoutDosAttributes)
{
    std::optional<quint32> dos;
    if (folder)
        dos = ReadDosAttributesAt(folderFd, raw.constData());
    else if (!withoutDosAttributes)
        dos = ReadDosAttributesAt(folderFd, raw.constData(), &withoutDosAttributes);
    return ListedEntryAttributes(dos, folder, raw);
}

// The entry of folder named name in any case: the exact name first, else the first match in
// alphabetical order.
std::optional<QString> findChild(const QString &folder, const QString &name)
{
    const QString exact = JoinHostPath(folder, name);
    if (HostPathExists(exact))
        return exact;
    std::optional<QString> best;
    for (const QString &candidate : HostFolderNames(folder)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (!best || candidate < *best))
            best = candidate;
    }
    if (!best)
        return std::nullopt;
    return JoinHostPath(folder, *best);
}

bool isDriveName(const QString &name)
{
    return name.size() == 2 && name[1] == QLatin1Char(':') && IsDriveLetter(name[0]);
}

} // namespace

PathMapper::PathMapper(const QString &prefixFolder, const QString &homeFolder)
    : m_prefix(CanonicalHostPath(prefixFolder).value_or(QString()))
{
    if (m_prefix.isEmpty() || !IsHostFolder(m_prefix))
        return;
    const QString devices = JoinHostPath(m_prefix, QStringLiteral("dosdevices"));
    if (IsHostFolder(devices)) {
        addDrives(devices);
    } else if (const std::optional<QString> driveC =
                   CanonicalHostPath(JoinHostPath(m_prefix, QStringLiteral("drive_c")));
               driveC && IsHostFolder(*driveC)) {
        m_drives.insert(QLatin1Char('C'), *driveC);
    }
    m_regions.append(m_prefix);
    for (const ShellFolderLink &link : FindShellFolderLinks(m_drives.values(), m_prefix, homeFolder)) {
        m_shellLinks.insert(link.linkPath, link.target);
        m_regions.append(link.target);
    }
}

// The drives of dosdevices/ whose roots are folders inside the prefix, each walked once: a drive
// that is the prefix itself, the root of an earlier drive or above another drive's root would
// show that drive's files again.
void PathMapper::addDrives(const QString &devices)
{
    QMap<QChar, std::pair<QString, QString>> candidates; // letter -> link name, canonical root
    for (const QString &name : HostFolderNames(devices)) {
        if (!isDriveName(name))
            continue;
        const std::optional<QString> root = CanonicalHostPath(JoinHostPath(devices, name));
        if (!root || !IsHostFolder(*root) || !isInsidePrefix(*root))
            DebugLog(QStringLiteral("drive %1 left out: its link leads out of %2\n").arg(name, m_prefix));
        else if (*root == m_prefix)
            DebugLog(QStringLiteral("drive %1 left out: its link leads to the prefix %2 itself\n")
                         .arg(name, m_prefix));
        else
            candidates.insert(name[0].toUpper(), {name, *root});
    }
    for (auto drive = candidates.cbegin(); drive != candidates.cend(); ++drive) {
        const QString &name = drive.value().first;
        const QString &root = drive.value().second;
        const auto holds = [&root](const std::pair<QString, QString> &other) {
            return other.second != root && IsSelfOrAbove(root, other.second);
        };
        if (m_drives.values().contains(root))
            DebugLog(QStringLiteral("drive %1 left out: another drive has its root %2\n").arg(name, root));
        else if (std::any_of(candidates.cbegin(), candidates.cend(), holds))
            DebugLog(QStringLiteral("drive %1 left out: its root %2 holds another drive\n").arg(name, root));
        else
            m_drives.insert(drive.key(), root);
    }
}

const QString *PathMapper::regionOf(const QString &path) const
{
    const QString *region = nullptr;
    for (const QString &root : m_regions) {
        if (IsSelfOrAbove(root, path) && (!region || root.size() > region->size()))
            region = &root;
    }
    return region;
}

bool PathMapper::isInsidePrefix(const QString &canonicalPath) const
{
    return !m_prefix.isEmpty() && IsSelfOrAbove(m_prefix, canonicalPath);
}

QString PathMapper::GetDriveLetters() const
{
    QString letters;
    for (auto drive = m_drives.cbegin(); drive != m_drives.cend(); ++drive)
        letters.append(drive.key());
    return letters;
}

std::optional<QString> PathMapper::followLink(const QString &linkPath) const
{
    if (const auto shell = m_shellLinks.constFind(linkPath); shell != m_shellLinks.cend())
        return *shell;
    std::optional<QString> target = CanonicalHostPath(linkPath);
    const QString *region = regionOf(linkPath);
    if (!target || !region || regionOf(*target) != region)
        return std::nullopt;
    return target;
}

std::optional<PathMapper::Located> PathMapper::locate(const QString &windowsPath) const
{
    std::optional<WindowsPathParts> parts = splitWindowsPath(windowsPath);
    if (!parts || !m_drives.contains(parts->drive))
        return std::nullopt;
    Located located{m_drives.value(parts->drive), std::move(parts->components), QString()};
    located.exactPath = located.driveRoot;
    for (const QString &component : located.components)
        located.exactPath = JoinHostPath(located.exactPath, component);
    return located;
}

// What resolveEach finds when every component is there in the case given and none is a link,
// at the cost of one call.
std::optional<PathMapper::Resolved> PathMapper::resolve(const QString &windowsPath) const
{
    const std::optional<Located> located = locate(windowsPath);
    if (!located)
        return std::nullopt;
    if (const int fd = openWithoutLinks(located->exactPath, O_PATH); fd >= 0) {
        close(fd);
        return Resolved{located->exactPath, QString()};
    }
    return resolveEach(*located);
}

std::optional<PathMapper::Resolved> PathMapper::resolveEach(const Located &located) const
{
    Resolved resolved{located.driveRoot, QString()};
    for (const QString &component : located.components) {
        const std::optional<QString> next = findChild(resolved.hostPath, component);
        if (!next)
            return std::nullopt;
        resolved.linkPath.clear();
        if (!IsHostLink(*next)) {
            if (isRegionRoot(*next)) // another inspected folder, reached by its own path
                return std::nullopt;
            resolved.hostPath = *next;
            continue;
        }
        const std::optional<QString> target = followLink(*next);
        if (!target)
            return std::nullopt;
        resolved.hostPath = *target;
        resolved.linkPath = *next;
    }
    return resolved;
}

std::optional<QString> PathMapper::ToHostPath(const QString &windowsPath) const
{
    const std::optional<Resolved> resolved = resolve(windowsPath);
    if (!resolved)
        return std::nullopt;
    return resolved->hostPath;
}

std::optional<QString> PathMapper::ToWindowsPath(const QString &hostPath) const
{
    const std::optional<QString> canonical = CanonicalHostPath(hostPath);
    if (!canonical)
        return std::nullopt;
    std::optional<QChar> best;
    for (auto drive = m_drives.cbegin(); drive != m_drives.cend(); ++drive) {
        if (IsSelfOrAbove(drive.value(), *canonical)
            && (!best || drive.value().size() > m_drives.value(*best).size()))
            best = drive.key();
    }
    if (!best)
        return std::nullopt;
    QString rest = canonical->mid(m_drives.value(*best).size());
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!rest.startsWith(QLatin1Char('\\')))
        rest.prepend(QLatin1Char('\\'));
    return QString(*best) + QLatin1Char(':') + rest;
}

std::optional<FolderEntry> PathMapper::FindEntry(const QString &windowsPath) const
{
    const std::optional<Resolved> resolved = resolve(windowsPath);
    if (!resolved)
        return std::nullopt;
    const QString &stored = resolved->linkPath.isEmpty() ? resolved->hostPath : resolved->linkPath;
    // A shell folder is seen as the folder it leads to.
    std::optional<FolderEntry> entry =
        ReadHostEntry(m_shellLinks.contains(stored) ? resolved->hostPath : stored);
    if (!entry)
        return std::nullopt;
    entry->hostPath = resolved->hostPath;
    entry->windowsPath = windowsPath;
    if (splitWindowsPath(windowsPath)->components.isEmpty())
        entry->attributes &= ~kFileAttributeHidden;
    else
        entry->name = stored.section(QLatin1Char('/'), -1);
    return entry;
}

// As resolve, with the folder opened in the same call where it can be.
std::optional<std::pair<int, QString>> PathMapper::openFolder(const QString &windowsFolder) const
{
    const std::optional<Located> located = locate(windowsFolder);
    if (!located)
        return std::nullopt;
    if (const int fd = openWithoutLinks(located->exactPath, O_RDONLY | O_DIRECTORY); fd >= 0)
        return std::pair(fd, located->exactPath);
    const std::optional<Resolved> folder = resolveEach(*located);
    if (!folder)
        return std::nullopt;
    const int fd = open(QFile::encodeName(folder->hostPath).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return std::pair(fd, folder->hostPath);
}

std::optional<FolderEntry> PathMapper::readLinkEntry(const QString &linkPath, const QString &folder) const
{
    if (const auto shell = m_shellLinks.constFind(linkPath); shell != m_shellLinks.cend())
        return ReadHostEntry(*shell); // a plain folder, as on Windows
    const std::optional<QString> target = followLink(linkPath);
    if (!target || IsSelfOrAbove(*target, folder))
        return std::nullopt;
    std::optional<FolderEntry> entry = ReadHostEntry(linkPath);
    if (entry)
        entry->hostPath = *target;
    return entry;
}

std::optional<std::pair<int, QString>> PathMapper::openChild(const OpenHostFolder &parent,
                                                             const QString &name)
{
    const int fd = openat(parent.Descriptor(), QFile::encodeName(name).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return std::pair(fd, JoinHostPath(parent.HostPath(), name));
}

bool PathMapper::addListedEntry(ListingScope &scope, const QByteArray &raw, unsigned char type,
                                WalkEntries &entries) const
{
    // An ASCII name is kept as its bytes until it is needed as text: most files are kept by name
    // only.
    if (IsSelfOrParentEntry(raw))
        return false;
    const bool ascii = IsAsciiName(raw);
    std::optional<QString> name = ascii ? std::nullopt : StoredName(raw);
    if (!ascii && !name) {
        TraceInvalidName(scope.windowsBase, raw);
        return false;
    }
    if (ascii ? !isWindowsName(QLatin1StringView(raw)) : !isWindowsName(*name))
        return false;
    if (type == DT_UNKNOWN)
        type = entryTypeAt(scope.fd, raw);
    const bool folder = type == DT_DIR;
    const bool examined = !scope.examined || (type == DT_REG && scope.examined(raw));
    if (type == DT_REG && !examined) {
        const quint32 attributes = unreadAttributes(scope.fd, raw, false, scope.withoutDosAttributes);
        if (ascii)
            entries.AppendNameOnly(QLatin1StringView(raw), attributes);
        else
            entries.AppendNameOnly(*name, attributes);
        return false;
    }
    if (ascii)
        name = QString::fromLatin1(raw);
    std::optional<FolderEntry> entry;
    if (type == DT_LNK) {
        entry = readLinkEntry(JoinHostPath(scope.hostPath, *name), scope.hostPath);
    } else if (folder || type == DT_REG) {
        const QString hostPath = JoinHostPath(scope.hostPath, *name);
        // Another inspected folder (the prefix in a shell folder that leads to the home) is walked
        // by its own path.
        if (folder && isRegionRoot(hostPath))
            return false;
        if (examined) {
            entry = ReadHostEntryAt(scope.fd, raw, hostPath);
        } else {
            entry.emplace();
            entry->attributes = unreadAttributes(scope.fd, raw, true, scope.withoutDosAttributes);
        }
        if (entry)
            entry->hostPath = hostPath;
    }
    if (!entry)
        return false;
    entry->name = *name;
    entry->windowsPath = joinWindows(scope.windowsBase, *name);
    const bool isFolder = entry->IsFolder();
    entries.Append(std::move(*entry));
    return isFolder;
}

std::optional<QList<FolderEntry>> PathMapper::ListFolder(const QString &windowsFolder) const
{
    std::optional<WalkListing> listing = ListWalkFolder(windowsFolder, nullptr, QString(), nullptr);
    if (!listing)
        return std::nullopt;
    return std::move(listing->entries).TakeAll();
}

std::optional<WalkListing> PathMapper::ListWalkFolder(const QString &windowsFolder,
                                                      const OpenHostFolder *parent, const QString &name,
                                                      ExaminedFileTest examined) const
{
    std::optional<std::pair<int, QString>> opened = parent ? openChild(*parent, name) : std::nullopt;
    if (!opened)
        opened = openFolder(windowsFolder);
    if (!opened)
        return std::nullopt;
    auto folder = std::make_shared<const OpenHostFolder>(opened->first, opened->second);
    ListingScope scope{folder->Descriptor(), folder->HostPath(),
                       windowsFolder.size() == 2 ? windowsFolder + QLatin1Char('\\') : windowsFolder,
                       examined};
    WalkListing listing;
    bool holdsFolders = false;
    forEachListed(folder->Descriptor(), [&](const char *storedName, unsigned char type) {
        const QByteArray raw = QByteArray::fromRawData(storedName, qsizetype(strlen(storedName)));
        holdsFolders = addListedEntry(scope, raw, type, listing.entries) || holdsFolders;
    });
    listing.entries.SortByName();
    if (holdsFolders)
        listing.folder = std::move(folder);
    return listing;
}
