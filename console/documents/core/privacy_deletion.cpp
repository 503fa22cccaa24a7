#include "console/documents/core/privacy_deletion.h"

#include "common/datafile/file_rst.h"

#include <utility>

bool DeletePrivacy(CFileRST &result, const PrivacyColumns &columns)
{
    const std::pair<bool, CFileRST::UserInfoColumnCode> blanks[] = {
        {columns.groupName, CFileRST::kBlankGroupName},
        {columns.ip, CFileRST::kBlankPcIp},
        {columns.pcName, CFileRST::kBlankPcName},
        {columns.userName, CFileRST::kBlankUserName},
    };
    bool modified = false;
    for (const auto &[ticked, code] : blanks) {
        if (ticked && result.BlankUserInfoColumn(code))
            modified = true;
    }
    return modified;
}
