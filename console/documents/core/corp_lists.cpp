/*
 * Supplies the entry texts of the form's lists and maps former organ names to present ones. Both
 * position and text carry meaning: CorpValues and the settings read by CorpDefaults hold indexes,
 * while a stored row holds texts. Reordering a list therefore changes what a saved setting
 * selects, and rewording an entry stops older rows from matching it. Each list is built on the
 * first call and lives until the program ends, so the returned references stay valid.
 */
#include "console/documents/core/corp_lists.h"

const QStringList &CorpAreas()
{
    // An Area setting of 9 selects "서울", counting "(선택)" as 0.
    static const QStringList areas = {kCorpNotChosen,         QStringLiteral("강원"), QStringLiteral("경기"),
                                      QStringLiteral("경남"), QStringLiteral("경북"), QStringLiteral("광주"),
                                      QStringLiteral("대구"), QStringLiteral("대전"), QStringLiteral("부산"),
                                      QStringLiteral("서울"), QStringLiteral("세종"), QStringLiteral("울산"),
                                      QStringLiteral("인천"), QStringLiteral("전남"), QStringLiteral("전북"),
                                      QStringLiteral("제주"), QStringLiteral("충남"), QStringLiteral("충북")};
    return areas;
}

const QStringList &CorpBusiTypes()
{
    // Stored texts are matched exactly, so the dots inside an entry belong to it.
    static const QStringList types = {kCorpNotChosen,
                                      QStringLiteral("제조업"),
                                      QStringLiteral("건설업"),
                                      QStringLiteral("도.소매.운송업"),
                                      QStringLiteral("금융.보험업"),
                                      QStringLiteral("정보서비스업"),
                                      QStringLiteral("전문서비스업"),
                                      QStringLiteral("공공행정"),
                                      QStringLiteral("교육서비스업"),
                                      QStringLiteral("문화관련업등"),
                                      QStringLiteral("기타")};
    return types;
}

const QStringList &CorpBusiDivisions()
{
    // "기타" is index 6 here but 10 in CorpBusiTypes: an index has meaning only with its own list.
    static const QStringList divisions = {
        kCorpNotChosen,           QStringLiteral("대기업"),   QStringLiteral("중소기업"),
        QStringLiteral("소기업"), QStringLiteral("공공기관"), QStringLiteral("교육기관"),
        QStringLiteral("기타")};
    return divisions;
}

const QStringList &CorpOrgans()
{
    // Positions 1 and 2 are used by CurrentOrganText, and 2 is also the default organ in
    // CorpValues and CorpDefaults. An entry inserted before them would shift all of these.
    static const QStringList organs = {kCorpNotChosen,
                                       QStringLiteral("문체부(특사경)"),
                                       QStringLiteral("경찰"),
                                       QStringLiteral("검찰"),
                                       QStringLiteral("경찰(솔담원 단독지원)"),
                                       QStringLiteral("검찰(솔담원 단독지원)"),
                                       QStringLiteral("솔담원 단독지원")};
    return organs;
}

const QStringList &CorpOffices()
{
    // There is no "(선택)" here, so index 0 is a real choice.
    static const QStringList offices = {
        QStringLiteral("서울"), QStringLiteral("부산"), QStringLiteral("세종"),
        QStringLiteral("광주"), QStringLiteral("대구"), QStringLiteral("대전"),
        QStringLiteral("검찰"), QStringLiteral("경찰"), QStringLiteral("기타")};
    return offices;
}

const QStringList &CorpReguForms()
{
    // Has no entry for nothing chosen; that state is -1.
    static const QStringList forms = {QStringLiteral("상시"), QStringLiteral("신고"),
                                      QStringLiteral("고소/고발"), QStringLiteral("기타")};
    return forms;
}

QString CurrentOrganText(const QString &stored)
{
    // Neither former name is an entry of CorpOrgans, so the translation hides no present choice.
    if (stored == QStringLiteral("체신청"))
        return CorpOrgans().at(1);
    if (stored == QStringLiteral("기타"))
        return CorpOrgans().at(2);
    // "-" also passes through unchanged; it then matches no entry, and LoadCorpValues keeps its
    // default.
    return stored;
}
