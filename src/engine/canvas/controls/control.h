#pragma once

#include "engine/canvas/controls/pointer.h"
#include "engine/canvas/widget.h"

namespace ironwake {

// Something to be pressed. Its whole rectangle catches touches, with or without an image. With all that is below it,
// it sinks and darkens under a finger, and greys while it is not interactable.
class Control : public Widget, public IPressHandler, public IClickHandler {
public:
    bool Interactable = true;

    static void Fields(auto& self, auto&& field) {
        field("interactable", self.Interactable);
        field("showsPress", self._showsPress);
        field("disabledTint", self._disabledTint);
    }

    // Interactable itself, and within no canvas group that forbids it.
    bool IsUsable() const;

    void Modify(WidgetState& state) const override;
    bool Catches(Vec2) const override { return true; }

    void OnPointerDown(const PointerEvent&) override { _isPressed = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override;
    virtual void Activate() = 0;

private:
    bool _showsPress = true;
    Color _disabledTint{0.66f, 0.7f, 0.76f, 0.8f};
    bool _isPressed = false;
};

}  // namespace ironwake
