/*
 * Keeps its elements in a circular array, where an index is counted from the oldest element's slot
 * and wraps at the capacity. Adding to a full buffer moves that starting point, not the elements,
 * while inserting or removing in the middle shifts the later ones by a slot. Changes also advance
 * a version number, by which a walk in progress notices them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/core/collections/checked_iterator.h"
#include "foundation/core/collections/list_search.h"

namespace ironwake {

// A list of fixed capacity that never allocates after it is made. Index 0 is the oldest element.
template <class T>
class RingBuffer {
public:
    using value_type = T;

    explicit RingBuffer(int capacity) : _capacity(capacity) {
        if (capacity < 1) throw std::invalid_argument("capacity: Must be greater than zero");
        _buffer = std::make_unique<T[]>(capacity);
    }

    int Capacity() const { return _capacity; }
    int Count() const { return _count; }
    bool IsFull() const { return _count == _capacity; }
    int IndexOf(const T& item) const { return ironwake::IndexOf(*this, item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    const T& operator[](int index) const {
        CheckIndex(index, _count);
        return Slot(index);
    }

    void Set(int index, T item) {
        CheckIndex(index, _count);
        Slot(index) = std::move(item);
        ++_version;
    }

    // A full buffer loses its oldest element.
    void Add(T item) {
        // In a full buffer this is the oldest element's slot. With capacity 3 and `_oldest` 1,
        // index 3 lands on (1 + 3) % 3 = 1, and `_oldest` then becomes 2.
        Slot(_count) = std::move(item);
        if (IsFull()) {
            _oldest = (_oldest + 1) % _capacity;
        } else {
            ++_count;
        }
        ++_version;
    }

    // Anywhere but at the end, a full buffer loses its newest element.
    void Insert(int index, T item) {
        if (index == _count) return Add(std::move(item));
        CheckIndex(index, _count);

        if (!IsFull()) ++_count;
        // Runs from the end down, so a full buffer's newest element is overwritten first: X
        // inserted at 1 turns [A, B, C] into [A, X, B].
        for (int i = _count - 1; i > index; --i) Slot(i) = std::move(Slot(i - 1));
        Slot(index) = std::move(item);
        ++_version;
    }

    void RemoveAt(int index) {
        CheckIndex(index, _count);
        --_count;
        for (int i = index; i < _count; ++i) Slot(i) = std::move(Slot(i + 1));
        // Lets go of whatever the vacated slot still held.
        Slot(_count) = T();
        ++_version;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    void Clear() {
        // Must come before `_oldest` is reset, because Slot counts from it.
        for (int i = 0; i < _count; ++i) Slot(i) = T();
        _oldest = 0;
        _count = 0;
        ++_version;
    }

    int64_t Version() const { return _version; }
    auto begin() const { return CheckedIterator<RingBuffer, WalkEnd::Quiet>(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static void CheckIndex(int index, int count) {
        if (index < 0 || index >= count) throw std::out_of_range("Index is outside the ring buffer");
    }

    // The sum is taken in 64 bits, as two large ints could overflow.
    T& Slot(int index) const { return _buffer[(static_cast<int64_t>(_oldest) + index) % _capacity]; }

    std::unique_ptr<T[]> _buffer;
    int _capacity;
    int _oldest = 0;
    int _count = 0;
    int64_t _version = 0;
};

}  // namespace ironwake
