#pragma once

#include <QString>
#include <QtGlobal>

struct RunCounters;
struct ScanOptions;

// The mode of a run as the history log names it: "선별" (selective), "폰트만" (fonts only), else
// "정밀" (precise) or "기본", followed by "/폰트" with the font search.
QString RunModeText(bool selective, const ScanOptions &options);

// "옵션 (<mode>), 점검 시작 ": the history record of a run's start.
QString RunStartRecord(bool selective, const ScanOptions &options);

// "경과 시간 : 1시2분3초", "경과 시간 : 2분3초" or "경과 시간 : 3초" of whole elapsed seconds.
QString ElapsedText(qint64 elapsedMs);

// The summary of a run: with the fonts-only option "<elapsed>, (<hwp> 한글, <pdf> PDF)/(총 <files>)",
// otherwise "<elapsed>, 총 <files>".
QString SummaryText(const ScanOptions &options, const RunCounters &counters, const QString &elapsedText);
