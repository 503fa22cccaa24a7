/*
 * Shows one picture above an OK button, all built in the constructor; the picture is rendered at
 * 360 by 200 and the dialog takes its size from its contents.
 */
#include "console/shell/ui/dialogs/about_quillmark_dlg.h"

#include "console/shell/ui/dialogs/ok_button.h"
#include "console/shell/ui/resources/console_resources.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("퀼마크는...");
constexpr QSize kPictureSize(360, 200);

} // namespace

CAboutQuillmarkDlg::CAboutQuillmarkDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(kTitle);

    auto *picture = new QLabel(this);
    picture->setObjectName(QString::number(kPictureBitmap));
    picture->setPixmap(RenderPicture(AboutQuillmarkPicturePath(), kPictureSize));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(AddOkButton(*this));
    // Holds the dialog at its size hint, so it cannot be stretched around a picture that does not
    // scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
