#pragma once

#include "console/shell/core/checklist_payload.h"

#include <memory>

class QMimeData;

// The drag data of rows of the checklist dialog: EncodeChecklistPayload under the MIME type
// kChecklistDragFormat. The caller owns it (a QDrag takes it over).
std::unique_ptr<QMimeData> MakeChecklistDragData(const ChecklistPayload &payload);

// True when mime carries data of kChecklistDragFormat.
bool OffersChecklistPayload(const QMimeData &mime);

// The payload of a drop, checked against sizes; NotFromChecklist when mime lacks the format.
DecodedChecklistPayload ChecklistPayloadOfDrop(const QMimeData &mime, const ChecklistTableSizes &sizes);

// The sizes of the process-wide checklist and package files (GetCheckListFile, GetPackageFile):
// the tables whose positions the dialog's lists, and so its drags, carry.
ChecklistTableSizes CurrentChecklistTableSizes();
