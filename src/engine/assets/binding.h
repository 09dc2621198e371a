#pragma once

#include <functional>
#include <string>

#include "engine/scene/ref.h"

namespace ironwake {

class Component;

// A call that a template wires up, such as what a button does. "Close" names an action of the nearest component
// that has it, on the object itself or above it; "Tabs:Select(Shop)" names the object, and gives an argument.
// A component lists the methods that can be called so, each with no parameter or with one text:
//
//     static void Actions(auto&& action) { action("Close", &ResultsDialog::Close); }
struct Binding {
    using Action = std::function<void(Component&, const std::string&)>;

    Ref<Component> Target;
    const Action* Method = nullptr;
    std::string Argument;

    // Does nothing when unbound, or when the target is gone.
    void operator()() const;
};

}  // namespace ironwake
