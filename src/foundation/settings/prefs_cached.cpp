/*
 * Keeps a global map in front of the integer preferences. A write updates both, but a value
 * written straight to the preferences goes unseen once its key is cached.
 */
#include "foundation/settings/prefs_cached.h"

#include <map>

#include "engine/platform/application.h"

namespace ironwake::PrefsCached {
namespace {

struct IntCache {
    std::map<std::string, int32_t> Values;
};

}  // namespace

int32_t GetInt(const std::string& key, int32_t defaultValue) {
    // try_emplace adds an entry only if the key is absent, so one lookup also tells whether to
    // read the preference.
    const auto [entry, isNew] = Global<IntCache>().Values.try_emplace(key);
    if (isNew) entry->second = Prefs().GetInt(key, defaultValue);
    return entry->second;
}

void SetInt(const std::string& key, int32_t value) {
    Global<IntCache>().Values[key] = value;
    Prefs().SetInt(key, value);
}

}  // namespace ironwake::PrefsCached
