/*
 * Builds the whole dialog in its constructor: the icon at the left, a column of name, version and
 * notice beside it, and the OK button below. Nothing changes afterwards, so the class keeps no
 * pointers to its widgets; their Qt parents delete them.
 */
#include "console/shell/ui/dialogs/about_dlg.h"

#include "console/shell/core/console_version.h"
#include "console/shell/ui/dialogs/ok_button.h"
#include "console/shell/ui/resources/console_resources.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 64;

const QString kTitle = QStringLiteral("Quillmark 정보");
const QString kProgramName = QStringLiteral("퀼마크2024 - 취합용(Lite)");
const QString kNotice = QStringLiteral("Copyright (C) 2024 Quillmark. All rights reserved.");

// The id becomes the objectName, under which findChild can find the label. Plain text format keeps
// Qt from reading markup in the text passed in.
QLabel *numberedLabel(int id, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(const QString &version, QWidget *parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(kTitle);

    auto *icon = new QLabel(this);
    icon->setPixmap(RenderPicture(AppIconPath(), QSize(kIconSize, kIconSize)));
    auto *name = new QLabel(kProgramName, this);
    // font() gives no way to change the label's font in place, so a copy is made bold and set
    // back.
    QFont nameFont = name->font();
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto *text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(numberedLabel(kVersionLabelId, AboutVersionText(version), this));
    text->addWidget(numberedLabel(kNoticeLabelId, kNotice, this));
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(AddOkButton(*this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
