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

void ScreenShotMaker::Start() {
    Scenes::KeepAcrossLoads(Object());
    index = Random::Range(0, 10000);
}

void ScreenShotMaker::Update() {
    if (!Input::GetKeyDown(Key::E)) return;

    const auto renderTexture = RenderTexture::Temporary({.Size = {_width, _height}, .DepthBits = 24});
    Camera& camera = *Camera::Main();
    camera.TargetTexture = renderTexture;
    camera.Render();
    camera.TargetTexture = nullptr;

    GraphicsDevice& device = Global<GraphicsDevice>();
    const Bitmap picture = device.ReadPixels(renderTexture.get());
    device.SetTarget(nullptr);
    picture.SavePng(fmt::format("screenshot{}.png", index++));
    Log::Info("Screenshot saved.");
}

}  // namespace ironwake
