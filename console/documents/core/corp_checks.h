#pragma once

#include "console/documents/core/corp_values.h"

#include <optional>

// Why the company form cannot be saved: the message to show and the control (corp_ids.h) that
// gets the focus.
struct CorpCheckFailure
{
    QString message;
    int controlId = 0;
};

inline const QString kCorpEmailBracketMessage = QStringLiteral("이메일 주소에는 < 와 > 를 쓸 수 없습니다.");
// "<label>은(는) <limit>자까지 입력할 수 있습니다."
QString CorpLimitMessage(const QString &label, int limit);

// The first failure of values, checked in this order: the ten required choices and texts
// (area, business type and division, people count, company name, identifier name, position and
// rank, telephone, address), the e-mail's angle brackets, then the length limits of the shown
// fields in form order. Empty when the values can be saved.
std::optional<CorpCheckFailure> CheckCorpValues(const CorpValues &values);
