#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "services/ads/ads_manager.h"
#include "ui/library/gui_screen.h"

namespace ironwake {

class Button;
class CalculatorModule;
class Image;
class Label;
class Sprite;
class UIManager;

// Shows what is in a floating chest that opens only for a video, and asks whether the player will watch one.
class ChestRewardDialog final : public Component, public IScreen {
public:
    static void Fields(auto& self, auto&& field) {
        field("rewardIcon", self._rewardIcon);
        field("rewardDescription", self._rewardDescription);
        field("declineButton", self._declineButton);
        field("receiveButton", self._receiveButton);
        field("softSprite", self._softSprite);
        field("hardSprite", self._hardSprite);
        field("attackSprite", self._attackSprite);
        field("regenSprite", self._regenSprite);
    }

    void Show(const ChestsIronwakeDef& chestDef, std::function<void()> onShow, std::function<void()> onDecline);

    // The chest waits for an answer, so the back key declines.
    void OnScreenEvent(ScreenEvent event) override;

private:
    // False for a chest of unknown type.
    bool Describe(const ChestsIronwakeDef& chestDef);
    void Describe(std::shared_ptr<Sprite> icon, std::string_view textKey, const std::string& amount);
    void OnEnable() override;
    void Receive();

    Ref<Image> _rewardIcon;
    Ref<Label> _rewardDescription;
    Ref<Button> _declineButton;
    Ref<Button> _receiveButton;
    std::shared_ptr<Sprite> _softSprite;
    std::shared_ptr<Sprite> _hardSprite;
    std::shared_ptr<Sprite> _attackSprite;
    std::shared_ptr<Sprite> _regenSprite;

    std::function<void()> _onShow;
    std::function<void()> _onDecline;

    Injected<CalculatorModule> _calculator;
    Injected<UIManager> _uiManager;
};

// Opens that dialog for the ads manager.
class ChestAdOffer final : public IChestAdOffer {
public:
    void Show(const ChestsIronwakeDef& chestDef, std::function<void()> onShow,
              std::function<void()> onDecline) override;

private:
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
