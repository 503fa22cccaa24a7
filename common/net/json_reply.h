#pragma once

#include <QByteArray>

#include <json/json.h>

#include <optional>

// The JSON value of a whole server reply (no comments, nothing after the value); none when the
// reply is not JSON.
std::optional<Json::Value> ParseJsonReply(const QByteArray &reply);
