/*
 * Swaps environment scenes while the battle stays loaded. One routine at a time covers the screen,
 * loads the new scene without activating it, and once that is ready unloads the old scene and lets
 * the new one in. A second routine waits for the activation and then frees unused resources. The
 * first environment needs neither curtain nor release, as nothing is left behind.
 */
#include "presentation/environment/environment_scene_manager.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"

namespace ironwake {
namespace {

constexpr int kNoEnvironment = -1;
constexpr float kSecondsBeforeSwap = 0.1f;

}  // namespace

REGISTER_COMPONENT(EnvironmentSceneManager);

void EnvironmentSceneManager::ChangeEnvironmentScene(const std::string& nameScene) {
    // A request made during a change is dropped, not queued.
    if (!_changeIter.IsRunning()) _changeIter = StartRoutine(ChangeSceneAsync(nameScene));
}

Ref<INewLocationFader> EnvironmentSceneManager::Fader() {
    if (!_fader) _fader = Scenes::FindFirst<INewLocationFader>();
    return _fader;
}

// Takes the name by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Routine EnvironmentSceneManager::ChangeSceneAsync(std::string nameScene) {
    const int currentId = IdOf(_currentScene);
    // Unlisted names share the id -1, so one is ignored as long as no listed environment is
    // current.
    if (IdOf(nameScene) == currentId) co_return;

    const bool isLeaving = currentId != kNoEnvironment;
    _currentScene = nameScene;
    if (isLeaving && Fader()) Fader()->FadeNow(nameScene);

    const std::shared_ptr<SceneOperation> load = Scenes::Load(nameScene, LoadMode::Additive);
    load->AllowActivation = false;
    while (!load->IsReady && !load->IsDone) co_await NextFrame();

    // Asks for the fader again, as the one found earlier may be gone after the wait.
    if (isLeaving && Fader()) {
        Fader()->Show(nameScene);
        co_await RealSeconds(kSecondsBeforeSwap);
    }
    // currentId was read before _currentScene changed, so it still means the scene being left.
    if (isLeaving) Scenes::Unload(_environmentScenes[currentId]);
    load->AllowActivation = true;
    if (isLeaving) StartRoutine(ReleaseLeftWaters(load));
}

// Once the new waters have started and taken over the sky, nothing holds the old ones' models any more.
Routine EnvironmentSceneManager::ReleaseLeftWaters(std::shared_ptr<SceneOperation> load) {
    while (!load->IsDone) co_await NextFrame();
    co_await NextFrame();
    Resources::ReleaseUnused();
}

int EnvironmentSceneManager::IdOf(const std::string& nameScene) const {
    const auto found = std::ranges::find(_environmentScenes, nameScene);
    return found == _environmentScenes.end() ? kNoEnvironment : static_cast<int>(found - _environmentScenes.begin());
}

}  // namespace ironwake
