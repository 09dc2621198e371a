/*
 * Offers a chest's reward for watching a video and reports the answer through two callbacks.
 * ChestAdOffer opens the dialog, and Show fills it by chest type and then stores the callbacks.
 * Receiving runs _onShow; hiding the dialog without receiving runs _onDecline, through the Hide
 * event.
 */
#include "screens/rewards/chest_reward_dialog.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(ChestRewardDialog);

void ChestRewardDialog::Show(const ChestsIronwakeDef& chestDef, std::function<void()> onShow,
                             std::function<void()> onDecline) {
    if (!Describe(chestDef)) {
        Log::Error("Chest of unknown type");
        return _uiManager->Close(Object());
    }
    // Stored only after the chest was described, so an unknown type leaves them as they were.
    _onShow = std::move(onShow);
    _onDecline = std::move(onDecline);
}

void ChestRewardDialog::OnScreenEvent(ScreenEvent event) {
    // Emptied before it is called, so a second Hide event, even one raised from inside the
    // callback, can't decline twice.
    if (event == ScreenEvent::Hide && _onDecline) std::exchange(_onDecline, nullptr)();
}

bool ChestRewardDialog::Describe(const ChestsIronwakeDef& chestDef) {
    using namespace Constants::ChestTypes;
    const std::string& type = chestDef.ChestType;
    if (type == Soft) {
        // This amount is worked out by the calculator; the other types take theirs from
        // BaseAmount.
        Describe(_softSprite, "ChestDialog/SoftReward", BigValueHelper::Format(_calculator->GetWaterChestSoftReward()));
    } else if (type == Hard) {
        Describe(_hardSprite, "ChestDialog/HardReward", BigValueHelper::Format(BigInteger(chestDef.BaseAmount)));
    } else if (type == AttackBoost) {
        Describe(_attackSprite, "ChestDialog/AttackBoosterDescription", std::to_string(chestDef.BaseAmount));
    } else if (type == Hill) {
        Describe(_regenSprite, "ChestDialog/RegenDescription", std::to_string(chestDef.BaseAmount));
    } else {
        return false;
    }
    return true;
}

void ChestRewardDialog::Describe(std::shared_ptr<Sprite> icon, std::string_view textKey, const std::string& amount) {
    _rewardIcon->SetSprite(std::move(icon));
    _rewardDescription->SetText(LocalizedString::GetValue(textKey, amount));
}

void ChestRewardDialog::OnEnable() {
    // Just hides: OnScreenEvent does the declining, so the button and the back key share one path.
    WhileEnabled(_declineButton->OnClick, [this] { _uiManager->Hide(Object()); });
    WhileEnabled(_receiveButton->OnClick, &ChestRewardDialog::Receive);
}

void ChestRewardDialog::Receive() {
    // Must precede the Hide below, which would otherwise count as declining after the player
    // accepted.
    _onDecline = nullptr;
    if (_onShow) _onShow();
    _uiManager->Hide(Object());
}

void ChestAdOffer::Show(const ChestsIronwakeDef& chestDef, std::function<void()> onShow,
                        std::function<void()> onDecline) {
    _uiManager->Show<ChestRewardDialog>(GuiScreenType::Dialog)->Show(chestDef, std::move(onShow), std::move(onDecline));
}

}  // namespace ironwake
