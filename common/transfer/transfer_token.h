#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class ProfileFile;

// The token that the agent writes into every transfer header: four ASCII digits, the same in the
// agent and the console. A deployment setting (key kTransferTokenKey of section "FileTransfer" in
// QmkSetting.ini), never in the source, never traced or shown.
inline constexpr char16_t kTransferTokenKey[] = u"Token";

bool IsValidTransferToken(QStringView token);

// The token of settings; nullopt when it is missing or not four ASCII digits.
std::optional<QString> ReadTransferToken(const ProfileFile &settings);
