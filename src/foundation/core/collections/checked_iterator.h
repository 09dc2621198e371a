#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace ironwake {

// Walks a list by index, and throws rather than read on after the list has changed under it.
// The list has `Count()`, `Version()` and an indexer. A ring buffer's walk ends quietly once its index passes
// the end, even after a change; other lists throw there too, so that a walk never stops short in silence.
enum class WalkEnd { Quiet, Checked };

template <class List, WalkEnd kEnd = WalkEnd::Checked>
class CheckedIterator {
public:
    using value_type = typename List::value_type;
    using difference_type = std::ptrdiff_t;

    CheckedIterator() = default;
    explicit CheckedIterator(const List& list) : _list(&list), _version(list.Version()) {}

    decltype(auto) operator*() const {
        ThrowIfChanged();
        return (*_list)[_index];
    }

    CheckedIterator& operator++() {
        ++_index;
        return *this;
    }

    CheckedIterator operator++(int) {
        const CheckedIterator before = *this;
        ++_index;
        return before;
    }

    bool operator==(const CheckedIterator&) const = default;
    bool operator==(std::default_sentinel_t) const {
        if (_index < _list->Count()) return false;
        if constexpr (kEnd == WalkEnd::Checked) ThrowIfChanged();
        return true;
    }

private:
    void ThrowIfChanged() const {
        if (_list->Version() != _version) throw std::logic_error("Collection changed");
    }

    const List* _list = nullptr;
    int64_t _version = 0;
    int _index = 0;
};

}  // namespace ironwake
