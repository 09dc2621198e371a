#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace ironwake {

// A skill or a mark that changes one of an entity's numbers while some condition holds.
class EntityEffect {
public:
    double EffectValue;

    explicit EntityEffect(double effectValue) : EffectValue(effectValue) {}
    virtual ~EntityEffect() = default;

    virtual std::string_view Id() const = 0;

    // The bonus that the effect adds to a value.
    virtual double ApplyEffect(double val) const { return EffectValue * val; }
};

// The status effects of one entity, at most one of each id. Nothing expires: a spent effect adds 0.
class EntityActiveEffects {
public:
    // Replaces an effect with the same id; null is ignored.
    void AddEffect(std::unique_ptr<EntityEffect> effect);
    void AddEffects(std::vector<std::unique_ptr<EntityEffect>> effects);
    void RemoveEffect(const EntityEffect* effect);
    void RemoveEffect(std::string_view id);
    const EntityEffect* GetEffect(std::string_view effectId) const;

    // What the effect with this id adds to the value: 0 when there is none.
    double Bonus(std::string_view effectId, double value) const;

    // The damage that the entity deals, and the damage that it takes.
    double ApplyDamageBonus(double current) const;
    double ApplyGainedDamageBonus(double current) const;

private:
    std::vector<std::unique_ptr<EntityEffect>> _activeEffects;
};

}  // namespace ironwake
