/*
 * Blurs a camera's picture by shrinking it to half size and smearing it by turns along x and y
 * between two temporary textures. Enabling the component subscribes Apply to the camera's
 * OnRenderImage, so Camera::Render draws into a texture and leaves the last blit to Apply.
 */
#include "engine/render/cameras/blur_effect.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/materials/material.h"

namespace ironwake {

REGISTER_COMPONENT(BlurEffect);

void BlurEffect::OnEnable() {
    WhileEnabled(GetComponent<Camera>()->OnRenderImage, &BlurEffect::Apply);
}

void BlurEffect::Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    GraphicsDevice& device = Global<GraphicsDevice>();
    const RenderTextureLayout half{.Size = {source->Size().Width / 2, source->Size().Height / 2}};
    const std::shared_ptr<RenderTexture> picture = RenderTexture::Temporary(half);
    const std::shared_ptr<RenderTexture> streaked = RenderTexture::Temporary(half);
    Material streak(Shader::Find("Hidden/Streak"));

    device.Blit(source, picture.get());
    // The second blit brings the result back into `picture`, so with 0 iterations the halved
    // picture is shown unstreaked.
    for (int i = 0; i < BlurIterations; ++i) {
        streak.SetVector("_Reach", {BlurSize, 0, 0, 0});
        device.Blit(picture, streaked.get(), streak);
        streak.SetVector("_Reach", {0, BlurSize, 0, 0});
        device.Blit(streaked, picture.get(), streak);
    }
    device.Blit(picture, destination);
}

}  // namespace ironwake
