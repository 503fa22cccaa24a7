#pragma once

#include "common/event/inspect_event.h"

// The status event: message kMsgStatus with one line for the status area.
class InspectEventStatus : public InspectEvent
{
public:
    explicit InspectEventStatus(const QString &text = QString());
};
