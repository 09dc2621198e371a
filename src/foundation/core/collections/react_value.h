#pragma once

#include <utility>

#include "base/event.h"

namespace ironwake {

// A value that announces when it changes, such as a switch on the settings screen.
template <class T>
class ReactValue {
public:
    ReactValue() = default;
    explicit ReactValue(T value) : _val(std::move(value)) {}

    Event<T> OnValueChanged;

    const T& Val() const { return _val; }

    void SetVal(T value) {
        if (value == _val) return;
        _val = value;
        OnValueChanged.Raise(value);
    }

private:
    T _val{};
};

}  // namespace ironwake
