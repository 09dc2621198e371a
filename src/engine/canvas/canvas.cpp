/*
 * Fits the root of an interface to the window: it picks a scale, then sizes the frame so that both
 * together cover the screen.
 */
#include "engine/canvas/canvas.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_system.h"
#include "engine/platform/window.h"

namespace ironwake {

REGISTER_COMPONENT(Canvas);

namespace {

// Screens are designed for nothing narrower, so in a narrower window they shrink instead of overlapping.
constexpr float kNarrowestAspect = 4.0f / 3;

}  // namespace

float Canvas::ScaleFactor() const {
    const Vec2 ratio = ScreenSize() / ReferenceSize;
    const float matched = std::pow(ratio.x, 1 - MatchHeight) * std::pow(ratio.y, MatchHeight);
    // With the defaults, a window of 1080 by 1080 matches at 1 but is capped at 1080 / 1440 =
    // 0.75, leaving 1440 units of width.
    return std::min(matched, ScreenSize().x / (ReferenceSize.y * kNarrowestAspect));
}

void Canvas::LayOut() {
    const Ref<SceneObject> parent = Object().Parent();
    // A canvas within another one is placed by the outer one's layout.
    if (parent && parent->GetComponentInParent<Canvas>()) return;

    const float scale = ScaleFactor();
    Object().SetLocalScale(Vec3(scale));
    Frame().SetSize(ScreenSize() / scale);
    Frame().SetAnchoredPosition(ScreenSize() / 2.0f);
    Frame().RebuildLayout();
}

void Canvas::Wake() {
    Global<CanvasSystem>().Add(*this);
    LayOut();
}

Vec2 ScreenSize() {
    const PixelSize size = Global<Window>().Size();
    return glm::max(Vec2(size.Width, size.Height), Vec2(1));
}

}  // namespace ironwake
