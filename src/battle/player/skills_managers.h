#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Damagable;
class Definitions;
class EntityEffect;
class SkillTreeModule;
struct SkillState;

// Turns the bought skills that concern the player's ship, or one of its drones, into that entity's status effects.
// A skill bought in mid-battle works at once.
class PlayerSkillsManager : public Component {
public:
    void SetOwner(Ref<Damagable> owner) { _owner = owner; }

protected:
    // Null for a skill that is somebody else's.
    virtual std::unique_ptr<EntityEffect> BuildEffect(const SkillState& state) const = 0;
    double GetEffectValue(const SkillState& state) const;

    Ref<Damagable> _owner;
    Injected<SkillTreeModule> _skillsModule;

private:
    void Start() override { StartRoutine(ActivateSkills()); }

    Routine ActivateSkills();
    void UpdateSkillParammeter(const SkillState& state);

    Injected<Definitions> _definitions;
};

namespace SkillManagerFactory {

// The entity type is "Ship" or a kind of drone. A kind without skills gets no manager. The caller sets the owner.
Ref<PlayerSkillsManager> AddSkillsManager(SceneObject& object, std::string_view entityType);

}  // namespace SkillManagerFactory

}  // namespace ironwake
