/*
 * Opens a chest once and pays its reward, either at once or after a video. OpenChest picks the
 * path from the chest's row, and the dialog's callbacks lead to GetReward or OnFailAds. Both of
 * these destroy the object, so nothing may use the chest afterwards.
 */
#include "battle/chests/chest.h"

#include <utility>

#include "battle/stage/battle_effects.h"
#include "battle/stage/destroy_object_after_time.h"
#include "battle/stage/entity_spawn_animator.h"
#include "engine/assets/component_type.h"
#include "services/ads/ads_manager.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/economy_defs.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {

REGISTER_COMPONENT(Chest);

void Chest::Wake() {
    if (const auto animator = Object().GetComponentInChildren<EntitySpawnAnimator>()) animator->SetScale(Vec3(1));
}

void Chest::OpenChest() {
    // The flag is set at the first tap, so further taps while the dialog is open end here.
    if (std::exchange(_opened, true)) return;

    const ChestsIronwakeDef* def = _chestModule->GetChestDefById(ChestId);
    // An unset or unknown id shows up only here, at the tap, not when the chest is spawned.
    if (!def) throw std::out_of_range("There is no chest " + ChestId);
    if (!def->RequiredAds) return GetReward();

    // It must still be there to pay when the video ends.
    if (const auto lifetime = GetComponent<DestroyObjectAfterTime>()) lifetime->SetEnabled(false);
    // The first callback pays; the other two both discard the chest unpaid.
    _adsManager->ShowDialog(*def, Callback(&Chest::GetReward), Callback(&Chest::OnFailAds),
                            Callback(&Chest::OnFailAds));
}

void Chest::GetReward() {
    _battleEffects->PlayOpenChestEffect(Object().Position());
    _sounds->PlaySound2D("OpenChest");
    if (RewardAction) RewardAction();

    SharedLogicCommand::ChestsModule_Ironwake::GiveRewardFromChest(ChestId);
    _challengesController->AddProgress(1, Constants::ChallengeTypes::OpenChest);
    Object().Destroy();
}

void Chest::OnFailAds() {
    Object().Destroy();
}

}  // namespace ironwake
