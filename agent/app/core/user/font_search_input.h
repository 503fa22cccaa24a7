#pragma once

#include "agent/engine/fontscan/font_scan_request.h"
#include "common/user/user_data.h"

// What the document font search dialog collects: the user data and one document or one folder.

enum class FontSearchTarget { Document, Folder };

// The request for the chosen target: path (blanks around it dropped) as the document or as the
// folder, the other left empty.
FontScanRequest BuildFontScanRequest(FontSearchTarget target, const QString &path);

// Why the input cannot be searched ("" when it can): CheckUserFields, then CheckFontScanRequest.
QString CheckFontSearchInput(const UserData &data, const FontScanRequest &request);
