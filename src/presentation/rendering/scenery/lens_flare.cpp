/*
 * Draws a camera's flare as flat squares strung on a line from the sun through the middle of the
 * picture. All ghosts go into one mesh with one material, and fade together with the angle between
 * view and sun.
 */
#include "presentation/rendering/scenery/lens_flare.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/draw_context.h"
#include "engine/render/lighting.h"
#include "engine/render/render_scene.h"

namespace ironwake {
namespace {

// The flare sets in, and is at its brightest, so many degrees from the sun.
constexpr float kFaintestAngle = 45;
constexpr float kBrightestAngle = 20;

}  // namespace

REGISTER_COMPONENT(FlareLayer);
REGISTER_COMPONENT(LensFlareController);

Bounds FlareLayer::WorldBounds() const {
    return Bounds::FromCenter(Object().Position() + Object().Forward(), Vec3(1));
}

// The ghosts lie on a sheet one unit before the eye.
void FlareLayer::Draw(DrawContext& context) const {
    const CameraView& view = context.View;
    // The last light serves as the sun. The list must not be empty here, which IsEmpty tests.
    const Vec3 toSun = -Global<RenderScene>().Lights.back()->Object().Forward();
    // At 30 degrees this gives (45 - 30) / 25 = 0.6.
    const float brightness = InverseLerp(kFaintestAngle, kBrightestAngle, Angle(view.Forward, toSun));
    if (brightness == 0) return;

    // The division stretches the direction until it meets the sheet. Within 45 degrees the divisor
    // is at least 0.7.
    const Vec3 sun = toSun / Dot(toSun, view.Forward);
    MeshBuilder& quads = context.BeginGeometry();
    for (const FlareGhost& ghost : _ghosts) {
        // A place of 2 mirrors the sun across the middle.
        const Vec3 center = view.Position + LerpUnclamped(sun, view.Forward, ghost.Place);
        const PackedColor color = PackedColor::From(ghost.Tint.WithAlpha(ghost.Tint.A * brightness));
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 corner = (uv - 0.5f) * ghost.Size;
            const Vec3 position = center + view.Right * corner.x + view.Up * corner.y;
            quads.Vertices.push_back({.Position = position, .Color = color, .Uv = uv});
        }
        quads.JoinGrid(2, 2);
    }
    context.DrawGeometry(*SharedMaterial);
}

bool FlareLayer::IsEmpty() const {
    return _ghosts.empty() || Global<RenderScene>().Lights.empty();
}

void LensFlareController::Start() {
    _FlareLayer = GetComponent<FlareLayer>();
    FollowGraphicsLevel(*this, [this] { _FlareLayer->SetEnabled(LensFlaresEnabled()); });
}

}  // namespace ironwake
