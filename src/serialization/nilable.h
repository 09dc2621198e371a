#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"

namespace ironwake {

struct Nil {
    explicit Nil() = default;
};
inline constexpr Nil kNil{};

// A text, list or map in a stored record. It may be nil, which is written and hashed differently from empty.
//
// To the code that uses it, it is simply the container, and a nil one is empty. Only `kNil` makes it nil:
// assigning anything else, even `{}`, clearing it or adding to it makes it present.
template <class Container>
class Nilable : public Container {
public:
    using Container::Container;
    Nilable() = default;
    Nilable(Nil) : _startedNil(true) {}
    Nilable(Container value) : Container(std::move(value)) {}
    Nilable(std::string_view text) requires std::same_as<Container, std::string> : Container(text) {}

    bool IsNil() const { return _startedNil && this->empty(); }

    void clear() {
        MarkPresent();
        Container::clear();
    }

    // Between two of these, nil equals only nil. Against a plain container it counts as empty.
    template <std::derived_from<Nilable> Same>
    friend bool operator==(const Same& a, const Same& b) {
        return a.IsNil() == b.IsNil() && static_cast<const Container&>(a) == static_cast<const Container&>(b);
    }

protected:
    void MarkPresent() { _startedNil = false; }

private:
    bool _startedNil = false;
};

using NilableString = Nilable<std::string>;
using NilableBytes = Nilable<Bytes>;
template <class Key, class Value>
using NilableMap = Nilable<OrderedMap<Key, Value>>;

// A list's entries are plain values. One that was read as nil holds its type's zero value, so that no code
// has to guard against it, and is written back as nil for as long as it does.
template <class T>
class NilableList : public Nilable<std::vector<T>> {
public:
    using Nilable<std::vector<T>>::Nilable;

    void push_back(T entry) { emplace_back(std::move(entry)); }

    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        this->MarkPresent();
        return std::vector<T>::emplace_back(std::forward<Arguments>(arguments)...);
    }

    void clear() { *this = {}; }

    void MarkLastAsReadFromNil() { _readFromNil.push_back(this->size() - 1); }
    bool WasReadFromNil(size_t index) const {
        return std::binary_search(_readFromNil.begin(), _readFromNil.end(), index);
    }

private:
    std::vector<size_t> _readFromNil;
};

// The bytes of another serialized record. In text mode they show as nested JSON instead of base64.
class EmbeddedRecord : public NilableBytes {
public:
    using NilableBytes::NilableBytes;
};

}  // namespace ironwake
