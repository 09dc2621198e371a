/*
 * Lays foam on the water for a ship: a trail behind it and a collar around its hull. Both are
 * placed anew each frame at a fixed height, whatever the ship's own height, and are hidden once it
 * has sunk below a limit. The ship's speed along its bow drives their materials.
 */
#include "presentation/rendering/scenery/water_trail.h"

#include <algorithm>

#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/ribbons/trail_renderer.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kFoamHeight = 0.02f;
constexpr float kSunkenHeight = -1;

constexpr float kSlowestWakeSpeed = 0.1f;
constexpr float kFullWakeSpeed = 1;
constexpr float kWakeFadeSeconds = 2;

// How far the collar's sheet reaches beyond the hull, before the ship is scaled.
constexpr float kCollarMargin = 1.8f;

bool IsAfloat(const SceneObject& ship) {
    return ship.Position().y > kSunkenHeight;
}

float Headway(const SceneObject& ship) {
    // Speed astern comes out negative, and sideways drift counts for nothing.
    return Dot(ship.GetComponent<RigidBody>()->Velocity, ship.Forward());
}

}  // namespace

REGISTER_COMPONENT(WaterTrail);
REGISTER_COMPONENT(HullFoam);

void WaterTrail::Start() {
    _TrailRenderer = GetComponent<TrailRenderer>();
    _TrailRenderer->WidthMultiplier *= Object().Scale().x;
    _hull = Object().Parent()->Child(0);
    // Kept from the start, because Update overwrites the object's pose and the local position
    // would no longer be the original one.
    _placeOnShip = Object().LocalPosition();
}

// Hidden rather than disabled, the trail is still there when the player looks back.
void WaterTrail::Update() {
    const SceneObject& ship = *Object().Parent();
    _TrailRenderer->IsDrawn = IsAfloat(ship) && IsHullVisible();
    // The place turns with the ship, but its height is then replaced, so the trail stays on the
    // water when the hull heels.
    Object().SetPose(WithY(ship.TransformPoint(_placeOnShip), kFoamHeight), LookRotation(-kUp, kForward));

    // A ship that only bobs on the spot leaves nothing.
    const float strength = InverseLerp(kSlowestWakeSpeed, kFullWakeSpeed, std::abs(Headway(ship)));
    // Going from nothing to full strength, or back, takes two seconds. Headway of 0.55 either way
    // aims at a strength of 0.5.
    _strength = MoveTowards(_strength, strength, Time::Delta() / kWakeFadeSeconds);
    _TrailRenderer->OwnMaterial()->SetFloat("_Strength", _strength);
}

bool WaterTrail::IsHullVisible() const {
    const auto isVisible = [](const Ref<Renderer>& part) { return part->IsVisible(); };
    return _hull && std::ranges::any_of(_hull->GetComponentsInChildren<Renderer>(), isVisible);
}

void HullFoam::Start() {
    _ship = Object().GetComponentInParent<ShipController>();
    _sheet = GetComponent<Renderer>();

    const Vec2 hull(_ship->Model.ShipWidth, Distance(_bow->LocalPosition(), _stern->LocalPosition()));
    // The margin counts on both sides: a hull of 10 by 60 gets a sheet of 13.6 by 63.6.
    const Vec2 sheet = hull + 2 * kCollarMargin;
    Object().SetLocalScale(FromXZ(sheet, 1));
    _sheet->OwnMaterial()->SetVector("_HullSize", Vec4(hull, sheet));
}

// Runs after the frame's Update calls, so movement made in them is already included.
void HullFoam::LateUpdate() {
    const SceneObject& ship = _ship->Object();
    const Vec3 middle = Lerp(_bow->Position(), _stern->Position(), 0.5f);
    Object().SetPose(WithY(middle, kFoamHeight), LookRotation(Flat(ship.Forward())));
    _sheet->IsDrawn = IsAfloat(ship);
    _sheet->OwnMaterial()->SetFloat("_Speed", Headway(ship));
}

}  // namespace ironwake
