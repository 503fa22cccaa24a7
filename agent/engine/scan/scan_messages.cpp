/*
 * Joins hash and row with kFindingSeparator; an empty hash leaves the separator in front.
 */
#include "agent/engine/scan/scan_messages.h"

QString FindingMessageText(const QString &sha1, const QString &row)
{
    return sha1 + kFindingSeparator + row;
}
