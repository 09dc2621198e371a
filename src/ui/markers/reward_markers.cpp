/*
 * Drives reward texts that rise over sunk ships and opened chests. Each frame a widget passes its
 * record to RisingReward, which restarts the text once when the record first says that the reward
 * is due. A ship's record is filled at its death, and a widget reads it afterwards.
 */
#include "ui/markers/reward_markers.h"

#include "battle/flow/enemy_waves_manager.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "ui/markers/marker_manager.h"

namespace ironwake {
namespace {

constexpr float kRewardRiseSpeed = 35;
constexpr float kOpenedChestRisePerFrame = 5;

}  // namespace

REGISTER_COMPONENT(RisingReward);
REGISTER_COMPONENT(RewardMarkerWidget);
REGISTER_COMPONENT(ChestRewardMarkerWidget);
REGISTER_COMPONENT(RewardMarkerProvider);
REGISTER_COMPONENT(ChestRewardMarkerProvider);

void RisingReward::Show(bool isPaid, const std::string& amount) {
    if (isPaid && !std::exchange(_rewardStarted, true)) {
        DefaultBlock->SetLocalPosition(Vec3(0));
        DefaultText->SetText(amount);
    }
    DefaultBlock->SetActive(true);
}

void RisingReward::Rise(float distance) {
    DefaultBlock->SetLocalPosition(DefaultBlock->LocalPosition() + kUp * distance);
}

void RisingReward::OnEnable() {
    DefaultBlock->SetLocalPosition(Vec3(0));
}

void RisingReward::OnDisable() {
    if (DefaultText) DefaultText->SetText("");
    // Lets the next payment count when the object is enabled again.
    _rewardStarted = false;
}

void RisingReward::Update() {
    Rise(kRewardRiseSpeed * Time::Delta());
}

void ChestRewardMarkerWidget::HandleData(const ChestRewardMarkerData& data) {
    _reward->Show(data.ChestOpened, data.RewardAmount);
    // This comes on top of the drift in Update and goes by frames: at 60 a second it adds 300
    // units a second.
    if (_reward->RewardStarted()) _reward->Rise(kOpenedChestRisePerFrame);
}

void RewardMarkerProvider::OnDestroy() {
    // OnDisable leaves the provider registered, so it must leave the list here.
    MarkerManager::UnregisterProvider(*this);
}

void RewardMarkerProvider::RefreshData(RewardMarkerData&) {
    // The position is left alone, so that the one written at the ship's death stays.
    if (_damagable) _hasHandedOutData = true;
}

void RewardMarkerProvider::OnDestroyed(const Damagable& ship) {
    const Ref<EnemyWavesManager> waves = EnemyWavesManager::Instance();
    if (!_hasHandedOutData || !waves) return;

    Data->WorldPosition = ship.Object().Position();
    Data->IsCollectorShip = waves->IsCollectorShip(ship);
    Data->ShipDead = true;
}

}  // namespace ironwake
