/*
 * Builds the events by using the message number itself as the QEvent type, so it must lie in Qt's
 * user range.
 */
#include "common/event/inspect_event.h"

InspectEvent::InspectEvent(int message, qint64 param, const QString &text)
    : QEvent(static_cast<QEvent::Type>(message)), m_param(param), m_text(text)
{
    Q_ASSERT(message >= QEvent::User && message <= QEvent::MaxUser);
}

InspectEventVersion::InspectEventVersion(const QString &version, const QString &date)
    : InspectEvent(kMsgChecklistVersion), m_version(version), m_date(date)
{
}
