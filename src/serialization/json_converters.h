#pragma once

#include <string>

#include "serialization/json.h"
#include "serialization/member_kinds.h"
#include "serialization/nilable.h"
#include "serialization/untyped_value.h"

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

// For text members that a spreadsheet may have filled with a number, a flag or nothing at all. The definitions
// pages read their text cells through it.
struct StringConverter {
    template <class T>
    static constexpr bool CanConvert() {
        return TextKind<T>;
    }
    // A string gives its text, a number its digits, a flag "True" or "False", and null (as a missing value) "".
    // Anything else throws JsonError.
    static std::string ReadJson(const Json& json);
    // Text as a string, no value as null; a value of any other kind throws JsonError.
    static Json WriteJson(const UntypedValue& value);
};

}  // namespace ironwake
