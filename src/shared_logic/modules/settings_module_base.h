#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

struct SettingDef;

template <class T>
concept SettingType = std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, std::string>;

// Reads the "Settings" page, whose values are all texts, as numbers. A value once read is kept for the life of the
// core. A value that does not parse throws, and so does a missing key that is required.
class SettingsModuleBase : public SharedLogicModule<SettingsModuleState> {
public:
    using RegisteredBase = SettingsModuleBase;

    static constexpr bool kRequired = true;

    template <SettingType T>
    T GetValue(std::string_view key, T defaultValue, bool required = false) const {
        return Read<T>(std::string(key).append(FullTypeName<T>()), key, std::move(defaultValue), required);
    }

    template <SettingType T>
    static T Convert(const SettingDef& def);

    int32_t LeaguesTopAmountGlobal() const { return GetValue<int32_t>("LeaguesTopGlobalAmount", 500); }
    int32_t LeaguesTopAmountDivision() const { return GetValue<int32_t>("LeaguesTopDivisionAmount", 500); }

protected:
    template <SettingType T>
    T Read(std::string_view cacheKey, std::string_view key, T defaultValue, bool required) const;

private:
    mutable std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> _cache;
};

// One setting, read on first use and then kept even if it was only the default.
template <SettingType T>
class CachedSettingsValue {
public:
    CachedSettingsValue(const SettingsModuleBase& settingsModule, std::string key, T defaultValue, bool required)
        : _read([&settingsModule, key, defaultValue, required] {
              return settingsModule.GetValue<T>(key, defaultValue, required);
          }) {}

    const T& GetValue() {
        if (!_value) _value = _read();
        return *_value;
    }

private:
    std::function<T()> _read;
    std::optional<T> _value;
};

}  // namespace ironwake
