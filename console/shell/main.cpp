#include "console/shell/ui/app/quillmark_app.h"
#include "widgets/prompt/message_box_prompt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MessageBoxPrompt prompt;
    CQuillmarkApp app(QCoreApplication::arguments().mid(1), prompt);
    return app.Run();
}
