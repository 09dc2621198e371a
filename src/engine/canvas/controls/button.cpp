#include "engine/canvas/controls/button.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(Button);

// A listener often closes the screen, which drops the listeners after it. They were all there for this click.
void Button::Activate() {
    const auto listeners = OnClick.Handlers();
    for (const Binding& binding : _bindings) binding();
    for (const auto& listener : listeners) Guarded(listener);
}

}  // namespace ironwake
