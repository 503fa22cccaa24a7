/*
 * Turns raw data-file cells into display text; values without a special form pass through
 * unchanged.
 */
#include "console/shell/ui/documents/document_rows.h"

#include "common/user/user_data.h"

QString PcKindText(const QString &pcKinds)
{
    if (pcKinds == QString::number(kPcKindBrand))
        return QStringLiteral("브랜드");
    if (pcKinds == QString::number(kPcKindAssembled))
        return QStringLiteral("조립");
    return pcKinds;
}

QString PcIpText(const QString &pcIp)
{
    // Copied because replace edits its string in place.
    QString text = pcIp;
    return text.replace(QStringLiteral("<BR>"), QStringLiteral(", "));
}
