#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace ironwake {

struct HitInfo;

// The moments at which the battle turns to the player. The interface layers answer.
class IBattleUi {
public:
    virtual ~IBattleUi() = default;

    // Any dialog, screen or overlay: the battle stands still beneath it.
    virtual bool IsMenuOpen() const = 0;

    // The loading screen covers the battle between generations.
    virtual void ShowLoadingScreen() = 0;
    virtual void HideLoadingScreen(float delaySeconds) = 0;

    virtual void ShowResults(std::function<void()> closeAction) = 0;
    virtual void ShowMutationChoice(std::function<void(const std::string& mutationId)> onMutationChoosed) = 0;
    virtual void ShowCapturedPoint(const std::string& pointId, const std::string& reward, int level,
                                   std::function<void()> onReceived) = 0;
    virtual void ShowMaxLevelReached() = 0;

    // Feeds the damage rate.
    virtual void RegisterDamage(const HitInfo& hitInfo, bool isLocalPlayerTarget) = 0;

    // Puts the status marker over an enemy ship.
    virtual void EnableStatusMarker(SceneObject& ship) = 0;
};

// The waters around the battle.
class IBattleEnvironment {
public:
    virtual ~IBattleEnvironment() = default;

    // Ignored while another change is under way.
    virtual void ChangeEnvironmentScene(const std::string& sceneName) = 0;
};

}  // namespace ironwake
