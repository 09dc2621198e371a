/*
 * Registers sound, effects, environment and camera services, some of them under the interfaces
 * through which they can also be asked for. StartPresentation makes the two audio services at
 * start-up, so it must follow the registration.
 */
#include "app/wiring/wiring.h"
#include "presentation/audio/audio_pool.h"
#include "presentation/audio/audio_system.h"
#include "presentation/audio/scene_audio_manager.h"
#include "presentation/camera/camera_stack.h"
#include "presentation/effects/visual_effect_helper.h"
#include "presentation/environment/environment_scene_manager.h"

namespace ironwake::Wiring {

void RegisterPresentation(Container& container) {
    RegisterSceneService<AudioPool>(container);
    RegisterSceneService<SceneAudioManager>(container);
    RegisterSceneService<AudioSystem, IBattleSounds>(container);
    container.RegisterSingleton<IBattleEffects, VisualEffectHelper>();
    // TaskLoadGameScene asks for the class itself; the alias offers the same service to those who
    // know only the interface.
    RegisterSceneService<EnvironmentSceneManager, IBattleEnvironment>(container);
    // The stack on the player's camera rig, once the rig is there.
    RegisterEngineType<ITopCameraSource, CameraStack>(container);
}

void StartPresentation(Container& container) {
    container.Require<AudioPool>();
    container.Require<SceneAudioManager>();
}

}  // namespace ironwake::Wiring
