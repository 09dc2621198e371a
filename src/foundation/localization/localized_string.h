#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

// How code gets a text for the player: `LocalizedString::GetValue("Time/Hours", hours)`.
namespace ironwake::LocalizedString {

// A key without a text stands for itself.
std::string GetValue(std::string_view key);

// The text with its placeholders filled.
template <class First, class... Rest>
std::string GetValue(std::string_view key, const First& first, const Rest&... rest) {
    return Format(GetValue(key), first, rest...);
}

}  // namespace ironwake::LocalizedString
