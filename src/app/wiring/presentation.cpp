#include "app/wiring/wiring.h"
#include "presentation/audio/audio_pool.h"
#include "presentation/audio/audio_system.h"
#include "presentation/audio/scene_audio_manager.h"
#include "presentation/effects/visual_effect_helper.h"
#include "presentation/environment/environment_scene_manager.h"

namespace ironwake::Wiring {

void RegisterPresentation(Container& container) {
    RegisterSceneService<AudioPool>(container);
    RegisterSceneService<SceneAudioManager>(container);
    RegisterSceneService<AudioSystem, IBattleSounds>(container);
    container.RegisterSingleton<IBattleEffects, VisualEffectHelper>();
    RegisterSceneService<EnvironmentSceneManager, IBattleEnvironment>(container);
}

void StartPresentation(Container& container) {
    container.Require<AudioPool>();
    container.Require<SceneAudioManager>();
}

}  // namespace ironwake::Wiring
