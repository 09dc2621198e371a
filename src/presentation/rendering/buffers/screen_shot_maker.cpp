#include "presentation/rendering/buffers/screen_shot_maker.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/scene/scenes.h"

namespace ironwake {

REGISTER_COMPONENT(ScreenShotMaker);

// On waking rather than starting, so that a scene load asked for in the same frame does not take it away.
void ScreenShotMaker::Wake() {
    Scenes::KeepAcrossLoads(Object());
    index = Random::Range(0, 10000);
}

void ScreenShotMaker::Update() {
    if (!Input::GetKeyDown(Key::E) || !renderTexture) return;
    // Until the player's ship has brought its camera, as while the game loads, there is nothing to take.
    const Ref<Camera> main = Camera::Main();
    if (!main) return;

    Camera& camera = *main;
    GraphicsDevice& device = Global<GraphicsDevice>();
    RenderTexture* const previous = device.Target();
    camera.TargetTexture = renderTexture;
    camera.Render();
    const Bitmap picture = device.ReadPixels(renderTexture.get());
    camera.TargetTexture = nullptr;
    device.SetTarget(previous);

    picture.SavePng(fmt::format("screenshot{}.png", index));
    Log::Info("Screenshot saved.");
    ++index;
}

}  // namespace ironwake
