#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The console's own pictures, in console_resources.qrc. Call InitConsoleResources before the first
// use (the resources live in a static library); it may be called any number of times.
void InitConsoleResources();

// The resource paths of the pictures: the application icon, the splash picture (bitmap 28925), the
// picture of the about-Quillmark dialog (339), a toolbar button's by command, and a pane's header or
// a document type's icon by its number.
QString AppIconPath();
QString SplashPicturePath();
QString AboutQuillmarkPicturePath();
QString ToolbarIconPath(int command);
QString PaneIconPath(int bitmap);

// The SVG picture at path drawn at size; a null pixmap when it cannot be read.
QPixmap RenderPicture(const QString &path, const QSize &size);
// An icon of the SVG picture at path, drawn at the usual icon sizes.
QIcon PictureIcon(const QString &path);
