#include "agent/app/ui/about/about_dlg.h"

#include "agent/app/ui/widgets/agent_buttons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString OrDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

namespace agent {

CAboutDlg::CAboutDlg(const QString &checklistVersion, const QString &checklistDate, QWidget *parent)
    : QDialog(parent)
{
    InitAgentResources();
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(QStringLiteral("QuillmarkAgent 정보"));

    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/images/app_icon.svg")).pixmap(64, 64));
    auto *name = new QLabel(QStringLiteral("퀼마크 2024 Lite"), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
    name->setFont(nameFont);

    auto *details = new QFormLayout;
    details->addRow(QStringLiteral("프로그램 버전 :"),
                    valueLabel(QStringLiteral("programVersion"), QCoreApplication::applicationVersion()));
    details->addRow(QStringLiteral("체크리스트 버전 :"),
                    valueLabel(QStringLiteral("checklistVersion"), checklistVersion));
    details->addRow(QStringLiteral("체크리스트 갱신일 :"),
                    valueLabel(QStringLiteral("checklistDate"), checklistDate));

    auto *text = new QVBoxLayout;
    text->addWidget(name);
    text->addLayout(details);
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Texts from data files are shown as they are, never read as markup.
QLabel *CAboutDlg::valueLabel(const QString &objectName, const QString &value)
{
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setText(OrDash(value));
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace agent
