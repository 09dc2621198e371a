#include "server/profiles/localized_message.h"

#include "serialization/json_walker.h"

namespace ironwake::LocalizedMessageHelper {

ServerMessage ToServerMessage(const LocalizedMessage& message) {
    return {.Data = ToBytes(ToJson(message).Dump()), .MessageType = "LocalizedMessage"};
}

LocalizedMessage FromServerMessage(const ServerMessage& message) {
    return FromJson<LocalizedMessage>(Json::Parse(ToText(message.Data)));
}

}  // namespace ironwake::LocalizedMessageHelper
