#include "agent/app/ui/app/quillmark_agent_app.h"
#include "widgets/prompt/message_box_prompt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(CQuillmarkAgentApp::kProgramVersion);
    MessageBoxPrompt prompt;
    CQuillmarkAgentApp app(QCoreApplication::arguments().mid(1), prompt);
    app.InitInstance();
    return app.ExitInstance();
}
