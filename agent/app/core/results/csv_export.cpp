#include "agent/app/core/results/csv_export.h"

#include "common/platform/atomic_write.h"
#include "common/platform/debug_log.h"
#include "common/prompt/user_prompt.h"
#include "common/text/cell_text.h"
#include "common/text/code_page.h"

#include <QFileInfo>

namespace {

const QString kCsvHeading = QStringLiteral("순번,구분,유형,저작권사,프로그램명,제품시리얼,설치일,최종사용일,"
                                           "실행파일명,파일경로,비고,라이선스,레지스트리\n");

// A cell never breaks its line or its row: line breaks become blanks, commas full stops.
QString csvCell(const QString &cell)
{
    return FlattenLineBreaks(cell).replace(u',', u'.');
}

} // namespace

QString BuildCsvText(const QList<QStringList> &rows)
{
    QString text = kCsvHeading;
    for (const QStringList &row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString &cell : row)
            cells << csvCell(cell);
        text += cells.join(u',') + u'\n';
    }
    return text;
}

QByteArray CsvFileBytes(const QString &text)
{
    QString crLf = text;
    crLf.replace(u'\n', QStringLiteral("\r\n"));
    return ToCp949(crLf);
}

QString CsvTargetPath(const QString &chosenPath)
{
    return chosenPath + QStringLiteral(".csv");
}

CsvWriteResult WriteCsvFile(const QString &path, const QString &text, UserPrompt &prompt)
{
    if (QFileInfo::exists(path) && !prompt.AskYesNo(kCsvReplaceQuestion.arg(path)))
        return CsvWriteResult::Kept;
    QString error;
    if (!WriteFileAtomically(path, CsvFileBytes(text), &error)) {
        DebugLog(QStringLiteral("CSV export %1: %2").arg(path, error));
        prompt.ShowMessage(kCsvWriteFailedMessage.arg(path));
        return CsvWriteResult::Failed;
    }
    return CsvWriteResult::Written;
}

CsvWriteResult ExportCsv(const QList<QStringList> &rows, const QString &chosenPath, UserPrompt &prompt)
{
    return WriteCsvFile(CsvTargetPath(chosenPath), BuildCsvText(rows), prompt);
}
