#include "ui/markers/edge_arrow.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"
#include "engine/math/rotation.h"

namespace ironwake {
namespace {

// In pixels from the side of the screen.
constexpr float kGrace = 50;
constexpr float kInset = 15;

// Further out the projection throws a marker far up or down, so the arrow keeps its last height.
constexpr float kTrackedReach = 1500;

}  // namespace

REGISTER_COMPONENT(EdgeArrow);

void EdgeArrow::Follow(Vec2 marker) {
    const float width = ScreenSize().x;
    const bool isLeft = marker.x < 0;
    const float beyondSide = isLeft ? -marker.x : marker.x - width;
    Object().SetActive(beyondSide > kGrace);
    if (beyondSide <= kGrace) return;

    SavedPointerPosition.x = isLeft ? kInset : width - kInset;
    if (beyondSide < kTrackedReach) SavedPointerPosition.y = marker.y;
    Object().SetPose(Vec3(SavedPointerPosition, 0), FromEuler(0, 0, isLeft ? 180 : 0));
}

void EdgeArrow::Forget() {
    SavedPointerPosition = ScreenSize() / 2.0f;
}

}  // namespace ironwake
