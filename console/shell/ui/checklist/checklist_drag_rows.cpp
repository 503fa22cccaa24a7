/*
 * Packs the dialog's rows into drag data and unpacks them at the drop; both ends name the format
 * through dragFormat(), so they cannot differ.
 */
#include "console/shell/ui/checklist/checklist_drag_rows.h"

#include "common/datafile/data_files.h"

#include <QMimeData>

namespace {

QString dragFormat()
{
    return QString::fromUtf16(kChecklistDragFormat);
}

} // namespace

std::unique_ptr<QMimeData> MakeChecklistDragData(const ChecklistPayload &payload)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(dragFormat(), EncodeChecklistPayload(payload));
    return mime;
}

bool OffersChecklistPayload(const QMimeData &mime)
{
    return mime.hasFormat(dragFormat());
}

DecodedChecklistPayload ChecklistPayloadOfDrop(const QMimeData &mime, const ChecklistTableSizes &sizes)
{
    // data() gives an empty array for a format it lacks, so without this test a foreign drag would
    // reach the decoder.
    if (!OffersChecklistPayload(mime))
        return {ChecklistPayloadError::NotFromChecklist, {}};
    return DecodeChecklistPayload(mime.data(dragFormat()), sizes);
}

ChecklistTableSizes CurrentChecklistTableSizes()
{
    return ChecklistTableSizesOf(GetCheckListFile().get(), GetPackageFile().get());
}
