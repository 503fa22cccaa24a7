/*
 * Cuts a version text at its first separator, so ".5" gives an empty text.
 */
#include "agent/engine/util/version_text.h"

#include <QRegularExpression>

QString GetMajorVersionText(const QString &version)
{
    static const QRegularExpression separator(QStringLiteral("[.,]"));
    return version.section(separator, 0, 0).trimmed();
}
