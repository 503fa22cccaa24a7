#pragma once

#include <QList>
#include <QString>

#include <optional>

class CGdipButton;
class QWidget;

// The image buttons of the agent's main dialog, by control id.
namespace AgentButtonId {
constexpr int kHidden = 1003;        // hidden when the dialog opens
constexpr int kNoCommand = 1004;     // shown, has no command of its own
constexpr int kQuit = 1002;          // "종료"
constexpr int kDetail = 1005;        // toggles the precise scan
constexpr int kFont = 1007;          // toggles the font search
constexpr int kFontOnly = 1008;      // toggles fonts only
constexpr int kSelectCompany = 1009; // company selection dialog
constexpr int kStart = 1013;         // starts an inspection
constexpr int kClose = 1024;         // title bar: quit
constexpr int kMinimize = 1025;      // title bar: minimise
constexpr int kMenu = 1026;          // main pop-up menu
constexpr int kExportCsv = 1043;     // CSV export
constexpr int kDocumentFont = 1069;  // toggles the document-font mode
} // namespace AgentButtonId

// The face of one button: images in the agent's resources, named after the control id
// (":/buttons/<id>_normal.svg", ":/buttons/<id>_pressed.svg"), and the text drawn beside the glyph.
struct AgentButtonFace
{
    int controlId = 0;
    QString normalImage;
    QString pressedImage; // empty: the pressed look is the normal image darkened
    QString label;        // empty: the face is a glyph only
};

// Every button of the main dialog, in the order of the dialog's table.
const QList<AgentButtonFace> &AgentButtonFaces();
std::optional<AgentButtonFace> FindAgentButtonFace(int controlId);

// A button of the main dialog with its face, label and size; null for an id not in the table.
// The parent owns the button.
CGdipButton *CreateAgentButton(int controlId, QWidget *parent);

// Makes the agent's resources (button faces, app icon ":/images/app_icon.svg") available; safe to
// call again. The functions above call it; other users of the resources call it first.
void InitAgentResources();
