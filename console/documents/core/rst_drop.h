#pragma once

#include "console/shell/core/checklist_payload.h"

#include <QString>
#include <QtCore/qnamespace.h>

class QMimeData;

// Drops on the two lists of the result view (CRstTarget): checklist rows ("CHECK",
// kChecklistDragFormat) become programs of the result; a result ("RST") is taken and ignored.

// The MIME type of the "RST" format.
inline constexpr char16_t kRstDragFormat[] = u"application/x-qmk-rst";

// What a drop tells and asks.
inline const QString kRstDropUnreadableMessage = QStringLiteral("정보가 부족하여 복사 할 수 없습니다.");
inline const QString kRstDropQuestion = QStringLiteral("복사하시겠습니까?");
inline const QString kRstDropNoPcMessage = QStringLiteral("대상 PC를 선택해 주십시요.");
inline const QString kRstDropManyPcsMessage = QStringLiteral("대상 PC는 하나만 선택할 수 있습니다.");
inline const QString kRstDropFailedMessage = QStringLiteral("복사 할 수 없습니다. ");

// The action a drag over a list shows: none while the list takes no drops or mime offers neither
// format, else copy while Ctrl is held and move without it. The source keeps its rows either way.
Qt::DropAction RstDropAction(bool listAcceptsDrops, const QMimeData &mime, Qt::KeyboardModifiers modifiers);

// What a drop carries.
struct RstDrop
{
    enum Content {
        Unreadable, // neither format, or a checklist payload the decoder refuses
        Checklist,  // payload holds the rows
        Ignored,    // a result only
    };

    Content content = Unreadable;
    ChecklistPayload payload;
};

// Reads the drop's data: the checklist payload when it is offered, else the result. The payload's
// positions outside their table (sizes), negative ones among them, are left out; a payload whose
// count, kind or length is wrong is Unreadable.
RstDrop ReadRstDrop(const QMimeData &mime, const ChecklistTableSizes &sizes);

// The rows of a drop in PC view go to the one selected PC: kRstDropNoPcMessage without one,
// kRstDropManyPcsMessage with more. Empty when the drop may go on (always in SW view).
QString RstDropTargetProblem(bool pcView, int selectedPcs);
