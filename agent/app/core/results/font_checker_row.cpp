#include "agent/app/core/results/font_checker_row.h"

#include "common/text/cell_text.h"
#include "common/text/code_page.h"
#include "common/text/split_string.h"

#include <QStringList>

namespace {

constexpr int kCheckerFieldCount = 5;

} // namespace

std::optional<FindingRow> BuildFontCheckerFinding(const QByteArray &payload, const QString &windowsFolder,
                                                  const AccessedDateLookup &accessedDate)
{
    const qsizetype end = payload.indexOf('\0');
    QString text = FromCp949(end < 0 ? payload : payload.left(end));
    text.remove(u'\'');
    QStringList fields = SplitString(text, QStringLiteral(","));
    if (fields.size() != kCheckerFieldCount)
        return std::nullopt;
    for (QString &field : fields)
        field = FlattenCell(field);
    const QString &type = fields[0];
    const QString &remark = fields[1];
    const QString &font = fields[2];
    const QString &file = fields[3];
    const QString &holder = fields[4];
    const QString fontsFolder = windowsFolder + QStringLiteral("\\Fonts\\");
    const QString date = FlattenCell(accessedDate(fontsFolder + file));
    FindingRow row;
    row.gubun = QStringLiteral("9");
    row.company = holder;
    row.product = font;
    row.originalFile = file;
    row.exeFile = file;
    row.dispCompany = holder;
    row.dispProduct = font;
    row.path = fontsFolder;
    row.createDate = date;
    row.swType = type;
    row.grpId = QStringLiteral("0");
    row.grpSeq = QStringLiteral("0");
    row.etc = remark;
    row.installDate = date;
    return row;
}
