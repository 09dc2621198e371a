#pragma once

#include <memory>
#include <string>

#include "base/big_integer.h"
#include "engine/scene/component.h"
#include "screens/progression/icon_table.h"

namespace ironwake {

class Button;
class Image;
class Label;

// What the cards of achievements and of daily challenges share: a task, how far it has got, and a reward to claim.
class GoalWidget : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("icons", self._icons);
        field("icon", self._icon);
        field("caption", self._caption);
        field("progressBar", self._progressBar);
        field("claimBtn", self._claimBtn);
        field("rewardText", self._rewardText);
        field("rewardIcon", self._rewardIcon);
        field("readyMark", self._readyMark);
    }

protected:
    void OnEnable() override;

    virtual void OnClaimPressed() = 0;

    // Goals that count the same statistic have the same icon.
    void ShowIcon(const std::string& challengeType, const std::string& parammeter);
    void ShowProgress(const std::string& captionKey, const BigInteger& progress, const BigInteger& target);
    void ShowReward(int64_t reward, bool canClaim);
    void ShowNoRewardLeft(std::string_view textKey);

private:
    void SetClaimable(bool canClaim);

    std::shared_ptr<IconTable> _icons;
    Ref<Image> _icon;
    Ref<Label> _caption;
    Ref<Image> _progressBar;
    Ref<Button> _claimBtn;
    Ref<Label> _rewardText;
    Ref<SceneObject> _rewardIcon;
    Ref<SceneObject> _readyMark;
};

}  // namespace ironwake
