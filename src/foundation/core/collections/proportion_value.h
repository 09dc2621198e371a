#pragma once

namespace ironwake {

// One entry of a weighted random choice in the rules: a value and its relative weight.
template <class T>
struct ProportionValue {
    float Proportion = 0;
    T Value{};

    bool operator==(const ProportionValue&) const = default;
};

template <class T>
ProportionValue(float, T) -> ProportionValue<T>;

}  // namespace ironwake
