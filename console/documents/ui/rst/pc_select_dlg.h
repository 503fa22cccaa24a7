#pragma once

#include <QDialog>

#include <vector>

class CFileRST;
class QTreeWidget;

// The PCs of a result that an add puts installations on (dialog kDialogId): a checkable list of
// the PCs that PcChoiceRows offers for the program, none checked at first, with buttons that
// check or clear them all. GUI thread.
class CPcSelectDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDialogId = 28914;
    static constexpr int kPcListId = 2041;
    static constexpr int kCheckAllId = 2042;
    static constexpr int kCheckNoneId = 2043;

    // programRow: the "#SWLIST" row whose installations are added, -1 for a program the result has
    // not yet (every PC is offered). The PCs are read here; result is not kept.
    CPcSelectDlg(const CFileRST &result, int programRow, QWidget *parent = nullptr);

    // Whether any PC is offered.
    bool HasChoices() const;
    // The "#USERINFO" rows of the checked PCs, in table order.
    std::vector<int> ChosenRows() const;

private:
    void checkAll(Qt::CheckState state);

    QTreeWidget *m_pcs;
};
