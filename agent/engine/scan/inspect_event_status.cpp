/*
 * Builds a status event with parameter 0 and the line as its text.
 */
#include "agent/engine/scan/inspect_event_status.h"

#include "agent/engine/scan/scan_messages.h"

InspectEventStatus::InspectEventStatus(const QString &text) : InspectEvent(kMsgStatus, 0, text) {}
