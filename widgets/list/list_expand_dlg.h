#pragma once

#include <QDialog>

class CQmkListCtrl;

// "리스트 확대": a large window with a copy of a list as it is shown: its columns (headings,
// alignment, widths widened to what they hold), its shown rows in their order with texts, tags,
// data and check flags, and its text colour rule. The copy sorts and scrolls by itself; the source
// list is not changed.
class CListExpandDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CListExpandDlg(const CQmkListCtrl &source, QWidget *parent = nullptr);

    // The copy; its owner may set a double-click handler on it.
    CQmkListCtrl &List() { return *m_list; }

private:
    void copyColumns(const CQmkListCtrl &source);
    void copyRows(const CQmkListCtrl &source);
    void widenColumns();

    CQmkListCtrl *m_list;
};
