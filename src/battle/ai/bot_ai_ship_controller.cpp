/*
 * Fits out a computer-steered ship and settles its death. Health and weapon damage come from the
 * calculator, by definition, rank and boss id, and are applied to the ship that Wake fetched, so
 * the setters must be called after it. On death the kill is credited and counted.
 */
#include "battle/ai/bot_ai_ship_controller.h"

#include "battle/damage/enemy_kills.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_view.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_effects.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {

void BotAIShipController::SetHealth(const std::string& defId, int rank, const std::string& specialBossId) {
    Ship().SetHealthInfo(_calculatorModule->GetAIArmorInfo(defId, rank, specialBossId), true);
}

void BotAIShipController::SetEnemyWeapons(const std::string& defId, const std::string& weaponId, int rank,
                                          const std::string& specialBossId) {
    if (weaponId.empty()) return;
    const double dps = _calculatorModule->GetAIWeaponDpsSum(defId, rank, specialBossId);
    // The sum for the whole ship goes into one weapon in the first primary slot.
    SetEnemyWeapon(weaponId, *Ship().ShipView->PrimarySlotsTf.at(0), dps);
}

void BotAIShipController::SetEnemyWeapon(const std::string& weaponId, SceneObject& slot, double dps) {
    const double damage = _calculatorModule->GetDamageFromDPS(weaponId, dps);
    ShipConstructor::EquipWeaponOnWeaponSlot(Ship(), _defs->WeaponStatsIronwakes.At(weaponId), slot, damage, 0);
}

void BotAIShipController::OnBecameDead() {
    namespace Kinds = Constants::ChallengeParammeteres;
    // The kind decides whether the kill counts as a boss or as an ordinary ship.
    CreditKill(Ship(), IsBoss ? Kinds::Boss : Kinds::Ship);

    const Ref<IBattleCamera> camera = IBattleCamera::Current;
    // Played at the camera, so the distance to the sunken boss does not matter; without a camera
    // there is no sound.
    if (IsBoss && camera) _sounds->PlaySound3D("Firework_explosion", camera->Rig().Position());
    AnalyticsPrefs::Increment(AnalyticsPrefs::kAttemptKills);
}

}  // namespace ironwake
