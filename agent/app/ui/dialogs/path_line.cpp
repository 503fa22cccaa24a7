/*
 * Builds a named line edit whose length limit covers typed and pasted text and cuts longer initial
 * text.
 */
#include "agent/app/ui/dialogs/path_line.h"

#include <QLineEdit>

namespace {

constexpr int kMaxPathLength = 260;

} // namespace

QLineEdit *NewPathLine(int controlId, const QString &text, QWidget *parent)
{
    auto *line = new QLineEdit(text, parent);
    line->setObjectName(QString::number(controlId));
    line->setMaxLength(kMaxPathLength);
    return line;
}
