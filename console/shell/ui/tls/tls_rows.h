#pragma once

#include <QList>
#include <QStringList>

#include <array>

class CTableMulti;

// The two lists of the TLS view: the programs ("#SWLIST") and the PCs ("#USERINFO") of a totals
// file, one row per table row in table order, numbered as the result list numbers its rows
// (ResultRowNumber).
struct TlsListColumn
{
    const char16_t *title;
    int width;
};

// 순번, GUBUN, the type text of SW_TYPE, COMPANY, PRODUCT, INSTALL_CNT, ETC (empty for "-").
inline constexpr std::array<TlsListColumn, 7> kTlsProgramColumns = {{
    {u"순번", 50},
    {u"구분", 40},
    {u"유형", 60},
    {u"저작권사", 150},
    {u"프로그램명", 220},
    {u"설치수량", 70},
    {u"비고", 100},
}};

// 순번, GROUP_NAME, USER_NAME, PC_NAME, PC_IP on one line, OS_KINDS, the PC kind text.
inline constexpr std::array<TlsListColumn, 7> kTlsPcColumns = {{
    {u"순번", 50},
    {u"회사(부서)명", 120},
    {u"사용자명", 90},
    {u"컴퓨터명", 120},
    {u"IP", 160},
    {u"운영체제", 160},
    {u"PC종류", 60},
}};

QList<QStringList> TlsProgramRows(const CTableMulti &swList);
QList<QStringList> TlsPcRows(const CTableMulti &userInfo);
