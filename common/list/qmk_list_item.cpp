/*
 * Keeps column texts in a list that grows on demand: reading a missing column gives an empty text,
 * and writing one fills the gap before it.
 */
#include "common/list/qmk_list_item.h"

CQmkListItem::CQmkListItem(const QString &text) : m_texts{text} {}

QString CQmkListItem::GetText(int column) const
{
    return column >= 0 && column < m_texts.size() ? m_texts.at(column) : QString();
}

bool CQmkListItem::SetText(int column, const QString &text)
{
    if (column < 0)
        return false;
    while (m_texts.size() <= column)
        m_texts.append(QString());
    m_texts[column] = text;
    return true;
}
