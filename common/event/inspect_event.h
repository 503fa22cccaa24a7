#pragma once

#include <QEvent>
#include <QString>

// A message from a worker (or a download) to a window: a QEvent whose type is the message number
// (kMsgScanStarted, kMsgProgress, ...: all in Qt's user range), with the message's number parameter
// and text, which the event owns. The sender creates it with new and posts it with
// QCoreApplication::postEvent; from then on it belongs to Qt and the receiver (Qt frees it after
// delivery, or when the receiver is gone). Receivers handle it in event() and may read it through
// the base.
class InspectEvent : public QEvent
{
public:
    explicit InspectEvent(int message, qint64 param = 0, const QString &text = QString());

    int Message() const { return static_cast<int>(type()); }
    // The number that goes with the message (a progress step, a save state, a range).
    qint64 Param() const { return m_param; }
    QString Text() const { return m_text; }

private:
    qint64 m_param;
    QString m_text;
};

// Message kMsgChecklistVersion: the version and update date of the checklist now in use.
inline constexpr int kMsgChecklistVersion = 1128;

// The event of message kMsgChecklistVersion: the checklist's version (the "VERSION" cell of its
// first row, "0" without a checklist) and the date of its last update.
class InspectEventVersion : public InspectEvent
{
public:
    InspectEventVersion(const QString &version, const QString &date);

    QString Version() const { return m_version; }
    QString Date() const { return m_date; }

private:
    QString m_version;
    QString m_date;
};
