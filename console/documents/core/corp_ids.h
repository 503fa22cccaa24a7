/*
 * Names the numbers of the company form and its controls, so that code such as the checks in
 * corp_checks.cpp can point to a control without repeating its number.
 */
#pragma once

// Controls of the company form (template kCorpFormId), by number.
inline constexpr int kCorpFormId = 28908;

inline constexpr int kCorpAreaId = 27817;
inline constexpr int kCorpOrganId = 27818;
inline constexpr int kCorpBusiTypeId = 27819;
inline constexpr int kCorpBusiDivisionId = 27820;
inline constexpr int kCorpReguDateId = 27821;
inline constexpr int kCorpOfficeId = 27822;

// The numbers have gaps, such as 46715 to 46720, and the date label lies in another range, so a
// control's number cannot be worked out from its neighbour's.
inline constexpr int kCorpRegulatorId = 46713;
inline constexpr int kCorpRegulatorLabelId = 46715;
inline constexpr int kCorpReguDateLabelId = 26731;
inline constexpr int kCorpNameId = 46720;
inline constexpr int kCorpBusiNoId = 46721;
inline constexpr int kCorpCeoNameId = 46722;
inline constexpr int kCorpCeoNoId = 46723;
inline constexpr int kCorpPcCountId = 46724;
inline constexpr int kCorpTelId = 46725;
inline constexpr int kCorpAddressId = 46726;
inline constexpr int kCorpIdentifierNameId = 46727;
inline constexpr int kCorpIdentifierPositionId = 46728;
inline constexpr int kCorpIdentifierRankId = 46729;
inline constexpr int kCorpPeopleCountId = 46730;
inline constexpr int kCorpNoId = 46731;
inline constexpr int kCorpEmailId = 46732;
inline constexpr int kCorpMemoId = 46733;

// The regulation-form radio group: its label and the four buttons in order.
inline constexpr int kCorpReguFormLabelId = 26708;
inline constexpr int kCorpReguFormGroupId = 26709;
// The position is the index held in CorpValues::reguForm and the one in CorpReguForms, so both
// orders must change together. Index 0 is 26822 and 3 is 26825; -1 means no button and must not be
// used as an index here.
inline constexpr int kCorpReguFormIds[] = {26822, 26823, 26824, 26825};
inline constexpr int kCorpOrganLabelId = 26710;
