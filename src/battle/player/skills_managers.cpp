/*
 * Gives an entity the status effects of its bought skills. ActivateSkills waits for an owner,
 * applies the dynamic skills already bought, then listens for purchases, and both ways end in
 * UpdateSkillParammeter. Each subclass decides in BuildEffect which skill ids it answers to and
 * what its effect is built from.
 */
#include "battle/player/skills_managers.h"

#include "battle/damage/entity_effects.h"
#include "battle/drones/drone_controller.h"
#include "battle/ships/ship_controller.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/skill_tree_module.h"

namespace ironwake {
namespace {

class ShipSkillsManager final : public PlayerSkillsManager {
    std::unique_ptr<EntityEffect> BuildEffect(const SkillState& state) const override {
        return EntityEffectFactory::BuildEffect(state.Id, GetEffectValue(state), _owner);
    }
};

class HealingDroneSkillsManager final : public PlayerSkillsManager {
    std::unique_ptr<EntityEffect> BuildEffect(const SkillState& state) const override {
        if (state.Id != EffectDamageControl::kId) return nullptr;
        // The owner has to be a DroneController here. The effect is given whoever owns the drone,
        // not the drone itself, and a second number straight from the skill's definition.
        return std::make_unique<EffectDamageControl>(_owner.As<DroneController>()->Owner, GetEffectValue(state),
                                                     _skillsModule->GetSkillDef(state.Id)->SecondParam);
    }
};

// For a drone with one skill, which is no more than a number.
template <class Effect>
class SingleSkillManager final : public PlayerSkillsManager {
    std::unique_ptr<EntityEffect> BuildEffect(const SkillState& state) const override {
        // The effect type brings its own skill id, so one alias settles both which skill counts
        // and what it becomes.
        return state.Id == Effect::kId ? std::make_unique<Effect>(GetEffectValue(state)) : nullptr;
    }
};

using LaserDroneSkillsManager = SingleSkillManager<EffectHeavyLaser>;
using MGDroneSkillsManager = SingleSkillManager<EffectCriticalHit>;

}  // namespace

// The owner is set only after the component has been added, hence the wait. From there on the
// routine does not yield, so no later frame's purchase can fall between the loop and the
// subscription.
Routine PlayerSkillsManager::ActivateSkills() {
    while (!_owner) co_await NextFrame();
    for (const SkillTreeDef& def : _definitions->SkillTreeDefs) {
        const SkillState* state = _skillsModule->GetSkillState(def.Id);
        if (def.IsDynamic && state) UpdateSkillParammeter(*state);
    }
    WhileAlive(_skillsModule->OnSkillPurchased, &PlayerSkillsManager::UpdateSkillParammeter);
}

void PlayerSkillsManager::UpdateSkillParammeter(const SkillState& state) {
    // BuildEffect returns null for a skill that belongs to another entity, and that null is passed
    // on, so AddEffect has to accept it.
    _owner->Effects.AddEffect(BuildEffect(state));
}

double PlayerSkillsManager::GetEffectValue(const SkillState& state) const {
    return _skillsModule->GetBonus(state.Id);
}

Ref<PlayerSkillsManager> SkillManagerFactory::AddSkillsManager(SceneObject& object, std::string_view entityType) {
    namespace Entities = Constants::UpgradeEntities;
    if (entityType == Entities::Ship) return object.AddComponent<ShipSkillsManager>();
    if (entityType == Entities::HealDrone) return object.AddComponent<HealingDroneSkillsManager>();
    if (entityType == Entities::LaserDrone) return object.AddComponent<LaserDroneSkillsManager>();
    if (entityType == Entities::MachinegunDrone) return object.AddComponent<MGDroneSkillsManager>();
    return nullptr;
}

}  // namespace ironwake
