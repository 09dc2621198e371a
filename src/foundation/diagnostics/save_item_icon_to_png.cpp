/*
 * Photographs a list of models one after another with the main camera and saves each picture as a
 * PNG in the data folder. The routine shows one model per frame, and the file takes the model's
 * name, so models with equal names overwrite each other's picture.
 */
#include "foundation/diagnostics/save_item_icon_to_png.h"

#include <fmt/core.h>

#include "engine/assets/component_type.h"
#include "engine/platform/application.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/graphics_device.h"

namespace ironwake {

REGISTER_COMPONENT(SaveItemIconToPNG);

void SaveItemIconToPNG::Start() {
    StartRoutine(PhotographModels());
}

Routine SaveItemIconToPNG::PhotographModels() {
    for (const Ref<SceneObject>& subject : _models) {
        // Hides the whole list first, so that no other listed model appears in the picture.
        for (const Ref<SceneObject>& model : _models) model->SetActive(false);
        subject->SetActive(true);
        co_await NextFrame();
        RenderIconToPng(_width, _height, subject->Name);
    }
}

void SaveItemIconToPNG::RenderIconToPng(int width, int height, const std::string& modelName) {
    const auto picture = RenderTexture::Temporary({.Size = {width, height}, .DepthBits = 24});
    Camera& camera = *Camera::Main();
    camera.TargetTexture = picture;
    camera.Render();
    // Detaches the camera from the temporary texture, or its later frames would go there too.
    camera.TargetTexture = nullptr;

    GraphicsDevice& device = Global<GraphicsDevice>();
    const Bitmap icon = device.ReadPixels(picture.get());
    device.SetTarget(nullptr);
    icon.SavePng(IconPath(modelName));
}

std::string SaveItemIconToPNG::IconPath(const std::string& modelName) {
    return fmt::format("{}/{}.png", App().DataFolder(), modelName);
}

}  // namespace ironwake
