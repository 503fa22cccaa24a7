#include "common/user/user_data.h"

#include "common/platform/file_system.h"
#include "common/text/cell_text.h"
#include "common/text/file_name_part.h"

#include <QDir>

namespace {

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool isDriveText(const QString &drive)
{
    return drive.size() >= 2 && drive[0] >= u'A' && drive[0] <= u'Z' && drive[1] == u':';
}

QString missingText(const QString &field)
{
    return QStringLiteral("%1을(를) 입력하세요.").arg(field);
}

} // namespace

QString CheckUserFields(const UserData &data)
{
    const std::pair<const QString *, QString> fields[] = {{&data.groupName, QStringLiteral("소속")},
                                                          {&data.pcName, QStringLiteral("PC 이름")},
                                                          {&data.userName, QStringLiteral("사용자 이름")},
                                                          {&data.fileNamePart, QStringLiteral("파일 이름")}};
    for (const auto &[text, name] : fields) {
        if (isBlank(*text))
            return missingText(name);
        if (text->size() > kMaxUserFieldLength)
            return QStringLiteral("%1은(는) %2자까지 입력할 수 있습니다.").arg(name).arg(kMaxUserFieldLength);
    }
    if (data.pcKind != kPcKindBrand && data.pcKind != kPcKindAssembled)
        return QStringLiteral("PC 종류를 선택하세요.");
    return QString();
}

QString CheckUserDrives(const UserData &data)
{
    QString fields = CheckUserFields(data);
    if (!fields.isEmpty())
        return fields;
    if (data.drives.isEmpty())
        return QStringLiteral("점검할 드라이브를 하나 이상 선택하세요.");
    for (const QString &drive : data.drives) {
        if (!isDriveText(drive))
            return QStringLiteral("드라이브를 알 수 없습니다: %1").arg(drive);
    }
    return QString();
}

UserData FlattenedForCells(const UserData &data)
{
    UserData cells = data;
    for (QString *text : {&cells.groupName, &cells.pcName, &cells.userName, &cells.fileNamePart,
                          &cells.internalIp, &cells.cpu})
        *text = FlattenCell(*text);
    return cells;
}

QString IptFileName(const UserData &data)
{
    return QStringLiteral("%1_%2_%3.ipt")
        .arg(SanitiseFileNamePart(data.groupName), SanitiseFileNamePart(data.userName),
             SanitiseFileNamePart(data.fileNamePart));
}

QString IptPathIn(const QString &iptFolder, const UserData &data)
{
    const QString name = IptFileName(data);
    const QString path = QDir(iptFolder).filePath(name);
    return IsPlainFileName(name) && IsInsideFolder(iptFolder, path) ? path : QString();
}
