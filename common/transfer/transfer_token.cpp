#include "common/transfer/transfer_token.h"

#include "common/platform/profile_file.h"
#include "common/transfer/file_transfer_header.h"

#include <algorithm>

bool IsValidTransferToken(QStringView token)
{
    return token.size() == kTransferTokenChars
           && std::all_of(token.begin(), token.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> ReadTransferToken(const ProfileFile &settings)
{
    std::optional<QString> token = settings.Read(kFileTransferSection, kTransferTokenKey);
    if (!token || !IsValidTransferToken(*token))
        return std::nullopt;
    return token;
}
