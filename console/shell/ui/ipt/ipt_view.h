#pragma once

#include "console/shell/ui/checklist/checklist_target.h"

#include <QWidget>

class CIptDoc;
class CQmkListCtrl;
class QHBoxLayout;
class QLabel;

// Asked before a "CHECK" drop adds its programs.
inline const QString kIptCopyQuestion = QStringLiteral("복사하시겠습니까?");
// Told when a drop carries no payload this console can read.
inline const QString kIptDropUnreadableMessage = QStringLiteral("정보가 부족하여 복사 할 수 없습니다.");
// Told when delete finds no finding selected.
inline const QString kIptNothingToDeleteMessage = QStringLiteral("삭제할 프로그램을 선택해 주십시요.");

// The view of an IPT document: who and which PC the inspection is of (group, PC, user, PC kind)
// and its findings in the agent's result columns (kResultListColumns), each row carrying its
// "#SWLIST" row as data, so sorting the list changes nothing it acts on. Takes programs from the
// checklist dialog's Add and from drops of the "CHECK" format.
class CIptView : public QWidget, public ChecklistTarget
{
    Q_OBJECT

public:
    static constexpr int kFindingListId = 1000;

    explicit CIptView(CIptDoc &document, QWidget *parent = nullptr);

    // Adds the programs and selects the new findings.
    void AddFromChecklist(ChecklistKind kind, const QList<int> &positions) override;
    // Deletes the selected findings after kDeleteQuestion.
    void DeleteSelectedFindings();
    // Shows the checklist dialog bound to this view (the document's opener).
    void RequestChecklist();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QLabel *addSummaryField(QHBoxLayout &summary, const QString &label, const QString &name);
    void fill();
    void selectFindings(const QList<int> &rows);

    CIptDoc &m_document;
    QLabel *m_groupName = nullptr;
    QLabel *m_pcName = nullptr;
    QLabel *m_userName = nullptr;
    QLabel *m_pcKind = nullptr;
    CQmkListCtrl *m_findings = nullptr;
};
