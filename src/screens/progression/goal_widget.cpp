/*
 * Draws the parts that goal cards share and passes a press of the claim button to the derived card
 * through the virtual OnClaimPressed.
 */
#include "screens/progression/goal_widget.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"

namespace ironwake {

void GoalWidget::OnEnable() {
    WhileEnabled(_claimBtn->OnClick, &GoalWidget::OnClaimPressed);
}

void GoalWidget::ShowIcon(const std::string& challengeType, const std::string& parammeter) {
    // A type "Kill" with the parameter "Boss" looks up "Kill/Boss", and without one just "Kill".
    // Unlisted keys get the table's default icon.
    _icon->SetSprite(_icons->GetIcon(parammeter.empty() ? challengeType : challengeType + "/" + parammeter));
}

void GoalWidget::ShowProgress(const std::string& captionKey, const BigInteger& progress, const BigInteger& target) {
    _caption->SetText(Format("{0} ({1}/{2})", LocalizedString::GetValue(captionKey), BigValueHelper::Format(progress),
                             BigValueHelper::Format(target)));
    _progressBar->SetFillAmount(static_cast<float>(BigValueHelper::Div(progress, target)));
}

// This and ShowNoRewardLeft set the same three things, the text, the icon and the claim state, so
// either can follow the other on a live card.
void GoalWidget::ShowReward(int64_t reward, bool canClaim) {
    _rewardText->SetText(std::to_string(reward));
    _rewardIcon->SetActive(true);
    SetClaimable(canClaim);
}

void GoalWidget::ShowNoRewardLeft(std::string_view textKey) {
    _rewardText->SetText(LocalizedString::GetValue(textKey));
    _rewardIcon->SetActive(false);
    SetClaimable(false);
}

void GoalWidget::SetClaimable(bool canClaim) {
    _claimBtn->Interactable = canClaim;
    _readyMark->SetActive(canClaim);
}

}  // namespace ironwake
