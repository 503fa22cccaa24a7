/*
 * Parses the reply's bytes in place with JsonCpp, turning a failed parse into an empty optional.
 */
#include "common/net/json_reply.h"

#include <memory>
#include <string>

std::optional<Json::Value> ParseJsonReply(const QByteArray &reply)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without this, a valid value followed by stray text would be accepted.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(reply.constData(), reply.constData() + reply.size(), &root, &errors))
        return std::nullopt;
    return root;
}
