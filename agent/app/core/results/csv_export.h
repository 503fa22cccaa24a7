#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class UserPrompt;

// The CSV export of the result list: a heading line and one line per list row, cells joined by
// "," with every "," inside a cell replaced by "." (no quoting), in code page 949 with CR LF.

inline const QString kCsvReplaceQuestion = QStringLiteral("%1\n파일이 이미 있습니다. 바꾸시겠습니까?");
inline const QString kCsvWriteFailedMessage = QStringLiteral("CSV 파일을 저장하지 못하였습니다.\n%1");

enum class CsvWriteResult { Written, Kept, Failed };

// The export text of rows (the list's texts in display order, 13 per row), lines ended by "\n".
QString BuildCsvText(const QList<QStringList> &rows);

// text as the file holds it: code page 949 without byte-order mark, "\n" written as CR LF.
QByteArray CsvFileBytes(const QString &text);

// The file a chosen name is exported to: the name followed by ".csv", also when it ends in ".csv".
QString CsvTargetPath(const QString &chosenPath);

// Writes text to path, replacing it whole or not at all. An existing file is replaced only when the
// user agrees (Kept otherwise, the file untouched); a failure is told to the user (Failed).
CsvWriteResult WriteCsvFile(const QString &path, const QString &text, UserPrompt &prompt);

// Exports rows to the target of chosenPath (the name the save dialog gave).
CsvWriteResult ExportCsv(const QList<QStringList> &rows, const QString &chosenPath, UserPrompt &prompt);
