#include "agent/app/ui/transfer/transfer_setting_prompt.h"

#include "agent/app/ui/transfer/file_transfer_texts.h"

#include <QFileDialog>
#include <QMessageBox>

void DialogTransferSettingPrompt::ShowWarning(const QString &text)
{
    QMessageBox::warning(m_parent, QString(), text);
}

QString DialogTransferSettingPrompt::ChooseIptFile(const QString &startFolder)
{
    return QFileDialog::getOpenFileName(m_parent, QString(), startFolder, QString::fromUtf16(kIptFileFilter));
}
