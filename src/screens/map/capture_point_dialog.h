#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class CalculatorModule;
class CaptureStars;
class Definitions;
class Image;
class Label;
class MapModule;
class MutationIcons;
class RewardWidget;
class SpritesDatabase;
class UIManager;
struct MapPointDef;

// Celebrates a point that was captured, or raised by a level: what that has paid, what the point now yields, and how
// near the next map level is. The rules have granted all of it already.
class CapturePointDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("levelDescription", self._levelDescription);
        field("typeImage", self._typeImage);
        field("typeName", self._typeName);
        field("progressGO", self._progressGO);
        field("progressFillImg", self._progressFillImg);
        field("progressDescription", self._progressDescription);
        field("uptradeDesc", self._uptradeDesc);
        field("receiveBtn", self._receiveBtn);
        field("stars", self._stars);
        field("contenrReward", self._contenrReward);
        field("rewardTemplate", self._rewardTemplate);
    }

    // `currency` is the soft reward as a finished text, "0" for none. `onShow` runs when the player accepts.
    void Show(const std::string& pointDefId, const std::string& currency, int level, std::function<void()> onShow);

private:
    void SetCurrency(const std::string& currency);
    void SetMutation(const MapPointDef& pointDef, int level);
    void SetAfKCurrency(const MapPointDef& pointDef, int level);
    void SetResGenerated(const MapPointDef& pointDef, int level);
    void SetLevelUp(const MapPointDef& pointDef, int level);
    void SetHard(const MapPointDef& pointDef, int level);
    void SetReward(const MapPointDef& pointDef, int level);
    void AddFirstRewardOf(const std::string& rewardId);
    RewardWidget& AddEntry();

    Ref<Label> _levelDescription;
    Ref<Image> _typeImage;
    Ref<Label> _typeName;
    Ref<SceneObject> _progressGO;
    Ref<Image> _progressFillImg;
    Ref<Label> _progressDescription;
    Ref<Label> _uptradeDesc;
    Ref<Button> _receiveBtn;
    Ref<CaptureStars> _stars;
    Ref<SceneObject> _contenrReward;
    Ref<SceneObject> _rewardTemplate;

    Injected<MutationIcons> _mutationIcons;
    Injected<Definitions> _defs;
    Injected<CalculatorModule> _calculator;
    Injected<MapModule> _map;
    Injected<UIManager> _uiManager;
    Injected<SpritesDatabase> _spriteDatabase;
};

}  // namespace ironwake
