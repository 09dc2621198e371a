#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ironwake {

// The device's key-value preferences: where the rules keep running totals that are no part of the player state.
class IPrefs {
public:
    virtual ~IPrefs() = default;

    virtual void SetString(std::string_view key, std::string_view val) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t val) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;

    // Puts what has been set on the disk now rather than later.
    virtual void Flush() = 0;
};

}  // namespace ironwake
