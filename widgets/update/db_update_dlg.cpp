#include "widgets/update/db_update_dlg.h"

#include "common/datafile/data_files.h"
#include "common/event/inspect_event.h"
#include "common/text/time_text.h"
#include "widgets/progress/progress_ctrl_with_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <ctime>

namespace {

constexpr int kStepsPerFile = 100;
const QString kVersionColumn = QStringLiteral("VERSION");

int FileSteps(qint64 received, qint64 total)
{
    return total > 0 ? static_cast<int>(std::min<qint64>(received, total) * kStepsPerFile / total) : 0;
}

QString ChecklistVersionText()
{
    const auto checklist = GetCheckListFile();
    if (!checklist)
        return QStringLiteral("0");
    return checklist->CheckList()->GetRowCount() > 0 ? checklist->CheckList()->GetValue(0, kVersionColumn)
                                                     : QString();
}

} // namespace

CDbUpdateDlg::CDbUpdateDlg(int dialogId, QObject *versionReceiver, QWidget *parent)
    : QDialog(parent),
      m_versionReceiver(versionReceiver),
      m_progress(new CProgressCtrlWithText(kProgressId, this)),
      m_status(new QLabel(this)),
      m_close(new QPushButton(QStringLiteral("닫기"), this))
{
    setObjectName(QString::number(dialogId));
    setWindowTitle(QStringLiteral("체크리스트 갱신"));
    m_status->setObjectName(QString::number(kStatusId));
    m_status->setWordWrap(true);
    m_status->setText(QStringLiteral("체크리스트를 내려받고 있습니다..."));
    m_close->setObjectName(QString::number(kCloseId));
    m_progress->SetRange(0, static_cast<int>(DownloadedDataFileNames().size()) * kStepsPerFile);
    connect(m_close, &QPushButton::clicked, this, &CDbUpdateDlg::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

CDbUpdateDlg::~CDbUpdateDlg()
{
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
    }
}

void CDbUpdateDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_thread)
        StartDownload();
}

void CDbUpdateDlg::reject()
{
    if (m_finished) {
        QDialog::reject();
        return;
    }
    m_cancel = true;
    m_close->setEnabled(false);
    m_status->setText(QStringLiteral("체크리스트 갱신을 멈추고 있습니다..."));
}

void CDbUpdateDlg::StartDownload()
{
    m_thread = QThread::create([this] {
        const DataFileDownloadReport report =
            DownloadDataFiles([this](int fileIndex, const QString &fileName, qint64 received, qint64 total) {
                QMetaObject::invokeMethod(
                    this, [=, this] { ShowProgress(fileIndex, fileName, received, total); },
                    Qt::QueuedConnection);
                return !m_cancel.load();
            });
        QMetaObject::invokeMethod(
            this, [this, report] { OnFinished(report); }, Qt::QueuedConnection);
    });
    m_thread->setParent(this);
    m_thread->start();
}

void CDbUpdateDlg::ShowProgress(int fileIndex, const QString &fileName, qint64 received, qint64 total)
{
    if (m_finished || m_cancel)
        return;
    m_progress->SetPos(fileIndex * kStepsPerFile + FileSteps(received, total));
    m_status->setText(QStringLiteral("%1 내려받는 중 (%2/%3)")
                          .arg(fileName)
                          .arg(fileIndex + 1)
                          .arg(DownloadedDataFileNames().size()));
}

void CDbUpdateDlg::OnFinished(const DataFileDownloadReport &report)
{
    m_thread->wait();
    m_report = report;
    m_finished = true;
    if (m_report.ReplacedCount() > 0)
        PostChecklistVersion();
    m_close->setEnabled(true);
    if (m_report.AllReplaced()) {
        m_progress->SetPos(m_progress->GetUpper());
        m_status->setText(QStringLiteral("체크리스트를 갱신했습니다."));
        accept();
        return;
    }
    m_status->setText(m_report.Summary());
    if (m_cancel)
        QDialog::reject();
}

void CDbUpdateDlg::PostChecklistVersion()
{
    if (!m_versionReceiver)
        return;
    QCoreApplication::postEvent(
        m_versionReceiver,
        new InspectEventVersion(ChecklistVersionText(), FormatLocalTime("%Y-%m-%d", std::time(nullptr))));
}
