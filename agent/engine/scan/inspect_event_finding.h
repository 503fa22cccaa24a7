#pragma once

#include "common/datafile/finding_row.h"
#include "common/event/inspect_event.h"

#include <optional>

// The finding event: message kMsgFinding with the row the worker stored and the SHA-1 text of its
// file ("" when it was not computed). The operating-system row is sent bare: without a SHA-1 part
// at all.
class InspectEventFinding : public InspectEvent
{
public:
    InspectEventFinding(const FindingRow &row, const std::optional<QString> &sha1);

    const FindingRow &Row() const { return m_row; }
    // nullopt for the bare operating-system row.
    const std::optional<QString> &Sha1() const { return m_sha1; }

private:
    FindingRow m_row;
    std::optional<QString> m_sha1;
};
