/*
 * Registers the console's embedded pictures, builds their resource paths from names or numbers,
 * and renders the SVG files into pixmaps and icons. Rendering registers the resources itself, so
 * icons can be made at any time after the application object exists.
 */
#include "console/shell/ui/resources/console_resources.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace. Needed because the resources live in a static
// library, whose registration the linker would otherwise drop.
static void InitConsoleResourceFile()
{
    Q_INIT_RESOURCE(console_resources);
}

void InitConsoleResources()
{
    // A static local is initialised once, so later calls do nothing; the comma expression makes
    // the void call yield true.
    static const bool done = (InitConsoleResourceFile(), true);
    Q_UNUSED(done);
}

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

} // namespace

QString AppIconPath()
{
    return QStringLiteral(":/console/images/app_icon.svg");
}

QString SplashPicturePath()
{
    return QStringLiteral(":/console/images/28925_splash.svg");
}

QString AboutQuillmarkPicturePath()
{
    return QStringLiteral(":/console/images/339_about_quillmark.svg");
}

QString ToolbarIconPath(int command)
{
    return QStringLiteral(":/console/toolbar/%1.svg").arg(command);
}

QString PaneIconPath(int bitmap)
{
    return QStringLiteral(":/console/panes/%1.svg").arg(bitmap);
}

QPixmap RenderPicture(const QString &path, const QSize &size)
{
    InitConsoleResources();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap picture(size);
    // A new pixmap has undefined content, so it is cleared before the SVG is drawn over it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QIcon PictureIcon(const QString &path)
{
    QIcon icon;
    // Renders each size from the vector data instead of scaling one bitmap. An unreadable picture
    // adds only null pixmaps, which leaves the icon null.
    for (const int size : kIconSizes)
        icon.addPixmap(RenderPicture(path, QSize(size, size)));
    return icon;
}
