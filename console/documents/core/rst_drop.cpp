/*
 * Judges a drag while it is over a list and reads its data once dropped. Both steps look for the
 * same two formats, and the checklist payload wins when both are offered.
 */
#include "console/documents/core/rst_drop.h"

#include <QMimeData>

namespace {

QString checklistFormat()
{
    return QString::fromUtf16(kChecklistDragFormat);
}

QString resultFormat()
{
    return QString::fromUtf16(kRstDragFormat);
}

} // namespace

Qt::DropAction RstDropAction(bool listAcceptsDrops, const QMimeData &mime, Qt::KeyboardModifiers modifiers)
{
    if (!listAcceptsDrops || !(mime.hasFormat(checklistFormat()) || mime.hasFormat(resultFormat())))
        return Qt::IgnoreAction;
    return modifiers.testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}

RstDrop ReadRstDrop(const QMimeData &mime, const ChecklistTableSizes &sizes)
{
    // The result's bytes are not decoded: their presence alone separates Ignored from Unreadable.
    if (!mime.hasFormat(checklistFormat()))
        return {mime.hasFormat(resultFormat()) ? RstDrop::Ignored : RstDrop::Unreadable, {}};
    DecodedChecklistPayload decoded =
        DecodeChecklistPayload(mime.data(checklistFormat()), sizes, OutOfTablePositions::Skip);
    // A default RstDrop is Unreadable with an empty payload, so no partial rows reach the caller.
    if (decoded.error != ChecklistPayloadError::None)
        return {};
    return {RstDrop::Checklist, std::move(decoded.payload)};
}

QString RstDropTargetProblem(bool pcView, int selectedPcs)
{
    if (!pcView || selectedPcs == 1)
        return {};
    return selectedPcs == 0 ? kRstDropNoPcMessage : kRstDropManyPcsMessage;
}
