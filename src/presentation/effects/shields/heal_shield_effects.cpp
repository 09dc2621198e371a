/*
 * Plays a ship's healing shield in stages. HealShieldEffectRoot starts the closing effect, waits
 * for its apply delay, then starts the lasting one and passes hits on to it until Disappear stops
 * that and plays the opening effect. Each stage copies the ship's pose on update and releases
 * itself once the ship is gone. The lasting stage turns hits into one reaction level, which it
 * eases and hands to the shader.
 */
#include "presentation/effects/shields/heal_shield_effects.h"

#include <algorithm>
#include <ranges>

#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

// The template is named after the class and the ship.
template <class Stage>
Ref<Stage> PlayStage(ShipController& ship) {
    const auto effect = VisualEffect::GetEffect<Stage>(std::string(TypeName<Stage>()) + "_" + ship.Model.ModelId);
    // The target has to be in place before Play, which runs Update at once, and that releases an
    // effect without a target.
    effect->Target = ship.Object();
    effect->Play();
    return effect;
}

}  // namespace

REGISTER_COMPONENT(HealShieldAppearEffect);
REGISTER_COMPONENT(HealShieldAppliedEffect);
REGISTER_COMPONENT(HealShieldDisappearEffect);
REGISTER_COMPONENT(HealShieldEffectRoot);
REGISTER_COMPONENT(HealShieldPartAnimator);

// Without the first update it would show for a frame where it was last used.
void HealShieldBaseEffect::Play() {
    VisualEffect::Play();
    Update();
}

void HealShieldBaseEffect::Update() {
    if (!Target) return Release();
    Object().SetPose(Target->Position(), Target->Rotation());
}

Ref<HealShieldAppearEffect> HealShieldAppearEffect::PlayOn(ShipController& ship) {
    return PlayStage<HealShieldAppearEffect>(ship);
}

Routine HealShieldAppearEffect::PlayTask() {
    co_await Seconds(Duration);
    Release();
}

Ref<HealShieldAppliedEffect> HealShieldAppliedEffect::PlayOn(ShipController& ship) {
    return PlayStage<HealShieldAppliedEffect>(ship);
}

void HealShieldAppliedEffect::Wake() {
    _renderer = GetComponent<Renderer>();
    // WantedReaction walks this list from the back and relies on the order to meet the largest
    // recent hit first.
    std::ranges::stable_sort(_damageCategories, {}, &DamageCategory::DamageAmount);
}

void HealShieldAppliedEffect::OnEnable() {
    _shieldReactionLevel = MinShieldReaction;
    for (DamageCategory& category : _damageCategories) category.LastDamageTime = 0;
}

void HealShieldAppliedEffect::Update() {
    HealShieldBaseEffect::Update();

    const float wanted = WantedReaction();
    const float speed = wanted > _shieldReactionLevel ? RaiseSpeed : FallSpeed;
    // Covers a share of the remaining gap in each frame: at a speed of 10 and a frame of 0.02 s, a
    // fifth of it.
    _shieldReactionLevel = Lerp(_shieldReactionLevel, wanted, speed * Time::Delta());
    _renderer->OwnMaterial()->SetFloat("_HitReaction", _shieldReactionLevel);
}

float HealShieldAppliedEffect::WantedReaction() const {
    constexpr double kReactionSeconds = 1;

    // The largest category hit within the last second wins, even over a later, smaller one: if 50
    // is hit and then 10 half a second later, the reaction of 50 holds until its second is over.
    for (const DamageCategory& category : std::views::reverse(_damageCategories)) {
        if (category.LastDamageTime + kReactionSeconds >= Time::Real()) return category.ShieldReaction;
    }
    return MinShieldReaction;
}

void HealShieldAppliedEffect::ApplyDamage(float damageAmount) {
    // With categories of 10 and 50, a hit of 25 counts as 10, being 15 away and not 25. On a tie
    // the smaller category wins, as it comes first.
    const auto nearest = std::ranges::min_element(_damageCategories, {}, [&](const DamageCategory& category) {
        return std::abs(category.DamageAmount - damageAmount);
    });
    if (nearest == _damageCategories.end()) return;

    nearest->LastDamageTime = Time::Real();
    // The limit is tested before the step is added, so the level can pass it by less than a step:
    // for a limit of 1, a level of 0.9 and a step of 0.3 give 1.2.
    if (_shieldReactionLevel < nearest->DamageAmount * nearest->OverheatLimitMultiplier) {
        _shieldReactionLevel += nearest->OverheatStep;
    }
}

Ref<HealShieldDisappearEffect> HealShieldDisappearEffect::PlayOn(ShipController& ship) {
    return PlayStage<HealShieldDisappearEffect>(ship);
}

Routine HealShieldDisappearEffect::PlayTask() {
    co_await Seconds(Duration);
    Release();
}

Routine HealShieldEffectRoot::PlayTask() {
    co_await Seconds(HealShieldAppearEffect::PlayOn(*Target)->ApplyDelay);
    // The ship may have gone during the delay.
    if (!Target) co_return Stop();
    _appliedEffect = HealShieldAppliedEffect::PlayOn(*Target);
}

void HealShieldEffectRoot::ApplyDamage(float damageAmount) {
    if (_appliedEffect) _appliedEffect->ApplyDamage(damageAmount);
}

// A shell whose ship is gone has ended by itself, and may be somebody else's by now.
void HealShieldEffectRoot::Disappear() {
    if (Target) {
        if (_appliedEffect) _appliedEffect->Stop();
        HealShieldDisappearEffect::PlayOn(*Target);
    }
    Stop();
}

void HealShieldEffectRoot::Stop() {
    _appliedEffect = {};
    Release();
}

void HealShieldPartAnimator::Wake() {
    _renderer = GetComponent<Renderer>();
    _renderer->OwnMaterial()->SetShader(Shader::Find("Ironwake/VFX/HealShieldOn"));
}

void HealShieldPartAnimator::OnEnable() {
    // Showing the start of the curves at once keeps the pose of an earlier run from being seen.
    _timer = 0;
    Show();
}

void HealShieldPartAnimator::Update() {
    constexpr float kAnimationTime = 0.8f;

    _timer += Time::Delta();
    Show();
    if (_timer > kAnimationTime) _timer = 0;
}

void HealShieldPartAnimator::Show() {
    Object().SetLocalPosition({MoveX.Evaluate(_timer), 0, 0});
    _renderer->OwnMaterial()->SetFloat("_Brightness", BrightnessCurve.Evaluate(_timer));
}

}  // namespace ironwake
