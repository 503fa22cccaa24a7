/*
 * Looks for the first reason not to save the form and returns it with the control to focus.
 * CheckCorpValues runs its checks in sequence and stops at the first failure, so a later check can
 * rely on the earlier ones having passed. The text checks are loops over two tables, whose row
 * order decides which message comes first; a new field needs a row there, not new code. The values
 * are only read.
 */
#include "console/documents/core/corp_checks.h"

#include "console/documents/core/corp_ids.h"

#include <array>

namespace {

using Text = QString CorpValues::*;

// The member pointer lets one loop read a different field of CorpValues for each row.
struct RequiredText
{
    Text text;
    int controlId;
    const char16_t *message;
};

struct LimitedText
{
    Text text;
    int controlId;
    const char16_t *label;
    int limit;
};

// Only an empty text fails: a space or "0" passes.
const std::array<RequiredText, 7> kRequiredTexts = {{
    {&CorpValues::peopleCount, kCorpPeopleCountId, u"직원수를 입력해 주세요"},
    {&CorpValues::corpName, kCorpNameId, u"회사명을 입력해 주세요"},
    {&CorpValues::identifierName, kCorpIdentifierNameId, u"확인자명을 입력해 주세요"},
    {&CorpValues::identifierPosition, kCorpIdentifierPositionId, u"확인자소속을 입력해 주세요"},
    {&CorpValues::identifierRank, kCorpIdentifierRankId, u"확인자직위를 입력해 주세요"},
    {&CorpValues::corpTel, kCorpTelId, u"회사전화번호를 입력해 주세요"},
    {&CorpValues::corpAddress, kCorpAddressId, u"회사주소를 입력해 주세요"},
}};

// Limits count UTF-16 units, so a precomposed Hangul syllable counts as one. The memo is measured
// as the form holds it, where a line break is one unit and not the four of its stored marker.
const std::array<LimitedText, 9> kLimitedTexts = {{
    {&CorpValues::regulator, kCorpRegulatorId, u"점검자", 20},
    {&CorpValues::peopleCount, kCorpPeopleCountId, u"직원수", 8},
    {&CorpValues::corpName, kCorpNameId, u"회사명", 50},
    {&CorpValues::identifierName, kCorpIdentifierNameId, u"확인자명", 20},
    {&CorpValues::identifierPosition, kCorpIdentifierPositionId, u"확인자소속", 50},
    {&CorpValues::identifierRank, kCorpIdentifierRankId, u"확인자직위", 20},
    {&CorpValues::corpTel, kCorpTelId, u"전화번호", 11},
    {&CorpValues::corpAddress, kCorpAddressId, u"회사주소", 400},
    {&CorpValues::memo, kCorpMemoId, u"기타메모", 2000},
}};

CorpCheckFailure failure(const char16_t *message, int controlId)
{
    return {QString::fromUtf16(message), controlId};
}

std::optional<CorpCheckFailure> checkChoices(const CorpValues &values)
{
    // Rejects both index 0, the "(선택)" entry, and -1, no selection.
    if (values.area <= 0)
        return failure(u"지역을 선택해 주세요", kCorpAreaId);
    if (values.busiType <= 0)
        return failure(u"업종을 선택해 주세요", kCorpBusiTypeId);
    if (values.busiDivision <= 0)
        return failure(u"기업분류를 선택해 주세요", kCorpBusiDivisionId);
    return std::nullopt;
}

std::optional<CorpCheckFailure> checkRequiredTexts(const CorpValues &values)
{
    for (const RequiredText &required : kRequiredTexts) {
        // The member pointer is taken from the row first and then applied to values.
        if ((values.*required.text).isEmpty())
            return failure(required.message, required.controlId);
    }
    return std::nullopt;
}

std::optional<CorpCheckFailure> checkLimits(const CorpValues &values)
{
    for (const LimitedText &limited : kLimitedTexts) {
        // The limit itself is allowed: with 20, a text of 20 units passes and one of 21 fails.
        if ((values.*limited.text).size() > limited.limit)
            return CorpCheckFailure{CorpLimitMessage(QString::fromUtf16(limited.label), limited.limit),
                                    limited.controlId};
    }
    return std::nullopt;
}

} // namespace

QString CorpLimitMessage(const QString &label, int limit)
{
    return QStringLiteral("%1은(는) %2자까지 입력할 수 있습니다.").arg(label).arg(limit);
}

std::optional<CorpCheckFailure> CheckCorpValues(const CorpValues &values)
{
    if (auto failed = checkChoices(values))
        return failed;
    if (auto failed = checkRequiredTexts(values))
        return failed;
    // EncodeCorpMemo wraps the e-mail in angle brackets, and DecodeCorpMemo accepts none inside
    // them. With one there, the e-mail would not be recognised on loading and would stay in the
    // memo.
    if (values.email.contains(QLatin1Char('<')) || values.email.contains(QLatin1Char('>')))
        return CorpCheckFailure{kCorpEmailBracketMessage, kCorpEmailId};
    return checkLimits(values);
}
