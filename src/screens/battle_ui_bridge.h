/*
 * Implements the battle's IBattleUi interface on top of an injected UIManager, so that code
 * holding the interface can open dialogs and the loading screen without naming their classes.
 */
#pragma once

#include "battle/stage/battle_ui.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class UIManager;

// Answers the battle's calls with the game's dialogs, loading screen, HUD and markers.
class BattleUiBridge final : public IBattleUi {
public:
    bool IsMenuOpen() const override;
    void ShowLoadingScreen() override;
    void HideLoadingScreen(float delaySeconds) override;
    void ShowResults(std::function<void()> closeAction) override;
    void ShowMutationChoice(std::function<void(const std::string& mutationId)> onMutationChoosed) override;
    // `reward` is finished text, with "0" for no soft reward, and `level` counts from 1, the first
    // capture.
    void ShowCapturedPoint(const std::string& pointId, const std::string& reward, int level,
                           std::function<void()> onReceived) override;
    void ShowMaxLevelReached() override;
    void RegisterDamage(const HitInfo& hitInfo, bool isLocalPlayerTarget) override;
    void EnableStatusMarker(SceneObject& ship) override;

private:
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
