#pragma once

#include <cstddef>
#include <queue>
#include <stdexcept>
#include <utility>

namespace ironwake {

// A queue that makes room for a new element by dropping its oldest.
template <class T>
class LimitedQueue : public std::queue<T> {
public:
    explicit LimitedQueue(int maxCapacity) : _maxCapacity(maxCapacity) {
        if (maxCapacity < 1) throw std::invalid_argument("Capacity < 1. Use regular Queue.");
    }

    void Enqueue(T item) {
        if (this->size() == _maxCapacity) this->pop();
        this->push(std::move(item));
    }

private:
    std::size_t _maxCapacity;
};

}  // namespace ironwake
