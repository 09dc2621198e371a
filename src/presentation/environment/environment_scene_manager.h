#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/battle_ui.h"
#include "engine/scene/component.h"

namespace ironwake {

struct SceneOperation;

// The curtain that bears a sea area's name while the waters change behind it.
class INewLocationFader {
public:
    // Covers the screen at once.
    virtual void FadeNow(const std::string& locationName) = 0;

    // Starts the fade that uncovers it.
    virtual void Show(const std::string& locationName) = 0;

protected:
    ~INewLocationFader() = default;
};

// Keeps one environment scene loaded beside the battle, and swaps it when the player sails to another sea area.
class EnvironmentSceneManager final : public Component, public IBattleEnvironment {
public:
    void ChangeEnvironmentScene(const std::string& nameScene) override;

    // The first among the active objects, if there is any.
    Ref<INewLocationFader> Fader();

private:
    Routine ChangeSceneAsync(std::string nameScene);
    Routine ReleaseLeftWaters(std::shared_ptr<SceneOperation> load);

    // -1 for a scene that is no environment.
    int IdOf(const std::string& nameScene) const;

    std::vector<std::string> _environmentScenes{"JapanEnvironment", "ArticEnvironment"};
    std::string _currentScene;
    RoutineHandle _changeIter;
    Ref<INewLocationFader> _fader;
};

}  // namespace ironwake
