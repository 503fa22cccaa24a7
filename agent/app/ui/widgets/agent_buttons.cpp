#include "agent/app/ui/widgets/agent_buttons.h"

#include "widgets/buttons/gdip_button.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace. Needed because the resources live in a static
// library, whose registration the linker would otherwise drop.
static void InitAgentResourceFile()
{
    Q_INIT_RESOURCE(agent_resources);
}

void InitAgentResources()
{
    static const bool done = (InitAgentResourceFile(), true);
    Q_UNUSED(done);
}

namespace {

AgentButtonFace Face(int controlId, bool hasPressedImage, const QString &label)
{
    const QString stem = QStringLiteral(":/buttons/%1_").arg(controlId);
    return {controlId, stem + QStringLiteral("normal.svg"),
            hasPressedImage ? stem + QStringLiteral("pressed.svg") : QString(), label};
}

} // namespace

const QList<AgentButtonFace> &AgentButtonFaces()
{
    using namespace AgentButtonId;
    static const QList<AgentButtonFace> faces{
        Face(kDetail, true, QStringLiteral("정밀 검사")),
        Face(kFont, true, QStringLiteral("폰트 검사")),
        Face(kFontOnly, true, QStringLiteral("폰트만 검사")),
        Face(kDocumentFont, true, QStringLiteral("문서 폰트")),
        Face(kSelectCompany, true, QStringLiteral("선택 검사")),
        Face(kStart, false, QStringLiteral("점검 시작")),
        Face(kMenu, false, QString()),
        Face(kMinimize, false, QString()),
        Face(kClose, false, QString()),
        Face(kNoCommand, false, QString()),
        Face(kHidden, false, QString()),
        Face(kQuit, false, QStringLiteral("종료")),
        Face(kExportCsv, false, QStringLiteral("CSV 저장")),
    };
    return faces;
}

std::optional<AgentButtonFace> FindAgentButtonFace(int controlId)
{
    for (const AgentButtonFace &face : AgentButtonFaces()) {
        if (face.controlId == controlId)
            return face;
    }
    return std::nullopt;
}

CGdipButton *CreateAgentButton(int controlId, QWidget *parent)
{
    const std::optional<AgentButtonFace> face = FindAgentButtonFace(controlId);
    if (!face)
        return nullptr;
    InitAgentResources();
    auto *button = new CGdipButton(controlId, parent);
    button->LoadStdImage(face->normalImage);
    if (!face->pressedImage.isEmpty())
        button->LoadAltImage(face->pressedImage);
    button->setText(face->label);
    button->setFixedSize(button->sizeHint());
    return button;
}
