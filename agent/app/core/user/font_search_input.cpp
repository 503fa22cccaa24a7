#include "agent/app/core/user/font_search_input.h"

FontScanRequest BuildFontScanRequest(FontSearchTarget target, const QString &path)
{
    FontScanRequest request;
    (target == FontSearchTarget::Document ? request.file : request.folder) = path.trimmed();
    return request;
}

QString CheckFontSearchInput(const UserData &data, const FontScanRequest &request)
{
    const QString fields = CheckUserFields(data);
    return fields.isEmpty() ? CheckFontScanRequest(request) : fields;
}
