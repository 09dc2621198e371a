/*
 * Runs the player's view in battle. Each frame it reads the drag, smooths it, turns the view,
 * looks for a target along the new axis and lays the shake on top, in that order, so that the aim
 * uses this frame's angles. Both modes keep their yaw and pitch in the same field, which is
 * converted when the mode flips. Nothing of this runs without a local ship or while time nearly
 * stands still.
 */
#include "presentation/camera/ship_camera.h"

#include <algorithm>

#include "battle/chests/chest.h"
#include "battle/ships/camera_ship_view.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/time.h"
#include "foundation/resources/layers_and_tags.h"
#include "services/analytics/analytics_prefs.h"

namespace ironwake {
namespace {

constexpr float kLowestTimeScale = 0.1f;
constexpr float kDragSmoothing = 15;

constexpr float kOrbitRadius = 10;
// Measured from straight above the ship.
constexpr float kHighestOrbitPitch = 10;
constexpr float kLevelOrbitPitch = 90;

constexpr float kLookDistance = 100;
constexpr float kAimRange = 1000;
constexpr float kAimRadius = 0.6f;
constexpr float kWideAimRadius = 2.5f;
constexpr float kWideAimStart = 35;

constexpr float kTapRange = 100;
constexpr float kChestDwellSeconds = 1;

Vec2 NormalizedPosition(const Touch& touch) {
    // Dividing by the screen size makes a drag count the same at any resolution: 14 pixels on a
    // screen 1400 wide are 7 units.
    const PixelSize size = Camera::Main()->Size();
    return touch.Position / Vec2(size.Width, size.Height) * ShipCamera::NORMALIZED_MULTIPLYER;
}

// The orbit stands opposite to where the gunner looks, so the same sum converts both ways.
Vec2 OppositeAngles(Vec2 angles) {
    // A gunner's (-90, 0) becomes (90, 90) on the orbit, and the same sum takes that back to (-90,
    // 0). Repeat also folds a yaw that has gone round several times, so 400 gives -140.
    return {Repeat(angles.x, 360) - 180, kLevelOrbitPitch - angles.y};
}

bool CanBeShot(const RaycastHit& hit) {
    const int layer = hit.Collider->Object().Layer;
    return layer == LayerNamed(LayersAndTags::Names::Damageable) || layer == LayerNamed(LayersAndTags::Names::Hitable);
}

bool IsOwnShip(const RaycastHit& hit) {
    const Ref<ShipController> ship = ShipController::LocalPlayerShip;
    return hit.Body && ship && hit.Object.Get() == &ship->Object();
}

// An enemy may come to rest so close that its hull touches the eye, and no cast finds what it starts in.
Ref<SceneObject> EnemyAlongside(Ray aim) {
    for (const Ref<Collider>& hull : Physics::OverlapSphere(aim.Origin, kAimRadius, LayersAndTags::Masks().Damagable)) {
        const Ref<Damagable> entity = hull->Object().GetComponentInParent<Damagable>();
        if (!entity || entity->TeamId != kEnemyTeam) continue;
        // Only a hull whose object lies ahead of the eye counts. The first that fits is taken, not
        // the nearest.
        if (Dot(entity->Object().Position() - aim.Origin, aim.Direction) > 0) return entity->Object();
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(ShipCamera);

bool ShipCamera::PointingOnEnemyDamageable() const {
    return SavedDamageable && !SavedDamageable->IsDead();
}

Vec3 ShipCamera::GetLookPosition() const {
    return _localRoot->Position() + _localRoot->Forward() * kLookDistance;
}

Vec3 ShipCamera::RootAngle() const {
    return ToEuler(_localRoot->LocalRotation());
}

bool ShipCamera::InView(Vec3 point) const {
    return Dot(point - _boom->Position(), _boom->Forward()) > 0;
}

void ShipCamera::ToGlobalModeBtnOnPress() {
    // The time is booked before the flag flips, or the seconds just spent would go to the mode
    // being entered.
    UpdateModeTotalTime();
    InGlobalMode = !InGlobalMode;
    ChangeCameraMode();
}

void ShipCamera::UpdateModeTotalTime() {
    const std::string_view key =
        InGlobalMode ? AnalyticsPrefs::kSecondsInGlobalMode : AnalyticsPrefs::kSecondsInLocalMode;
    const DateTime now = DateTime::UtcNow();
    Prefs().SetInt(key, Prefs().GetInt(key) + static_cast<int32_t>((now - _previousSaveTime).TotalSeconds()));
    // Moving the mark forward keeps the next call from counting the same seconds again.
    _previousSaveTime = now;
}

// On a new ship the mode is the same as before, and so is the direction of the view.
void ShipCamera::ChangeCameraMode() {
    // There must be a local ship by now, as it is used without a check.
    const ShipController& ship = *ShipController::LocalPlayerShip;
    if (InGlobalMode) {
        // The eye hangs ten units from the container, so turning the container swings it round the
        // ship.
        AttachTo(ship.Model.GlobalCameraContainer, kUp * kOrbitRadius);
    } else {
        AttachTo(ship.CameraShipView->CameraPoints.at(0), Vec3(0));
    }
    _boom->SetLocalPosition(InGlobalMode ? _topViewOffset : Vec3(0));
    _boom->SetLocalRotation(FromEuler(InGlobalMode ? _topViewTilt : 0, 0, 0));

    // The angles are converted only when the mode has really changed; moving to a new ship in the
    // same mode leaves them alone.
    if (_isOrbiting != InGlobalMode) _currJoyVal = OppositeAngles(_currJoyVal);
    _isOrbiting = InGlobalMode;
    // A turn by nothing still clamps the angles to the limits of this mode and writes them to the
    // scene objects, which hold the rotation of the mode before.
    Turn(Vec2(0));
}

void ShipCamera::OnChangePosition(float changedRotX) {
    _currJoyVal.x -= changedRotX;
    // Keeps the yaw within half a circle: 170 less a change of -30 is 200, which becomes -160.
    if (std::abs(_currJoyVal.x) > 180) _currJoyVal.x -= 360 * Sign(_currJoyVal.x);
}

void ShipCamera::TestChangePoint() {
    if (InGlobalMode) return;

    const std::vector<Ref<SceneObject>>& points = ShipController::LocalPlayerShip->CameraShipView->CameraPoints;
    if (_testPointIterator >= points.size()) _testPointIterator = 0;
    const Ref<SceneObject> point = points.at(_testPointIterator);
    // Read before attaching, because afterwards the parent is the new point and the difference
    // would come out as zero.
    const float previousYaw = ToEuler(Object().Parent()->LocalRotation()).y;
    AttachTo(point, Vec3(0));
    OnChangePosition(ToEuler(point->LocalRotation()).y - previousYaw);
}

void ShipCamera::OpenChestByCamera(std::span<const RaycastHit> hits) {
    if (InGlobalMode) return;

    SelectedChest = nullptr;
    for (const RaycastHit& hit : hits) {
        if (!SelectedChest) SelectedChest = hit.Object->GetComponent<Chest>();
    }
    _chestInTargetTime = SelectedChest ? _chestInTargetTime + Time::Delta() : 0;
    // Beyond this check there is surely a chest, since a frame without one sets the time to zero.
    // The time starts again after opening, so a chest that stays under the aim is clicked once
    // more after another second.
    if (_chestInTargetTime <= kChestDwellSeconds) return;

    SelectedChest->SafeRaycastClick();
    _chestInTargetTime = 0;
}

void ShipCamera::SafeClickOnChests() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    // Every chest along the ray gets the click, not just the first one.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, kTapRange)) {
        if (const Ref<Chest> chest = hit.Object->GetComponent<Chest>()) chest->SafeRaycastClick();
    }
}

ShipCamera::Target ShipCamera::GetClosestTarget(std::span<const RaycastHit> hits, float ignoreDistance) const {
    Target best;
    float bestDistance = kAimRange;
    for (const RaycastHit& hit : hits) {
        if (!CanBeShot(hit) || IsOwnShip(hit)) continue;
        // With an ignored distance of 35, a hit at 30 is passed over and one at 50 can win. If
        // none qualifies, both fields of the result stay null.
        if (hit.Distance < ignoreDistance || hit.Distance >= bestDistance) continue;
        bestDistance = Distance(Object().Position(), hit.Point);
        best = {hit.Body, hit.Object};
    }
    return best;
}

Ref<SceneObject> ShipCamera::GetTargetObjTf(Ray ray, std::span<const RaycastHit> hits, float maxDist) const {
    // The narrow cast has priority. A thing two units off the axis slips past its radius of 0.6
    // but is caught by the wide one of 2.5, provided it is at least 35 away. The search for a hull
    // alongside comes last.
    if (const Ref<SceneObject> target = GetClosestTarget(hits, 0).Object) return target;
    const Target distant = GetClosestTarget(Physics::SphereCastAll(ray, kWideAimRadius, maxDist), kWideAimStart);
    return distant.Object ? distant.Object : EnemyAlongside(ray);
}

// The view is to port from the start, even if a dialog stops the very first frame.
void ShipCamera::Wake() {
    SingletonBehaviour::Wake();
    Current = this;
    _previousSaveTime = DateTime::UtcNow();
    CameraShakeInit();
    FP_RotateCam();
}

void ShipCamera::Update() {
    if (!ShipController::LocalPlayerShip || Time::Scale() < kLowestTimeScale) return;

    TrackDrag();
    // A frame of 0.02 s closes 0.3 of the gap. After the finger lifts the target is zero, so the
    // view glides to a stop.
    _CurrentTouchDelta = Lerp(_CurrentTouchDelta, _TargetTouchDelta, Time::Delta() * kDragSmoothing);
    Turn(_CurrentTouchDelta);
    Aim();
    ShakeCamera();
}

void ShipCamera::CameraShakeInit() {
    CameraShake.Dampening = 10;
    CameraShake.Roughness = 12;
    CameraShake.PositionAmplitude = Vec3(0.75f);
    CameraShake.RotationAmplitude = Vec3(0.75f);
}

void ShipCamera::TrackDrag() {
    const std::span<const Touch> touches = Input::Touches();
    if (_touchPressed && touches.empty()) {
        _touchPressed = false;
        _TargetTouchDelta = Vec2(0);
    }
    // A drag begins only with a single finger down, and from then on it follows that finger by its
    // id; others that join later do not steer.
    if (!_touchPressed && touches.size() == 1) {
        const Touch& touch = touches.front();
        _touchPressed = true;
        _PointerID = touch.FingerId;
        _PreviousMousePos = NormalizedPosition(touch);
        // A chest is opened by a press on the sea: neither by one on the interface above it, nor by the end of one
        // that began on a dialog, which its button has just closed.
        if (touch.Phase == TouchPhase::Began && !Global<CanvasSystem>().Raycast(touch.Position)) SafeClickOnChests();
    }

    const auto tracked = std::ranges::find(touches, _PointerID, &Touch::FingerId);
    if (!_touchPressed || tracked == touches.end()) return;

    // A press that ended under a dialog was never seen to lift; the new one must not count as a drag from there.
    if (tracked->Phase == TouchPhase::Began) _PreviousMousePos = NormalizedPosition(*tracked);
    const Vec2 position = NormalizedPosition(*tracked);
    // A drag across the full width adds up to 700 * 0.35 * 0.26, about 64 degrees of yaw, before
    // any limit.
    _TargetTouchDelta = (position - _PreviousMousePos) * MOUSE_SPEED * Vec2(1, -1);
    _PreviousMousePos = position;
}

void ShipCamera::Turn(Vec2 drag) {
    if (InGlobalMode) {
        SetCurrJoy_GlobalMode(drag);
        Global_RotateCam();
    } else {
        SetCurrJoyVal(drag);
        FP_RotateCam();
    }
}

void ShipCamera::SetCurrJoyVal(Vec2 drag) {
    const Vec2 angles = _currJoyVal + drag * ROT_SENSIVITY;
    // A yaw of 85 with a drag of 40 would reach 95.4 and stops at 90 under the default limits.
    _currJoyVal.x = Clamp(angles.x, FP_ThresholdAngles_Hor.x, FP_ThresholdAngles_Hor.y);
    _currJoyVal.y = Clamp(angles.y, FP_ThresholdAngles_Ver.x, FP_ThresholdAngles_Ver.y);
}

void ShipCamera::SetCurrJoy_GlobalMode(Vec2 drag) {
    // The yaw has no limits here, so the orbit can go all the way round. The pitch takes the drag
    // with the opposite sign to the gunner's, as the eye stands across from where it looks.
    _currJoyVal.x += drag.x * ROT_SENSIVITY;
    _currJoyVal.y = Clamp(_currJoyVal.y - drag.y * ROT_SENSIVITY, kHighestOrbitPitch, kLevelOrbitPitch);
}

void ShipCamera::FP_RotateCam() {
    _localRoot->SetLocalRotation(FromEuler(_currJoyVal.y, _currJoyVal.x, 0));
}

void ShipCamera::Global_RotateCam() {
    const Ref<SceneObject> container = ShipController::LocalPlayerShip->Model.GlobalCameraContainer;
    if (!container) return;

    container->SetLocalRotation(FromEuler(_currJoyVal.y, _currJoyVal.x, 0));
    // This comes after the container has turned, since that moves the eye and changes the
    // direction to the centre.
    _localRoot->LookAt(container->Position());
}

void ShipCamera::AttachTo(Ref<SceneObject> mount, Vec3 offset) {
    // The parent goes first because the offset and the cleared rotation are meant relative to the
    // new mount.
    Object().SetParent(mount);
    Object().SetLocalPosition(offset);
    Object().SetLocalRotation(Quat());
}

void ShipCamera::Aim() {
    const Ray ray{_localRoot->Position(), _localRoot->Forward()};
    const Ref<SceneObject> target = GetTargetObjTf(ray, Physics::SphereCastAll(ray, kAimRadius, kAimRange), kAimRange);
    // The event and the saved components change only with the target, so components are not looked
    // up every frame.
    if (target == _savedAimingObjTf) return;

    // Listeners run before the fields below are updated: AimedObject and the saved components
    // still describe the previous target, and the new one comes as the argument.
    OnCurrentAimingObjChange.Raise(target);
    _savedAimingObjTf = target;
    const bool isEnemy = target && target->Tag == LayersAndTags::Names::Enemy;
    SavedMovement = isEnemy ? target->GetComponent<IMovement>() : nullptr;
    SavedDamageable = isEnemy ? target->GetComponent<Damagable>() : nullptr;
}

void ShipCamera::ShakeCamera() {
    CameraShake.Update();
    // The offsets replace the last ones rather than adding to them, so the shake can't drift.
    _shakerOffset->SetLocalPosition(CameraShake.PositionOffset);
    _shakerOffset->SetLocalRotation(CameraShake.RotationOffset);
}

}  // namespace ironwake
