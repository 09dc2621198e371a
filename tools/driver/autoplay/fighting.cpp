/*
 * Plays the battle by hand gestures: it aims at the nearest living enemy, uses abilities and opens
 * chests. Each function looks at the current state of the scene, makes a few gestures through
 * `Hands` and returns, keeping nothing between calls, so it has to be called again as the battle
 * moves on. Aiming goes from a world position to a bearing in degrees, and from there to a stroke
 * measured in screens.
 */
#include <algorithm>
#include <cmath>

#include "battle/chests/chest.h"
#include "battle/flow/enemy_waves_manager.h"
#include "battle/ships/ship_controller.h"
#include "driver/autoplay/errands.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/cameras/camera.h"
#include "engine/scene/scenes.h"
#include "presentation/camera/ship_camera.h"
#include "shared_logic/definitions/definitions.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake::Autoplay {

namespace {

constexpr float kLowHealth = 0.6f;
// A drag across the whole screen turns the view so far.
constexpr float kDegreesPerScreen =
    ShipCamera::NORMALIZED_MULTIPLYER * ShipCamera::MOUSE_SPEED * ShipCamera::ROT_SENSIVITY;
// In screens, from the middle.
constexpr float kLongestStroke = 0.45f;

const std::vector<Ref<Damagable>>& Enemies() {
    return EnemyWavesManager::Instance()->EnemiesDamageableList.Items();
}

Ref<Damagable> NearestEnemy(Vec3 eye) {
    // A copy, because the dead are struck out of it and the manager's own list has to stay as it
    // is.
    std::vector<Ref<Damagable>> enemies = Enemies();
    std::erase_if(enemies, [](Ref<Damagable> enemy) { return !enemy || enemy->IsDead(); });
    if (enemies.empty()) return {};
    return std::ranges::min(enemies, {},
                            [eye](Ref<Damagable> enemy) { return Distance(eye, enemy->Object().Position()); });
}

// To the right, and up, in degrees.
Vec2 BearingOf(Vec3 direction) {
    return glm::degrees(Vec2(std::atan2(direction.x, direction.z), std::asin(direction.y / Length(direction))));
}

void TurnTowards(Hands& hands, Vec3 target) {
    const SceneObject& eye = Camera::Main()->Object();
    const Vec2 turn = BearingOf(target - eye.Position()) - BearingOf(eye.Forward());
    // Repeat brings the turn to the short way round: 350 degrees to the right becomes 530, then
    // 170, then -10, a small turn to the left.
    const Vec2 stroke = Vec2(Repeat(turn.x + 180, 360) - 180, turn.y) / kDegreesPerScreen;
    const Vec2 middle = ScreenSize() / 2.f;
    // The stroke starts in the middle, so the clamp keeps its end between 5% and 95% of the screen
    // on both axes. A larger turn is left unfinished for the next call.
    hands.Flick(middle, middle + glm::clamp(stroke, -kLongestStroke, kLongestStroke) * ScreenSize());
}

bool IsInClearView(Vec3 onScreen) {
    // A point behind the camera can also project onto the screen, hence the test of z. A hit on
    // the canvas means that a tap would land on the interface.
    return onScreen.z > 0 && Rect{Vec2(0), ScreenSize()}.Contains(Vec2(onScreen)) &&
           !Global<CanvasSystem>().Raycast(Vec2(onScreen));
}

}  // namespace

// In the view from above the crew aims. Until that is unlocked, the player has to.
void TakeAim(Hands& hands) {
    const Ref<ShipCamera> camera = ShipCamera::Instance();
    if (!camera || camera->InGlobalMode) return;
    // When the button can't be tapped, the aim is still taken by hand below.
    if (Look<TutorialController>().IsFinished("CameraMode") && hands.Tap("CameraMode")) return;
    if (camera->PointingOnEnemyDamageable()) return;

    if (const Ref<Damagable> enemy = NearestEnemy(camera->Object().Position())) {
        TurnTowards(hands, enemy->Object().Position() + kUp * 0.5f);
    }
}

void UseAbilities(Hands& hands) {
    if (Enemies().empty()) return;
    if (ShipController::LocalPlayerShip->GetNormalizedHealth() < kLowHealth) hands.Tap("HealAbility");
    hands.Tap("BoostAbility");
}

void OpenChests(Hands& hands) {
    for (const Ref<Chest>& chest : Scenes::FindAll<Chest>()) {
        if (Look<Definitions>().ChestsIronwakeDefs.At(chest->ChestId).RequiredAds) continue;
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(chest->Object().Position());
        // One chest a call.
        if (IsInClearView(onScreen)) return hands.TapAt(Vec2(onScreen));
    }
}

}  // namespace ironwake::Autoplay
