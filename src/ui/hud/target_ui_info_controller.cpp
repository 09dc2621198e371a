/*
 * Shows the name and the bars of whatever the ship camera has as its target. Update reads the
 * camera in each frame, prefers a living enemy to a chest, and hides both widgets when there is
 * neither. The name is looked up only when the enemy changes, which _named keeps track of.
 */
#include "ui/hud/target_ui_info_controller.h"

#include <algorithm>

#include "battle/damage/damagable.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/core/text/text_cleaning.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "presentation/camera/ship_camera.h"
#include "ui/hud/health_bar.h"

namespace ironwake {
namespace {

constexpr double kLeastShownHealth = 0.01;

std::string NameOf(const SceneObject& enemy) {
    // The postfix has to go first, or it would become part of the translation key.
    std::string name = RemoveClonePostfix(enemy.Name);
    std::ranges::replace(name, '_', ' ');
    return LocalizedString::GetValue(ToUpper(name));
}

}  // namespace

REGISTER_COMPONENT(TargetUIInfoController);

void TargetUIInfoController::Wake() {
    // Forgetting the enemy makes the next ShowEnemy look its name up in the new language.
    WhileAlive(_localization->OnChangeLocale, [this] { _named = nullptr; });
}

void TargetUIInfoController::Update() {
    const Ref<ShipCamera> camera = ShipCamera::Instance();
    if (!camera) return;

    const Ref<Damagable> enemy = camera->SavedDamageable;
    const bool hasEnemy = enemy && enemy->Health > kLeastShownHealth;
    const bool isShown = hasEnemy || camera->SelectedChest;
    _targetName->Object().SetActive(isShown);
    _hpBar->Object().SetActive(isShown);
    if (hasEnemy) {
        ShowEnemy(enemy);
    } else if (isShown) {
        ShowChest();
    }
}

void TargetUIInfoController::ShowEnemy(Ref<Damagable> enemy) {
    // The exchange stores the new enemy and returns the old one, so the same enemy in the next
    // frame skips the lookup.
    if (std::exchange(_named, enemy) != enemy) _targetName->SetText(NameOf(enemy->Object()));
    _hpBar->SetProgress(enemy->GetNormalizedHealth(), enemy->GetNormalizedArmor());
}

void TargetUIInfoController::ShowChest() {
    // Without this, aiming back at the enemy from before would leave the chest's name on the
    // label.
    _named = nullptr;
    _targetName->SetText(LocalizedString::GetValue("Chest"));
    _hpBar->SetProgress(1, 1);
}

}  // namespace ironwake
