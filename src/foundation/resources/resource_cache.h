#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/format.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/templates.h"

namespace ironwake {

// Every asset of one kind in a resource folder, loaded once and handed out by key. `V` is `SceneObject` for
// templates, a component for the templates that have it on their root, a sprite, or a data asset.
template <class K, class V>
class ResourceCache {
public:
    using Asset = std::conditional_t<std::is_base_of_v<Entity, V>, Ref<V>, std::shared_ptr<V>>;

    explicit ResourceCache(std::string path, std::string extension = ".json")
        : _path(std::move(path)), _extension(std::move(extension)) {}
    virtual ~ResourceCache() = default;

    const std::string& Path() const { return _path; }
    bool Loaded() const { return _isLoaded; }

    // Throws when two assets have the same key.
    void Load() {
        if (_isLoaded) return;
        Unload();
        for (const std::string& path : Resources::List(_path, _extension)) {
            if (const Asset asset = LoadAsset(path)) Add(path, asset);
        }
        _isLoaded = true;
    }

    void Unload() {
        _byKey.clear();
        _inLoadOrder.clear();
        _isLoaded = false;
    }

    // Throws std::out_of_range for an unknown key.
    Asset Get(const K& key) {
        Load();
        const auto found = _byKey.find(key);
        if (found != _byKey.end() && found->second) return found->second;
        throw std::out_of_range(Format("There is no key <b> {0} </b> in <b> {1} </b>", key, TypeName(typeid(*this))));
    }

    // This alone does not load: until something has, it knows no key.
    bool ContainsKey(const K& key) const { return _byKey.contains(key); }

    const std::vector<Asset>& GetLoadedElements() {
        Load();
        return _inLoadOrder;
    }

protected:
    // The key of the asset with this file name and this place in the load order.
    virtual K RestoreKey(const std::string& name, int index) const = 0;

private:
    static Asset LoadAsset(const std::string& path) {
        if constexpr (std::is_same_v<V, SceneObject>) {
            return LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<Entity, V>) {
            return LoadTemplate<V>(path);
        } else {
            return Resources::Load<V>(path);
        }
    }

    void Add(const std::string& path, const Asset& asset) {
        const K key = RestoreKey(path.substr(path.rfind('/') + 1), static_cast<int>(_inLoadOrder.size()));
        if (!_byKey.emplace(key, asset).second)
            throw AssetError(path + ": another asset in " + _path + " has its name");
        _inLoadOrder.push_back(asset);
    }

    std::string _path;
    std::string _extension;
    std::map<K, Asset> _byKey;
    std::vector<Asset> _inLoadOrder;
    bool _isLoaded = false;
};

// Keys assets by their names.
template <class V>
class NameCache final : public ResourceCache<std::string, V> {
public:
    using ResourceCache<std::string, V>::ResourceCache;

    // The game's one cache of this folder.
    static NameCache& Of(const std::string& path) {
        return Global<std::map<std::string, NameCache>>().try_emplace(path, path).first->second;
    }

private:
    std::string RestoreKey(const std::string& name, int) const override { return name; }
};

// Keys assets by the values of an enumeration, after which they are named.
template <class K, class V>
class EnumCache final : public ResourceCache<K, V> {
public:
    using ResourceCache<K, V>::ResourceCache;

private:
    K RestoreKey(const std::string& name, int) const override {
        if (const std::optional<K> key = ParseEnum<K>(name)) return *key;
        throw AssetError(fmt::format("{}: \"{}\" is not a {}", this->Path(), name, TypeName<K>()));
    }
};

}  // namespace ironwake
