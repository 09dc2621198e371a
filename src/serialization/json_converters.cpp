/*
 * Converts embedded records, profile module states and loose text cells between JSON and their
 * stored form. In text mode a record's bytes are JSON already, so writing parses them and reading
 * prints the object back on one line. UserProfileModulesConverter applies that conversion to each
 * state under its module name.
 */
#include "serialization/json_converters.h"

#include <fmt/format.h>

#include "serialization/serializer.h"

namespace ironwake {
namespace {

void ExpectObject(const Json& json) {
    if (!json.IsObject()) throw JsonError("Unexpected token!");
}

}  // namespace

bool CommandDataConverter::CanConvert() {
    return Serializer::Implementation().Mode == SerializerMode::Text;
}

Json CommandDataConverter::Write(ByteSpan record) {
    return Json::Parse(ToText(record));
}

Bytes CommandDataConverter::Read(const Json& json) {
    ExpectObject(json);
    return ToBytes(json.Dump());
}

Json UserProfileModulesConverter::Write(const Modules& modules) {
    if (modules.IsNil()) return {};

    Json::Object members;
    for (const auto& [name, state] : modules) members.emplace_back(name, CommandDataConverter::Write(state));
    return members;
}

UserProfileModulesConverter::Modules UserProfileModulesConverter::Read(const Json& json) {
    // Null stands for a nil map, mirroring Write. An empty array is taken as a map without
    // entries, while a filled one throws.
    if (json.IsNull()) return kNil;
    if (json.IsArray()) {
        if (!json.Items().empty()) throw JsonError("Non-empty JSON array does not make a valid Dictionary!");
        return {};
    }

    ExpectObject(json);
    Modules modules;
    // A state that is not an object throws, null included.
    for (const auto& [name, state] : json.Members()) modules[name] = CommandDataConverter::Read(state);
    return modules;
}

std::string StringConverter::ReadJson(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return json.AsBool() ? "True" : "False";
    if (!json.IsNumber()) return json.AsString();
    // A number counts by its value, so 5.0 is a whole number.
    const bool isWhole = json.NumberText().find_first_of(".eE") == std::string::npos;
    // Digits without a point or exponent pass through unrounded, however long; 1e3 goes through a
    // double and gives 1000.
    return isWhole ? json.NumberText() : fmt::to_string(json.AsDouble());
}

Json StringConverter::WriteJson(const UntypedValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    throw JsonError("expected a text value");
}

}  // namespace ironwake
