#pragma once

#include "common/report/export_table.h"

#include <QDateTime>
#include <QString>

#include <vector>

class CFileRST;

// The texts the view shows around an export.
inline constexpr char16_t kExportFolderTitle[] = u"저장경로 선택";
inline constexpr char16_t kExportNoRowsMessage[] = u"대상을 선택하세요.";
inline constexpr char16_t kExportFailedMessage[] = u"엑셀 저장실패";
inline constexpr char16_t kExportDoneMessage[] = u"엑셀 저장완료";

// The export's file in folder: "<title>_<yyyy>년<MM>월<dd>일<hh>시<mm>분<ss>초.xls" of localTime, every
// part but the year two digits, hours 0-23.
QString ExportFilePath(const QString &folder, const QString &title, const QDateTime &localTime);

// Writes BuildExport(result, title, columnText, choices) as ExportFilePath(folder, title, localTime)
// in code page 949 (ToCp949Html), without a byte-order mark, replacing a file of that name
// atomically. Returns the file's path, or "" when it cannot be written (an earlier file stays whole).
// The caller shows kExportNoRowsMessage instead of calling it when there is no choice.
QString WriteExport(const CFileRST &result, const QString &folder, const QString &title,
                    const QString &columnText, const std::vector<ExportChoice> &choices,
                    const QDateTime &localTime);
