#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 949 (the Windows Korean code page, a superset of EUC-KR) is the encoding of every data
// file, report and export. Both calls are thread-safe.

// Characters that code page 949 cannot hold become "?".
QByteArray ToCp949(QStringView text);

// Bytes that are not valid code page 949 are replaced and the decoding goes on.
QString FromCp949(QByteArrayView bytes);

// UTF-16LE, unit for unit: every UTF-16 unit of text as two bytes, low byte first, unpaired
// surrogates included (the Windows file formats store whatever units a text has).
QByteArray ToUtf16Le(QStringView text);

// The reverse: every two bytes one unit; an odd last byte is dropped.
QString FromUtf16Le(QByteArrayView bytes);
