/*
 * Carries its own copies of the row and the SHA-1 text to the window.
 */
#include "agent/engine/scan/inspect_event_finding.h"

#include "agent/engine/scan/scan_messages.h"

InspectEventFinding::InspectEventFinding(const FindingRow &row, const std::optional<QString> &sha1)
    : InspectEvent(kMsgFinding), m_row(row), m_sha1(sha1)
{
}
