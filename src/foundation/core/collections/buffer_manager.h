/*
 * Lends out arrays and takes them back for reuse. Idle arrays wait in one queue per exact length,
 * and a request is rounded up to a standard length before its queue is looked up. Arrays are wiped
 * on return rather than on loan, and one that is never given back is simply missing from the pool.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <mutex>
#include <queue>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/collections/object_scope_guard.h"

namespace ironwake {

// A pool of arrays that threads may share. The lengths it hands out are one less than a power of two.
template <class T>
class BufferManager {
public:
    using Buffer = std::vector<T>;

    explicit BufferManager(int maxSize = std::numeric_limits<int>::max()) : _maxSize(maxSize) {}

    // An array of at least `size` default elements.
    Buffer AllocBuffer(int size) {
        if (size > _maxSize) {
            throw std::length_error(fmt::format("Allocation size {} exceeds the limit of {}", size, _maxSize));
        }
        // Adding 1 before rounding up keeps a size that already fits: 7 gives 8 - 1 = 7, while 8
        // gives 16 - 1 = 15. A size of 0 or less counts as 1.
        const std::size_t length = std::bit_ceil(static_cast<std::size_t>(std::max(size, 1)) + 1) - 1;

        const std::scoped_lock lock(_lock);
        const auto pool = std::ranges::find(_pools, length, &Pool::Length);
        if (pool == _pools.end() || pool->Buffers.empty()) return Buffer(length);
        Buffer buffer = std::move(pool->Buffers.front());
        pool->Buffers.pop();
        return buffer;
    }

    void FreeBuffer(Buffer data) {
        if (std::ssize(data) > _maxSize) return;
        // The array belongs to this call alone until it is queued, so wiping it needs no lock.
        std::ranges::fill(data, T());

        const std::scoped_lock lock(_lock);
        auto pool = std::ranges::find(_pools, data.size(), &Pool::Length);
        if (pool == _pools.end()) pool = _pools.insert(pool, Pool{data.size(), {}});
        pool->Buffers.push(std::move(data));
    }

    // Swaps `buffer` for a fresh one; its contents are lost.
    void AllocExchange(Buffer& buffer, int size) {
        Buffer old = std::exchange(buffer, AllocBuffer(size));
        if (!old.empty()) FreeBuffer(std::move(old));
    }

    // Never shrinks.
    Buffer Resize(Buffer&& old, int newSize) {
        if (newSize < std::ssize(old)) return std::move(old);
        Buffer resized = AllocBuffer(newSize);
        std::ranges::move(old, resized.begin());
        FreeBuffer(std::move(old));
        return resized;
    }

    ObjectScopeGuard<Buffer> AllocBufferGuard(int size) {
        // The callback keeps a pointer to this manager, which must therefore outlive the guard.
        return {AllocBuffer(size), [this](Buffer& buffer) { FreeBuffer(std::move(buffer)); }};
    }

    void Clear() {
        const std::scoped_lock lock(_lock);
        _pools.clear();
    }

    std::string ToString() const {
        const std::scoped_lock lock(_lock);
        std::size_t reserved = 0;
        std::string lines;
        for (const Pool& pool : _pools) {
            // Counts elements, not bytes, and idle arrays only: two of length 7 and one of 15 make
            // 29.
            reserved += pool.Length * pool.Buffers.size();
            lines += fmt::format("{}{}: {}", lines.empty() ? "" : "\n", pool.Length, pool.Buffers.size());
        }
        return fmt::format("BufferManager reserved({}):\n{}", reserved, lines);
    }

private:
    struct Pool {
        std::size_t Length;
        std::queue<Buffer> Buffers;
    };

    int _maxSize;
    std::vector<Pool> _pools;
    // Not recursive, so a method that combines AllocBuffer and FreeBuffer must not hold it while
    // calling them.
    mutable std::mutex _lock;
};

}  // namespace ironwake
