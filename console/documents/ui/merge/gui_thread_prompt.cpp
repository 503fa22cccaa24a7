#include "console/documents/ui/merge/gui_thread_prompt.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <functional>
#include <optional>

// What the prompt and its queued calls share: a call may still run on the GUI thread after the
// prompt is gone, and then finds it cancelled.
struct GuiThreadPrompt::Shared
{
    explicit Shared(UserPrompt &prompt) : target(prompt) {}

    UserPrompt &target;
    QMutex mutex;
    QWaitCondition answered;
    bool cancelled = false;
};

namespace {

// Puts question to the target on the GUI thread and waits; refused when cancelled.
template <typename Answer>
Answer askOnGuiThread(const std::shared_ptr<GuiThreadPrompt::Shared> &shared,
                      std::function<Answer(UserPrompt &)> question, Answer refused)
{
    auto answer = std::make_shared<std::optional<Answer>>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [shared, answer, question = std::move(question)] {
            {
                const QMutexLocker lock(&shared->mutex);
                if (shared->cancelled)
                    return;
            }
            Answer given = question(shared->target);
            const QMutexLocker lock(&shared->mutex);
            *answer = std::move(given);
            shared->answered.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&shared->mutex);
    while (!answer->has_value() && !shared->cancelled)
        shared->answered.wait(&shared->mutex);
    return shared->cancelled ? refused : **answer;
}

} // namespace

GuiThreadPrompt::GuiThreadPrompt(UserPrompt &target) : m_shared(std::make_shared<Shared>(target)) {}

GuiThreadPrompt::~GuiThreadPrompt()
{
    Cancel();
}

void GuiThreadPrompt::Cancel()
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->cancelled = true;
    m_shared->answered.wakeAll();
}

bool GuiThreadPrompt::AskYesNo(const QString &text)
{
    return askOnGuiThread<bool>(
        m_shared, [text](UserPrompt &prompt) { return prompt.AskYesNo(text); }, false);
}

bool GuiThreadPrompt::AskYesNoWithoutIcon(const QString &text)
{
    return askOnGuiThread<bool>(
        m_shared, [text](UserPrompt &prompt) { return prompt.AskYesNoWithoutIcon(text); }, false);
}

PromptAnswer GuiThreadPrompt::AskYesNoCancel(const QString &text)
{
    return askOnGuiThread<PromptAnswer>(
        m_shared, [text](UserPrompt &prompt) { return prompt.AskYesNoCancel(text); }, PromptAnswer::Cancel);
}

void GuiThreadPrompt::ShowMessage(const QString &text)
{
    askOnGuiThread<bool>(
        m_shared,
        [text](UserPrompt &prompt) {
            prompt.ShowMessage(text);
            return true;
        },
        false);
}

void GuiThreadPrompt::ShowWarning(const QString &text)
{
    askOnGuiThread<bool>(
        m_shared,
        [text](UserPrompt &prompt) {
            prompt.ShowWarning(text);
            return true;
        },
        false);
}

QString GuiThreadPrompt::ChooseFile(const FileChoice &choice)
{
    return askOnGuiThread<QString>(
        m_shared, [choice](UserPrompt &prompt) { return prompt.ChooseFile(choice); }, QString());
}
