#pragma once

#include "engine/assets/binding.h"
#include "engine/canvas/controls/control.h"

namespace ironwake {

// A click runs what the template has bound, and then the listeners in their order. Clearing `OnClick` leaves the
// template's bindings in place.
class Button final : public Control {
public:
    Event<> OnClick;

    static void Fields(auto& self, auto&& field) {
        Control::Fields(self, field);
        field("onClick", self._bindings);
    }

private:
    void Activate() override;

    std::vector<Binding> _bindings;
};

}  // namespace ironwake
