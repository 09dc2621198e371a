#pragma once

#include <string>

#include "ui/markers/lingering_marker_provider.h"
#include "ui/markers/marker_widget.h"

namespace ironwake {

class Label;

// No provider gives an amount, so these markers show no text: gains are told beneath the purse instead.

struct RewardMarkerData : MarkerData {
    std::string RewardAmount;
    bool ShipDead = false;
    bool IsCollectorShip = false;
};

struct ChestRewardMarkerData : MarkerData {
    std::string RewardType;
    std::string RewardAmount;
    bool ChestOpened = false;
};

// A text that drifts up from the marker, and starts over when the reward is paid.
class RisingReward final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("defaultText", self.DefaultText);
        field("defaultBlock", self.DefaultBlock);
    }

    bool RewardStarted() const { return _rewardStarted; }

    // Only the first payment counts.
    void Show(bool isPaid, const std::string& amount);
    void Rise(float distance);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<Label> DefaultText;
    Ref<SceneObject> DefaultBlock;
    bool _rewardStarted = false;
};

// The bounty, over the place where a ship sank.
class RewardMarkerWidget final : public MarkerWidgetOf<RewardMarkerData> {
public:
    static void Fields(auto& self, auto&& field) { field("reward", self._reward); }

private:
    void HandleData(const RewardMarkerData& data) override { _reward->Show(data.ShipDead, data.RewardAmount); }

    Ref<RisingReward> _reward;
};

// What was in a chest.
class ChestRewardMarkerWidget final : public MarkerWidgetOf<ChestRewardMarkerData> {
public:
    static void Fields(auto& self, auto&& field) { field("reward", self._reward); }

private:
    void HandleData(const ChestRewardMarkerData& data) override;

    Ref<RisingReward> _reward;
};

// Waits where its ship appeared, and moves the marker to where it sinks. It stays registered while disabled.
class RewardMarkerProvider final : public LingeringMarkerProvider<RewardMarkerWidget, RewardMarkerData> {
private:
    void OnDisable() override { SetVisible(false); }
    void OnDestroy() override;
    void RefreshData(RewardMarkerData& data) override;
    void OnDestroyed(const Damagable& ship) override;

    bool _hasHandedOutData = false;
};

// Sits on a chest.
class ChestRewardMarkerProvider final : public MarkerProviderOf<ChestRewardMarkerWidget, ChestRewardMarkerData> {};

}  // namespace ironwake
