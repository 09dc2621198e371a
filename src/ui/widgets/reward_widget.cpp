/*
 * Fills one icon and one label with a reward, taken from a definition, a sprite name or a ready
 * sprite; the overload with a name only looks the sprite up and hands over to the one with a
 * sprite.
 */
#include "ui/widgets/reward_widget.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/definitions/economy_defs.h"
#include "ui/library/sprites_database.h"

namespace ironwake {

REGISTER_COMPONENT(RewardWidget);

void RewardWidget::SetReward(const RewardDef& def) {
    _rewardIcon->SetSprite(_spriteDatabase->GetSprite(def.Icon));
    // The count goes along as an argument for the localized caption.
    _rewardDescription->SetText(LocalizedString::GetValue(def.Caption, def.ProductCount));
}

void RewardWidget::SetReward(const std::string& spriteName, std::string_view rewardDesc) {
    SetReward(_spriteDatabase->GetSprite(spriteName), rewardDesc);
}

void RewardWidget::SetReward(std::shared_ptr<Sprite> sprite, std::string_view rewardDesc) {
    _rewardIcon->SetSprite(std::move(sprite));
    _rewardDescription->SetText(LocalizedString::GetValue(rewardDesc));
}

}  // namespace ironwake
