#pragma once

#include "console/shell/core/checklist_rows.h"

#include <QList>

#include <functional>

class QObject;

// A view that takes programs from the checklist dialog, by its Add button or by a "CHECK" drop:
// the IPT view, and the result view. positions are table positions of the lists in force.
class ChecklistTarget
{
public:
    virtual ~ChecklistTarget() = default;
    virtual void AddFromChecklist(ChecklistKind kind, const QList<int> &positions) = 0;
};

// Shows the main frame's checklist dialog bound to target; targetObject is the same view as a
// QObject (CChecklistDlg::Bind). The frame hands one to the documents whose views take programs.
using ChecklistOpener = std::function<void(ChecklistTarget *target, QObject *targetObject)>;
