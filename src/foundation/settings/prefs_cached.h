#pragma once

#include <cstdint>
#include <string>

// Integer preferences that are read only once. The default of the first read of a key holds for all later ones.
namespace ironwake::PrefsCached {

int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
void SetInt(const std::string& key, int32_t value);

}  // namespace ironwake::PrefsCached
