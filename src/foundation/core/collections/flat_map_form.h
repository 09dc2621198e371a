#pragma once

#include <cstddef>
#include <map>
#include <vector>

// The flat form of a map whose keys and values have one type: key, value, key, value...

namespace ironwake {

template <class Map>
std::vector<typename Map::key_type> Flatten(const Map& map) {
    std::vector<typename Map::key_type> flat;
    for (const auto& [key, value] : map) flat.insert(flat.end(), {key, value});
    return flat;
}

// A repeated key keeps its last value, and a key left over at the end is ignored.
template <class T, class Map = std::map<T, T>>
Map Roughen(const std::vector<T>& flat) {
    Map map;
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) map[flat[i]] = flat[i + 1];
    return map;
}

}  // namespace ironwake
