#pragma once

#include <QStringList>

// The entries of the company form's lists; index 0 of the first four means nothing chosen.
inline const QString kCorpNotChosen = QStringLiteral("(선택)");

const QStringList &CorpAreas();
const QStringList &CorpBusiTypes();
const QStringList &CorpBusiDivisions();
const QStringList &CorpOrgans();
const QStringList &CorpOffices();
// The texts of the regulation-form radio buttons, in order.
const QStringList &CorpReguForms();

// The organ entry a stored REGU_ORGAN stands for: the former "체신청" and "기타" are read as
// "문체부(특사경)" and "경찰"; any other text as it is.
QString CurrentOrganText(const QString &stored);
