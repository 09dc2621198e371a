#pragma once

#include "engine/canvas/widget.h"

namespace ironwake {

// Fades an object with all that is below it, and can switch off its controls or let touches through it.
class CanvasGroup final : public Widget {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    static void Fields(auto& self, auto&& field) {
        field("alpha", self.Alpha);
        field("interactable", self.Interactable);
        field("blocksRaycasts", self.BlocksRaycasts);
    }

    // The object's own, added when missing.
    static CanvasGroup& Of(SceneObject& object);

    // False when a group on the object, or above it, is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Modify(WidgetState& state) const override;
};

// Cuts whatever is on the object, or below it, to its rectangle.
class RectMask final : public Widget {
public:
    void Modify(WidgetState& state) const override;
};

// Narrows the state's clip to a widget's rectangle.
void ClipTo(const Widget& widget, WidgetState& state);

}  // namespace ironwake
