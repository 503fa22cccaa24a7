#include "tests/support/fixture_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

constexpr mode_t kPipeMode = 0600;

void makeParentFolder(const QString &path)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        qFatal("cannot make the folder %s", qPrintable(folder));
}

} // namespace

QString WriteFixtureFile(const QString &path, const QByteArray &bytes)
{
    makeParentFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void MakeFixtureLink(const QString &target, const QString &link)
{
    makeParentFolder(link);
    if (!QFile::link(target, link))
        qFatal("cannot make the link %s", qPrintable(link));
}

void MakeFixturePipe(const QString &path)
{
    makeParentFolder(path);
    if (::mkfifo(QFile::encodeName(path).constData(), kPipeMode) != 0)
        qFatal("cannot make the pipe %s", qPrintable(path));
}
