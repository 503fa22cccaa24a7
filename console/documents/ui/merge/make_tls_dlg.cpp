#include "console/documents/ui/merge/make_tls_dlg.h"

#include "common/event/inspect_event.h"
#include "console/documents/ui/merge/gui_thread_prompt.h"
#include "widgets/progress/progress_ctrl_with_text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumWidth = 420;

QString counterText(qsizetype position, qsizetype count)
{
    return QString::asprintf("%d/%d", static_cast<int>(position), static_cast<int>(count));
}

QString percentText(double percent)
{
    return QString::asprintf("%.2f%%", percent);
}

} // namespace

CMakeTlsDlg::CMakeTlsDlg(const QStringList &names, const QString &totalsPath, UserPrompt &prompt,
                         QWidget *parent)
    : QDialog(parent),
      m_run(std::make_shared<MakeTlsRun>()),
      m_workerPrompt(std::make_unique<GuiThreadPrompt>(prompt)),
      m_worker(nullptr),
      m_progress(new CProgressCtrlWithText(kProgressId, this)),
      m_percent(addLabel(kPercentId, percentText(0))),
      m_status(addLabel(kStatusId, kStartText)),
      m_counter(addLabel(kCounterId, counterText(0, names.size()))),
      m_cancel(new QPushButton(kCancelText, this))
{
    m_run->names = names;
    m_run->path = totalsPath;
    m_worker = new MakeTlsWorker(m_run, *m_workerPrompt, *this, this);
    connect(m_worker, &MakeTlsWorker::StatusChanged, this, &CMakeTlsDlg::showStatus, Qt::QueuedConnection);
    connect(m_worker, &MakeTlsWorker::ProgressChanged, this, &CMakeTlsDlg::showProgress,
            Qt::QueuedConnection);
    connect(m_worker, &QThread::finished, this, &CMakeTlsDlg::onWorkerFinished, Qt::QueuedConnection);

    setObjectName(QString::number(kDialogId));
    setWindowTitle(kTitle);
    setModal(true);
    m_progress->SetRange(0, static_cast<int>(names.size()));
    m_progress->SetPos(0);
    m_cancel->setObjectName(QString::number(kCancelId));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &CMakeTlsDlg::reject);
    layOut();
}

CMakeTlsDlg::~CMakeTlsDlg()
{
    m_run->running = false;
    m_workerPrompt->Cancel();
    m_worker->wait();
}

QLabel *CMakeTlsDlg::addLabel(int id, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::number(id));
    return label;
}

void CMakeTlsDlg::layOut()
{
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(m_counter);
    numbers->addStretch();
    numbers->addWidget(m_percent);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(numbers);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    setMinimumWidth(kMinimumWidth);
}

void CMakeTlsDlg::reject()
{
    QCoreApplication::postEvent(this, new InspectEvent(kMsgMergeStop));
}

bool CMakeTlsDlg::event(QEvent *event)
{
    switch (static_cast<int>(event->type())) {
    case kMsgStartMerge:
        startWorker();
        return true;
    case kMsgMergeDone:
        stop(Accepted);
        return true;
    case kMsgMergeStop:
        stop(Rejected);
        return true;
    default:
        return QDialog::event(event);
    }
}

void CMakeTlsDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_startPosted)
        return;
    m_startPosted = true;
    QCoreApplication::postEvent(this, new InspectEvent(kMsgStartMerge));
}

void CMakeTlsDlg::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CMakeTlsDlg::startWorker()
{
    if (m_closing)
        return;
    m_workerRunning = true;
    m_worker->start();
}

void CMakeTlsDlg::stop(DialogCode result)
{
    if (m_closing)
        return;
    m_closing = result;
    m_run->running = false;
    m_workerPrompt->Cancel();
    m_cancel->setEnabled(false);
    if (m_workerRunning && result == Rejected)
        m_status->setText(kStoppingText);
    endIfStopped();
}

void CMakeTlsDlg::onWorkerFinished()
{
    m_worker->wait();
    m_workerRunning = false;
    endIfStopped();
}

void CMakeTlsDlg::endIfStopped()
{
    if (m_closing && !m_workerRunning)
        done(*m_closing);
}

void CMakeTlsDlg::showStatus(const QString &text)
{
    if (!m_closing)
        m_status->setText(text);
}

void CMakeTlsDlg::showProgress(const MakeTlsProgress &progress)
{
    if (m_closing)
        return;
    m_status->setText(progress.fileName);
    m_counter->setText(progress.counter);
    m_percent->setText(percentText(progress.percent));
    m_progress->SetPos(progress.position);
}
