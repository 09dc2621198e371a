#pragma once

#include <functional>
#include <ranges>

#include "base/decimal.h"

// Picks an element with a chance in proportion to its weight. The rules pass a value drawn from
// KZRandomModule, so that the server makes the same pick.
namespace ironwake {

// The element whose share of the total weight contains rnd, or null when there is none. A value
// exactly between two elements goes to the later one.
template <std::ranges::forward_range Range>
auto ChooseByPredefinedRandom(const Range& collection, auto&& proportionGetter, float rnd)
    -> const std::ranges::range_value_t<Range>* {
    float total = 0;
    for (const auto& element : collection) total += static_cast<float>(std::invoke(proportionGetter, element));

    float target = total * rnd;
    for (const auto& element : collection) {
        const auto weight = static_cast<float>(std::invoke(proportionGetter, element));
        if (target < weight) return &element;
        target -= weight;
    }
    return nullptr;
}

auto ChooseByPredefinedRandom(const auto& collection, auto&& proportionGetter, const Decimal& rnd) {
    return ChooseByPredefinedRandom(collection, proportionGetter, rnd.ToFloat());
}

// Over ProportionValue entries; the result points at the chosen entry's value.
auto ChooseByPredefinedRandom(const auto& collection, float rnd) {
    const auto* entry = ChooseByPredefinedRandom(
        collection, [](const auto& each) { return each.Proportion; }, rnd);
    return entry ? &entry->Value : nullptr;
}

// The next value, from 0 to 1, of a generator that is no part of the player state.
float NextUnsavedRandom();

// These picks cannot be replayed: nothing that changes the player state may use them.
auto ChooseByRandom(const auto& collection, auto&& proportionGetter) {
    return ChooseByPredefinedRandom(collection, proportionGetter, NextUnsavedRandom());
}

auto ChooseByRandom(const auto& collection) {
    return ChooseByPredefinedRandom(collection, NextUnsavedRandom());
}

}  // namespace ironwake
