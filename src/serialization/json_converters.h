#pragma once

#include <string>

#include "serialization/json.h"
#include "serialization/nilable.h"

// In text mode the bytes of a serialized record are themselves JSON. These converters show them as nested
// objects instead of base64, so that people can read a whole command or state.

namespace ironwake {

// For a command's argument record. The JSON walker applies it to every EmbeddedRecord.
struct CommandDataConverter {
    // True only in text mode.
    static bool CanConvert();
    static Json Write(ByteSpan record);
    // Gives the object as compact text.
    static Bytes Read(const Json& json);
};

// For the module states of a user profile. It is bound to no member: a tool applies it where it wants it.
struct UserProfileModulesConverter {
    using Modules = NilableMap<std::string, NilableBytes>;

    static bool CanConvert() { return CommandDataConverter::CanConvert(); }
    static Json Write(const Modules& modules);
    static Modules Read(const Json& json);
};

}  // namespace ironwake
