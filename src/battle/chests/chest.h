#pragma once

#include <functional>
#include <string>

#include "battle/damage/hit_info.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class AdsManager;
class ChallengesController;
class ChestsModule_Ironwake;
class IBattleEffects;
class IBattleSounds;

// A chest afloat beside the player's ship. A tap opens it; the richer kinds ask for a video first, and are lost if
// the player does not watch it.
class Chest final : public Component {
public:
    static constexpr int TeamId = kEnemyTeam;

    // The id of its row, which the spawner sets once the chest has woken.
    std::string ChestId;

    // Called just before the reward is paid.
    std::function<void()> RewardAction;

    // The camera's picking calls this. Only the first tap counts.
    void SafeRaycastClick() { OpenChest(); }

private:
    void Wake() override;

    void OpenChest();
    void GetReward();
    void OnFailAds();

    Injected<ChestsModule_Ironwake> _chestModule;
    Injected<AdsManager> _adsManager;
    Injected<ChallengesController> _challengesController;
    Injected<IBattleEffects> _battleEffects;
    Injected<IBattleSounds> _sounds;
    bool _opened = false;
};

}  // namespace ironwake
