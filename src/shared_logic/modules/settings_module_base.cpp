/*
 * Looks settings up by key, parses their text into the requested type and caches the result.
 * GetValue in the header builds a cache key from the setting's key and the type's name, and Read
 * then tries the cache, the definitions and the default in that order.
 */
#include "shared_logic/modules/settings_module_base.h"

#include <fmt/core.h>

#include <stdexcept>

#include "shared_logic/definitions/definitions.h"
#include "shared_logic/definitions/invariant_numbers.h"

namespace ironwake {

template <SettingType T>
T SettingsModuleBase::Convert(const SettingDef& def) {
    if constexpr (std::same_as<T, std::string>) {
        return def.Value;
    } else {
        const std::optional<T> number = TryParseInvariant<T>(def.Value);
        if (!number) throw std::invalid_argument(fmt::format("Setting '{}' has the bad value '{}'", def.Id, def.Value));
        return *number;
    }
}

template <SettingType T>
T SettingsModuleBase::Read(std::string_view cacheKey, std::string_view key, T defaultValue, bool required) const {
    // The type's name in cacheKey keeps one setting read as int32_t and as float in two entries;
    // with a shared entry, std::get would throw on the second type.
    if (const auto cached = _cache.find(cacheKey); cached != _cache.end()) return std::get<T>(cached->second);

    if (const SettingDef* def = _defs->SettingDefs.Find(key)) {
        T value = Convert<T>(*def);
        _cache.emplace(cacheKey, value);
        return value;
    }
    if (required) throw std::out_of_range(fmt::format("Setting '{}' not found", key));
    // The default is not cached, so callers may pass different defaults for the same missing key
    // and each gets its own.
    return defaultValue;
}

// The template bodies live in this source file, so other files can link only to the types
// instantiated here. A new SettingType needs its own lines here and a place in the cache's
// variant.
template int32_t SettingsModuleBase::Convert(const SettingDef&);
template float SettingsModuleBase::Convert(const SettingDef&);
template std::string SettingsModuleBase::Convert(const SettingDef&);
template int32_t SettingsModuleBase::Read(std::string_view, std::string_view, int32_t, bool) const;
template float SettingsModuleBase::Read(std::string_view, std::string_view, float, bool) const;
template std::string SettingsModuleBase::Read(std::string_view, std::string_view, std::string, bool) const;

}  // namespace ironwake
