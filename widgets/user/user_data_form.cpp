#include "widgets/user/user_data_form.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

UserDataForm::UserDataForm(const UserData &suggested, QWidget *parent)
    : QWidget(parent), m_layout(new QFormLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_group = addLine(kIdcUserGroup, QStringLiteral("소속"), suggested.groupName);
    m_pcName = addLine(kIdcUserPcName, QStringLiteral("PC 이름"), suggested.pcName);
    m_user = addLine(kIdcUserName, QStringLiteral("사용자 이름"), suggested.userName);
    m_filePart = addLine(kIdcUserFilePart, QStringLiteral("파일 이름"), suggested.fileNamePart);

    m_pcKind = new QComboBox(this);
    m_pcKind->setObjectName(QString::number(kIdcUserPcKind));
    m_pcKind->addItem(QStringLiteral("브랜드"), int(kPcKindBrand));
    m_pcKind->addItem(QStringLiteral("조립"), int(kPcKindAssembled));
    m_pcKind->setCurrentIndex(std::max(0, m_pcKind->findData(suggested.pcKind)));
    m_layout->addRow(QStringLiteral("PC 종류"), m_pcKind);

    m_internalIp = addLine(kIdcUserInternalIp, QStringLiteral("내부 IP"), suggested.internalIp);
    m_cpu = addLine(kIdcUserCpu, QStringLiteral("CPU"), suggested.cpu);
}

QLineEdit *UserDataForm::addLine(int controlId, const QString &label, const QString &text)
{
    auto *line = new QLineEdit(text, this);
    line->setObjectName(QString::number(controlId));
    line->setMaxLength(kMaxUserFieldLength);
    m_layout->addRow(label, line);
    return line;
}

UserData UserDataForm::Data() const
{
    UserData typed;
    typed.groupName = m_group->text();
    typed.pcName = m_pcName->text();
    typed.userName = m_user->text();
    typed.fileNamePart = m_filePart->text();
    typed.pcKind = m_pcKind->currentData().toInt();
    typed.internalIp = m_internalIp->text();
    typed.cpu = m_cpu->text();
    return typed;
}
