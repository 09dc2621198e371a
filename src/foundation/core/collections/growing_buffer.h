/*
 * Hands out spans over one reusable vector; a call that grows it may move the storage, so spans
 * taken earlier must not be used after that.
 */
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace ironwake {

// A scratch array that grows to exactly the size asked for, and never shrinks.
template <class T>
class GrowingBuffer {
public:
    explicit GrowingBuffer(std::size_t initialSize) : _buffer(initialSize) {}

    std::span<T> Array() { return _buffer; }

    void EnsureSize(std::size_t size, bool copy) {
        if (_buffer.size() >= size) return;
        // Emptied first, so that growing has no old elements to carry over.
        if (!copy) _buffer.clear();
        _buffer.reserve(size);
        _buffer.resize(size);
    }

    std::span<T> GetBuffer(std::size_t size) {
        EnsureSize(size, false);
        return _buffer;
    }

    std::span<T> GetSegment(std::size_t offset, std::size_t size) {
        // Testing `offset` first keeps the subtraction from wrapping below zero.
        if (offset > _buffer.size() || size > _buffer.size() - offset) {
            throw std::out_of_range("The segment is outside the buffer");
        }
        return Array().subspan(offset, size);
    }

private:
    std::vector<T> _buffer;
};

}  // namespace ironwake
