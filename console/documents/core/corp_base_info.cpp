/*
 * Converts between the one row of company data and the values the form edits. LoadCorpValues finds
 * cells by column name, but CorpDefaultRow and CorpBaseInfoRow build rows by position, so both
 * must keep the same order of 21 cells. A "-" stands for an empty cell in the row: loading a text
 * turns it into an empty string, and writing puts it back. List choices are indexes in the form
 * and entry texts in the row, matched through the lists of corp_lists.h.
 */
#include "console/documents/core/corp_base_info.h"

#include "common/table/table.h"
#include "common/text/cell_text.h"
#include "console/documents/core/corp_lists.h"
#include "console/documents/core/corp_memo.h"

namespace {

const QString kNoValue = QStringLiteral("-");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kZero = QStringLiteral("0");
// The year must be greater than this: 1970-12-31 falls back, 1971-01-01 is kept.
constexpr int kFirstYear = 1970;
// CORP_NO to IDENTIFIER_RANK: blank in the default row.
constexpr int kDefaultRowBlankTexts = 8;

// A cell of the row by its column name; "-" when the table has no such column.
QString cell(const CTableSingle &baseInfo, const char16_t *column)
{
    // Row 0 is taken without a check, so the table must already have a row; LoadCorpValues adds
    // one before its first call.
    const int index = baseInfo.FindColumn(QString::fromUtf16(column));
    return index < 0 ? kNoValue : baseInfo.GetRow(0)->value(index, kNoValue);
}

// A text that really is "-" cannot be told from an empty cell and also loads as empty.
QString text(const CTableSingle &baseInfo, const char16_t *column)
{
    const QString value = cell(baseInfo, column);
    return value == kNoValue ? QString() : value;
}

// "(선택)" is itself an entry and gives index 0, while "-" matches none and gives the fallback.
int entryIndex(const QStringList &entries, const QString &stored, int fallback)
{
    const int index = static_cast<int>(entries.indexOf(stored));
    return index < 0 ? fallback : index;
}

QDate storedDate(const QString &stored, QDate fallback)
{
    const QDate date = QDate::fromString(stored, kDateFormat);
    // The length test holds the text to the ten characters of the format, and an empty or "-" cell
    // fails it too.
    return stored.size() == kDateFormat.size() && date.isValid() && date.year() > kFirstYear ? date
                                                                                             : fallback;
}

QString entryText(const QStringList &entries, int index)
{
    // An index outside the list, such as -1, gives an empty text instead of failing.
    const QString entry = entries.value(index);
    return entry == kCorpNotChosen ? QString() : entry;
}

QString orNoValue(const QString &value)
{
    return value.isEmpty() ? kNoValue : value;
}

} // namespace

QStringList CorpDefaultRow(QDate today)
{
    // The first eight cells, AREA to BUSI_DIVISION. The "-" for REGU_FORM later loads as -1, no
    // button chosen.
    QStringList row = {kCorpNotChosen, kNoValue,       kNoValue,      kNoValue, today.toString(kDateFormat),
                       kCorpNotChosen, kCorpNotChosen, kCorpNotChosen};
    for (int column = 0; column < kDefaultRowBlankTexts; ++column)
        row << kNoValue;
    // Completes the row, 8 + 8 + 5 = 21 cells: PC_COUNT and PEOPLE_COUNT are "0", and the
    // telephone, address and memo between them are blank.
    row << kZero << kNoValue << kNoValue << kNoValue << kZero;
    return row;
}

CorpValues LoadCorpValues(CTableSingle &baseInfo, const CorpValues &defaults, QDate today)
{
    // This changes the caller's table and must come first, as cell needs a row to read.
    if (baseInfo.GetRowCount() == 0)
        baseInfo.AddRow(CorpDefaultRow(today));
    CorpValues values = defaults;
    // The only choice without a fallback: an unknown text gives -1, even when defaults has a form
    // selected.
    values.reguForm = static_cast<int>(CorpReguForms().indexOf(cell(baseInfo, u"REGU_FORM")));
    values.area = entryIndex(CorpAreas(), cell(baseInfo, u"AREA"), defaults.area);
    // Former organ names are translated before the lookup, since they are not entries of
    // CorpOrgans and would otherwise give the default.
    values.organ = entryIndex(CorpOrgans(), CurrentOrganText(cell(baseInfo, u"REGU_ORGAN")), defaults.organ);
    values.busiType = entryIndex(CorpBusiTypes(), cell(baseInfo, u"BUSI_TYPE"), defaults.busiType);
    values.busiDivision =
        entryIndex(CorpBusiDivisions(), cell(baseInfo, u"BUSI_DIVISION"), defaults.busiDivision);
    values.reguDate = storedDate(cell(baseInfo, u"REGU_DATE"), defaults.reguDate);
    values.regulator = text(baseInfo, u"REGULATOR");
    values.corpNo = text(baseInfo, u"CORP_NO");
    values.corpName = text(baseInfo, u"CORP_NAME");
    values.busiNo = text(baseInfo, u"BUSI_NO");
    values.ceoName = text(baseInfo, u"CEO_NAME");
    values.ceoNo = text(baseInfo, u"CEO_NO");
    values.identifierName = text(baseInfo, u"IDENTIFIER_NAME");
    values.identifierPosition = text(baseInfo, u"IDENTIFIER_POSITION");
    values.identifierRank = text(baseInfo, u"IDENTIFIER_RANK");
    values.pcCount = text(baseInfo, u"PC_COUNT");
    values.corpTel = text(baseInfo, u"CORP_TEL");
    values.corpAddress = text(baseInfo, u"CORP_ADDRESS");
    values.peopleCount = text(baseInfo, u"PEOPLE_COUNT");
    // Takes the raw cell, because DecodeCorpMemo handles "-" itself.
    const CorpMemo memo = DecodeCorpMemo(cell(baseInfo, u"MEMO"));
    values.memo = memo.memo;
    values.email = memo.email;
    return values;
}

QStringList CorpBaseInfoRow(const CorpValues &values)
{
    // The second cell has no counterpart in CorpValues and is written as "-". The memo is not
    // flattened, as EncodeCorpMemo keeps its line breaks as markers; the e-mail is, because it
    // goes in front of the memo unencoded.
    const QStringList row = {entryText(CorpAreas(), values.area),
                             QString(),
                             CorpReguForms().value(values.reguForm),
                             FlattenLineBreaks(values.regulator),
                             values.reguDate.toString(kDateFormat),
                             entryText(CorpOrgans(), values.organ),
                             entryText(CorpBusiTypes(), values.busiType),
                             entryText(CorpBusiDivisions(), values.busiDivision),
                             FlattenLineBreaks(values.corpNo),
                             FlattenLineBreaks(values.corpName),
                             FlattenLineBreaks(values.busiNo),
                             FlattenLineBreaks(values.ceoName),
                             FlattenLineBreaks(values.ceoNo),
                             FlattenLineBreaks(values.identifierName),
                             FlattenLineBreaks(values.identifierPosition),
                             FlattenLineBreaks(values.identifierRank),
                             FlattenLineBreaks(values.pcCount),
                             FlattenLineBreaks(values.corpTel),
                             FlattenLineBreaks(values.corpAddress),
                             EncodeCorpMemo(values.memo, FlattenLineBreaks(values.email)),
                             FlattenLineBreaks(values.peopleCount)};
    // One pass turns what came out empty into "-": unchosen entries, blank texts and an invalid
    // date.
    QStringList cells;
    for (const QString &value : row)
        cells << orNoValue(value);
    return cells;
}
