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
