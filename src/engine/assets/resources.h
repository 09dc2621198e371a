#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "base/type_name.h"

namespace ironwake {

class Json;

// Content that is broken, or missing although something depends on it. The message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The files under assets/. A resource path is a file's path there without its extension, such as
// "Prefabs/Effects/WaterHit". That nothing is at a path is an ordinary answer; a broken file is an AssetError.
namespace Resources {

// Adds a folder that is searched before the earlier ones: tests bring content of their own.
void AddFolder(std::string folder);

// These two take a file name with its extension. One that leads out of the assets names nothing.
std::optional<std::string> Locate(std::string_view fileName);
std::optional<std::string> Read(std::string_view fileName);

// Throws when "<path>.json" is missing or malformed.
Json ReadJson(std::string_view path);

// The sorted resource paths of the files with this extension (".json") in a folder and those below it.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Defined in field_reader.h, which whoever loads a data asset includes.
template <class T>
std::shared_ptr<T> ReadDataAsset(const std::string& path);

namespace detail {
void TrackCache(size_t (*releaseUnused)());
}  // namespace detail

template <class T>
struct Cache {
    Cache() { detail::TrackCache(&ReleaseUnused); }

    // Forgets the assets that only this cache holds.
    static size_t ReleaseUnused() {
        Cache* cache = ExistingGlobal<Cache>();
        if (!cache) return 0;
        return std::erase_if(cache->Loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

    std::map<std::string, std::shared_ptr<T>, std::less<>> Loaded;
};

// Frees every loaded asset that nothing outside the caches holds any more, and gives the memory back to the system.
// Whatever needs one again reads it afresh, so call it where a moment's work is hidden: behind a curtain.
void ReleaseUnused();

// The asset at a path, read once and then shared, or null. T either reads itself, with a
// `static std::shared_ptr<T> Load(const std::string& path)`, or is a data asset: a field list read from JSON.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    auto& loaded = Global<Cache<T>>().Loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

    const std::string key(path);
    if constexpr (requires { T::Load(key); }) {
        return loaded[key] = T::Load(key);
    } else {
        return loaded[key] = ReadDataAsset<T>(key);
    }
}

[[noreturn]] void ThrowMissing(std::string_view kind, std::string_view path);

template <class T>
std::shared_ptr<T> Require(std::string_view path) {
    std::shared_ptr<T> asset = Load<T>(path);
    if (!asset) ThrowMissing(TypeName<T>(), path);
    return asset;
}

}  // namespace Resources

}  // namespace ironwake
