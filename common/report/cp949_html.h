#pragma once

#include <QByteArray>
#include <QStringView>

// html in code page 949 (ToCp949), with every character that code page 949 lacks written as the
// numeric character reference of its code point ("😀" as "&#128512;"), so that the page keeps it and
// the encoding never fails halfway. An unpaired surrogate is written as the reference of its unit.
// Thread-safe.
QByteArray ToCp949Html(QStringView html);
