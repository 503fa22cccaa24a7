/*
 * Builds the Korean texts for the history log and status area from the run's options, counters and
 * elapsed time, keeping no state.
 */
#include "agent/engine/scan/scan_texts.h"

#include "agent/engine/scan/scan_run_state.h"

using namespace Qt::StringLiterals;

QString RunModeText(bool selective, const ScanOptions &options)
{
    // Selective wins over the options, and fonts-only over precise and the font search.
    if (selective)
        return u"선별"_s;
    if (options.fontOnly)
        return u"폰트만"_s;
    const QString mode = options.precise ? u"정밀"_s : u"기본"_s;
    return options.fontSearch ? mode + u"/폰트"_s : mode;
}

QString RunStartRecord(bool selective, const ScanOptions &options)
{
    return u"옵션 ("_s + RunModeText(selective, options) + u"), 점검 시작 "_s;
}

QString ElapsedText(qint64 elapsedMs)
{
    // 3,723,999 ms gives 3723 s: 1 hour, 123 / 60 = 2 minutes, 3 seconds. A negative span counts
    // as 0.
    const qint64 seconds = qMax<qint64>(elapsedMs, 0) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    if (hours > 0)
        return u"경과 시간 : %1시%2분%3초"_s.arg(hours).arg(minutes).arg(seconds % 60);
    if (minutes > 0)
        return u"경과 시간 : %1분%2초"_s.arg(minutes).arg(seconds % 60);
    return u"경과 시간 : %1초"_s.arg(seconds % 60);
}

QString SummaryText(const ScanOptions &options, const RunCounters &counters, const QString &elapsedText)
{
    // Each arg call fills the lowest marker left, so the order of the calls must follow the
    // numbers.
    if (options.fontOnly)
        return u"%1, (%2 한글, %3 PDF)/(총 %4)"_s.arg(elapsedText)
            .arg(counters.hwpDocuments)
            .arg(counters.pdfDocuments)
            .arg(counters.files);
    return u"%1, 총 %2"_s.arg(elapsedText).arg(counters.files);
}
