#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/math/color.h"

namespace ironwake {

class Graphic;

// What an interface object inherits from those above it.
struct WidgetState {
    // The part of the screen in which it can be seen and touched.
    Rect Clip;
    Color Tint = kWhite;
    // Moves only what is drawn, in screen pixels.
    Vec2 Nudge{0};
    bool BlocksRaycasts = true;
    // Pixels to a canvas unit.
    float CanvasScale = 1;
};

// A component that takes part in a canvas: it draws, catches touches, lays out children or changes how they look.
// One that overrides OnEnable or OnDisable calls these too.
class Widget : public Component {
public:
    RectTransform& Frame() const;

    // Changes the state of this object and of all below it. It is asked of disabled widgets too.
    virtual void Modify(WidgetState& /*state*/) const {}
    virtual bool IsCanvas() const { return false; }
    virtual Graphic* AsGraphic() { return nullptr; }
    // Whether a touch within the rectangle stops here.
    virtual bool Catches(Vec2 /*localPoint*/) const { return false; }

    // The size of the content, if the widget has any.
    virtual std::optional<float> PreferredWidth() { return std::nullopt; }
    virtual std::optional<float> PreferredHeight(float /*width*/) { return std::nullopt; }
    // Gives the children their slots.
    virtual void Arrange() {}

protected:
    void OnEnable() override { Frame().MarkWidgetsChanged(); }
    void OnDisable() override { Frame().MarkWidgetsChanged(); }

private:
    mutable Ref<RectTransform> _frame;
};

}  // namespace ironwake
