#pragma once

#include "console/shell/core/document_types.h"

#include <QDialog>
#include <QList>

#include <optional>

class QListWidget;

// "새로 만들기": the choice of the type of a new document among types (each shown by its new-file
// name). Its list carries the objectName kTypeListName.
class CNewTypeDlg : public QDialog
{
    Q_OBJECT

public:
    inline static const QString kTypeListName = QStringLiteral("typeList");

    explicit CNewTypeDlg(const QList<DocumentType> &types, QWidget *parent = nullptr);

    // The selected type; nothing when none is selected.
    std::optional<DocumentType> Chosen() const;

private:
    QList<DocumentType> m_types;
    QListWidget *m_list;
};
