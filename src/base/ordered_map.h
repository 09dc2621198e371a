#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ironwake {

// A map that lists its entries in the order in which they were first added. That order is part of the
// bytes that are saved and hashed. Lookups are linear, which suits a few dozen entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // The value under a key, or null. Adding an entry invalidates the pointer.
    const Value* Find(const auto& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    const Value& At(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the key is not in the map");
    }

    // A known key keeps its place; a new one goes last.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return Append(key, Value());
    }

    // Adds without searching, for a caller that knows the key to be new.
    Value& Append(Key key, Value value) { return _entries.emplace_back(std::move(key), std::move(value)).second; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace ironwake
