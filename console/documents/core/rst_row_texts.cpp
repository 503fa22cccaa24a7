#include "console/documents/core/rst_row_texts.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kNoValue = QStringLiteral("-");
const QString kCommercial = QStringLiteral("상용");
const QString kBrandName = QStringLiteral("브랜드");
const QString kAssembled = QStringLiteral("조립");
const QString kBrandNameCode = QStringLiteral("0");
const QString kAssembledCode = QStringLiteral("1");
const QString kFirstStage = QStringLiteral("1단계");
const QStringList kFirstStageGubuns = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9")};
// Indexed by the SW_TYPE code.
const QStringList kTypeTexts = {kCommercial, QStringLiteral("쉐어"), QStringLiteral("프리"),
                                QStringLiteral("폰트"), QStringLiteral("Conditional")};

constexpr int kPercent = 100;

} // namespace

QString RstTypeText(const QString &swType)
{
    if (swType == kCommercial)
        return kCommercial;
    for (int code = 0; code < kTypeTexts.size(); ++code) {
        if (swType == QString::number(code))
            return kTypeTexts.at(code);
    }
    return kNoValue;
}

QString RstStageText(const QString &gubun)
{
    return kFirstStageGubuns.contains(gubun) ? kFirstStage : kNoValue;
}

QString RstCopyCountText(int installs, int licences)
{
    return QString::number(installs - licences);
}

QString RstCopyRateText(int installs, int licences)
{
    if (installs == 0)
        return QString::number(0);
    const double rate = static_cast<double>((installs - licences) * kPercent) / installs;
    if (rate != std::trunc(rate))
        return QString::number(rate, 'f', 1);
    return QString::number(static_cast<int>(rate));
}

QString RstPcKindText(const QString &pcKinds)
{
    return pcKinds.compare(kBrandNameCode, Qt::CaseInsensitive) == 0 ? kBrandName : kAssembled;
}

QString RstInstallPcKindText(const QString &pcKinds)
{
    if (pcKinds == kBrandNameCode)
        return kBrandName;
    return pcKinds == kAssembledCode ? kAssembled : kNoValue;
}
