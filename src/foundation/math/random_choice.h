#pragma once

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/random.h"

// Random choices for the scene. All draw from the application's generator, so that a seeded run repeats.

namespace ironwake {

inline float GetRandomValue(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// A copy of one element. Throws when the list is empty.
auto RandomElement(const std::ranges::random_access_range auto& list) {
    if (std::ranges::empty(list)) throw std::out_of_range("Cannot draw from an empty list");
    return list[Random::Range(0, static_cast<int>(std::ranges::size(list)))];
}

// Makes every order equally likely.
void Shuffle(std::ranges::random_access_range auto& list) {
    for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

namespace ShuffleUtils {

// Swaps only the first half of the places, so the list stays partly in order. The offer of mutations and
// the drones' choice of targets are tuned to it.
void Shuffle(std::ranges::random_access_range auto& list) {
    const int count = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i < count / 2; ++i) std::swap(list[i], list[Random::Range(0, count)]);
}

}  // namespace ShuffleUtils

// The elements of a list in random order, drawn one by one as they are walked: `for (auto& x : Shuffled(list))`.
// It works on a copy, and each walk draws afresh.
template <class T>
class Shuffled {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Shuffled& deck) : _deck(&deck) { _deck->DrawInto(_index); }

        const T& operator*() const { return _deck->_items[_index]; }
        Iterator& operator++() {
            _deck->DrawInto(++_index);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _index >= std::ssize(_deck->_items); }

    private:
        Shuffled* _deck;
        int _index = 0;
    };

    explicit Shuffled(std::vector<T> items) : _items(std::move(items)) {}
    Shuffled(std::vector<T> items, RandomGenerator& generator) : _items(std::move(items)), _generator(&generator) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    void DrawInto(int index) {
        const int count = static_cast<int>(_items.size());
        if (index >= count) return;
        std::swap(_items[index], _items[_generator ? _generator->Range(index, count) : Random::Range(index, count)]);
    }

    std::vector<T> _items;
    RandomGenerator* _generator = nullptr;
};

// An entry of a weighted pick. `GetWeightedValue` writes the edges of the stretch that selects it.
template <class T>
struct WeightedValue {
    T Value{};
    float Weight = 0;
    float LowerEdge = 0;
    float UpperEdge = 0;
};

// One entry, with a chance in proportion to its weight; null for an empty list.
template <class T>
WeightedValue<T>* GetWeightedValue(std::vector<WeightedValue<T>>& weightedValues) {
    float edge = 0;
    for (WeightedValue<T>& entry : weightedValues) {
        entry.LowerEdge = edge;
        entry.UpperEdge = edge += entry.Weight;
    }

    const float draw = Random::Range(0.0f, edge);
    for (WeightedValue<T>& entry : weightedValues) {
        if (entry.LowerEdge <= draw && draw <= entry.UpperEdge) return &entry;
    }
    return nullptr;
}

}  // namespace ironwake
