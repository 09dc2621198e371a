/*
 * Registers the game's configuration, lays an optional override file over it and checks the
 * signing key. Overrides are read into a copy that replaces the configuration once it has passed.
 * The shared configuration is read separately on injection, where a missing file or a JsonError is
 * logged and does not stop the start.
 */
#include "foundation/config/config.h"

#include <algorithm>
#include <cctype>

#include "base/files.h"
#include "base/log.h"
#include "foundation/di/container_extensions.h"
#include "serialization/json_walker.h"

namespace ironwake {
namespace {

constexpr std::string_view kSharedConfigFile = "sharedConfig.json";

// The message must not repeat the key, which may be a secret with one digit wrong.
void CheckSigningKey(std::string_view key) {
    const auto isHexDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
    // Letters may be of either case, and an empty key fails on its length.
    if (key.size() != 32 || !std::ranges::all_of(key, isHexDigit)) {
        throw ConfigError("SigningKey must be 32 hexadecimal digits");
    }
}

// The parser quotes the text where it stopped, which may be the signing key with its closing quote missing.
std::string WithoutQuotedText(std::string message) {
    // Everything from the marker on is cut off, and a message without it passes unchanged.
    const size_t quotation = message.find("; last read:");
    if (quotation != std::string::npos) message.resize(quotation);
    return message;
}

template <class T>
void Merge(std::string_view json, T& config) {
    // Starting from a copy keeps the present value of fields that the JSON leaves out. If reading
    // or the key check throws, config is still as it was.
    T merged = config;
    try {
        const Json overrides = Json::Parse(json);
        ReadField(FieldSource{overrides}, merged);
    } catch (const std::runtime_error& error) {
        throw ConfigError(WithoutQuotedText(error.what()));
    }
    CheckSigningKey(merged.SigningKey);
    config = std::move(merged);
}

void MergeFile(const std::string& file, Config& config) {
    try {
        const std::optional<std::string> json = ReadFile(file);
        if (!json) throw ConfigError("there is no such file");
        config.MergeWith(*json);
    } catch (const std::runtime_error& error) {
        throw ConfigError(fmt::format("Cannot use the configuration {}: {}", file, error.what()));
    }
}

}  // namespace

void Config::OnInjected() {
    const std::optional<std::string> text = Resources::Read(kSharedConfigFile);
    if (!text) {
        Log::Error("{} not found in resources folder!", kSharedConfigFile);
        return;
    }
    Log::Info("{}", *text);
    try {
        // The type is qualified because the member of the same name hides it here. The member is
        // assigned after parsing succeeds, so an error leaves its earlier value.
        SharedConfig = FromJson<ironwake::SharedConfig>(Json::Parse(*text));
    } catch (const JsonError& error) {
        ParseError(error, kSharedConfigFile);
    }
}

void Config::MergeWith(std::string_view json) {
    Merge(json, *this);
}

void Config::ParseError(const std::exception& exception, std::string_view configName) {
    Log::Error("Can't parse {} {}", configName, exception.what());
}

void ConfigIronwake::MergeWith(std::string_view json) {
    // Here *this is a ConfigIronwake, so Merge copies and reads that whole type and not just its
    // Config part.
    Merge(json, *this);
}

void RegisterConfig(Container& container, const std::string& overrideFile) {
    RegisterEngineScriptableObject<ConfigIronwake>(container).RegisterAlias<Config, ConfigIronwake>();

    Config* config = container.Resolve<Config>();
    if (!config) throw ConfigError("The game's own configuration, Singleton/ConfigIronwake.json, is damaged");
    if (!overrideFile.empty()) MergeFile(overrideFile, *config);
    // Without an override file no merge has checked the key, so the game's own configuration is
    // tested here.
    CheckSigningKey(config->SigningKey);
}

}  // namespace ironwake
