#pragma once

#include <QString>
#include <QStringList>

// Splits text at every occurrence of separator (which may be several characters, such as CR LF).
// An empty piece becomes "-"; an empty piece after the last separator is dropped, so "a\tb\t"
// gives two values and "" gives none. An empty separator gives the whole text as one value.
QStringList SplitString(const QString &text, const QString &separator);
