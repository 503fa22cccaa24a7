#pragma once

#include "widgets/buttons/dialog_buttons.h"

// Numbers of the transfer settings dialog; each control carries its number as objectName (its
// save button is kIdOk).
inline constexpr int kIddFileTransferSetting = 213;
inline constexpr int kIdcServerAddress = 1068;
inline constexpr int kIdcServerPort = 1069;
inline constexpr int kIdcSendSelectedFile = 1070;
