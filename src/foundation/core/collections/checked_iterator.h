#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace ironwake {

// Walks a list by index, and throws rather than read on after the list has changed under it.
// The list has `Count()`, `Version()` and an indexer.
template <class List>
class CheckedIterator {
public:
    using value_type = typename List::value_type;
    using difference_type = std::ptrdiff_t;

    CheckedIterator() = default;
    explicit CheckedIterator(const List& list) : _list(&list), _version(list.Version()) {}

    decltype(auto) operator*() const {
        if (_list->Version() != _version) throw std::logic_error("Collection changed");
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
    bool operator==(std::default_sentinel_t) const { return _index >= _list->Count(); }

private:
    const List* _list = nullptr;
    int64_t _version = 0;
    int _index = 0;
};

}  // namespace ironwake
