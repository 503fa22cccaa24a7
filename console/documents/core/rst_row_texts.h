#pragma once

#include <QString>

// The texts the result view shows for the codes and counts of a result's rows.

// SW_TYPE: "0" or "상용" 상용, "1" 쉐어, "2" 프리, "3" 폰트, "4" Conditional; anything else "-".
QString RstTypeText(const QString &swType);
// GUBUN "0", "1" or "9": "1단계"; anything else "-".
QString RstStageText(const QString &gubun);
// installs - licences in decimal.
QString RstCopyCountText(int installs, int licences);
// The copy rate in percent: 0 for no installs; one decimal when it has a fraction ("66.7"), else
// a whole number ("50").
QString RstCopyRateText(int installs, int licences);
// PC_KINDS of a PC row of the upper list: "0" (any case) "브랜드", anything else "조립".
QString RstPcKindText(const QString &pcKinds);
// PC_KINDS of an installation row: "0" "브랜드", "1" "조립", anything else "-".
QString RstInstallPcKindText(const QString &pcKinds);
