#pragma once

#include <QDateTime>
#include <QString>

// What the codes of a printed page's header or footer stand for on one page.
struct PageTextContext
{
    QString title;       // &w: the title of the printed page
    QString url;         // &u: the address of the printed file
    QDateTime printedAt; // &d, &D, &t, &T
    int page = 1;        // &p, counted from 1
    int pages = 1;       // &P
};

// A header or footer as it is drawn: its parts at the left, in the centre and at the right.
struct PageTextParts
{
    QString left;
    QString centre;
    QString right;
};

// The formats of the date and time codes, in the Korean locale (docs/reports.md).
inline constexpr char16_t kShortDateFormat[] = u"yyyy-MM-dd";         // &d: 2024-03-05
inline constexpr char16_t kLongDateFormat[] = u"yyyy년 M월 d일 dddd"; // &D: 2024년 3월 5일 화요일
inline constexpr char16_t kTimeFormat[] = u"AP h:mm:ss";              // &t: 오후 3:04:05
inline constexpr char16_t k24HourTimeFormat[] = u"HH:mm:ss";          // &T: 15:04:05

// codes with every code replaced: &w title, &u address, &d short date, &D long date, &t time, &T
// 24-hour time, &p page, &P pages, && one "&". &b splits the text: without one it all stands at the
// left; one &b gives the left and the right part; two give left, centre and right, and a further &b
// is dropped. "&" before any other character, or at the end, stays as it is.
PageTextParts ExpandPageText(const QString &codes, const PageTextContext &context);
