#pragma once

#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

// Linear searches. A tie goes to the first element.

namespace ironwake {

// The index of the first element that satisfies the predicate, or -1.
int FirstIndex(const std::ranges::range auto& list, auto predicate) {
    int index = 0;
    for (const auto& element : list) {
        if (std::invoke(predicate, element)) return index;
        ++index;
    }
    return -1;
}

// The index of the first element equal to `needle`, or -1.
int IndexOf(const std::ranges::range auto& list, const auto& needle) {
    return FirstIndex(list, [&needle](const auto& element) { return element == needle; });
}

// The first element whose `member` equals `value`, or null: FindBy(skills, &SkillState::Id, id).
auto* FindBy(std::ranges::range auto& list, auto member, const auto& value) {
    for (auto& element : list) {
        if (element.*member == value) return &element;
    }
    return decltype(&*std::ranges::begin(list))();
}

// The index of the element with the greatest key; 0 when the list is empty or no key is a number.
int FindMaxIndex(const std::ranges::range auto& list, auto key) {
    float best = std::numeric_limits<float>::lowest();
    int bestIndex = 0;
    int index = 0;
    for (const auto& element : list) {
        const float value = std::invoke(key, element);
        if (value > best) {
            best = value;
            bestIndex = index;
        }
        ++index;
    }
    return bestIndex;
}

int FindMinIndex(const std::ranges::range auto& list, auto key) {
    return FindMaxIndex(list, [&key](const auto& element) { return -static_cast<float>(std::invoke(key, element)); });
}

// A copy of the element at `index`, which must be in the list.
auto ElementAt(const std::ranges::forward_range auto& list, int index) {
    if (index < 0 || index >= std::ranges::distance(list)) throw std::out_of_range("Index is outside the list");
    return *std::ranges::next(std::ranges::begin(list), index);
}

// These two throw when the list is empty.
auto FindMax(const std::ranges::forward_range auto& list, auto key) {
    return ElementAt(list, FindMaxIndex(list, key));
}
auto FindMin(const std::ranges::forward_range auto& list, auto key) {
    return ElementAt(list, FindMinIndex(list, key));
}

}  // namespace ironwake
