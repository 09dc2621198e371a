#pragma once

#include <string>

#include "battle/ai/ai_ship_controller.h"
#include "battle/ships/ship_model.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class CalculatorModule;
class Definitions;
class IBattleSounds;

// The captain of an enemy ship. He gives it the strength that the wave calls for, circles the player with his gun
// trained on them, and pays the bounty when he sinks.
class BotAIShipController final : public AIShipController, public IShipOwner {
public:
    bool IsBoss = false;

    // By the id of the enemy's row.
    void SetHealth(const std::string& defId, int rank, const std::string& specialBossId);

    // An empty weapon id leaves the ship unarmed.
    void SetEnemyWeapons(const std::string& defId, const std::string& weaponId, int rank,
                         const std::string& specialBossId);

    // The tree does the aiming.
    void UpdateTarget() override {}
    bool CommandsBoss() const override { return IsBoss; }

private:
    void OnBecameDead() override;
    void SetEnemyWeapon(const std::string& weaponId, SceneObject& slot, double dps);

    Injected<Definitions> _defs;
    Injected<CalculatorModule> _calculatorModule;
    Injected<IBattleSounds> _sounds;
};

}  // namespace ironwake
