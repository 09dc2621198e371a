/*
 * Works on a camera's finished picture through its OnRenderImage event, and is switched on only at
 * the high graphics level. For each picture a controller checks that its modules are present, then
 * fits its buffers to the picture's size, then draws. The battle controller sends the result
 * through colour correction. The menu controller passes the picture on unchanged and, on request,
 * first writes a blurred copy into a buffer of its own.
 */
#include "presentation/rendering/post/post_process_controller.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/graphics_device.h"
#include "presentation/rendering/graphics_level.h"

namespace ironwake {
namespace {

// Without the Gaussian filter, a tiny copy stretched over the screen serves as the blur.
float BlurBufferShare(const BlurModule& blur) {
    return blur.GaussianBlur ? 1 : 0.075f;
}

void FitTo(const RenderTexture& source, std::initializer_list<RenderBuffer*> buffers) {
    for (RenderBuffer* buffer : buffers) buffer->RefreshRT(source.Size().Width, source.Size().Height);
}

void PassThrough(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    Global<GraphicsDevice>().Blit(source, destination, Material(Shader::Find("Hidden/SmoothEdges")));
}

}  // namespace

REGISTER_COMPONENT(PostProcessController);
REGISTER_COMPONENT(MenuPostProcessController);

void PostProcessController::Wake() {
    FollowGraphicsLevel(*this, [this] { SetEnabled(IsHighGraphics()); });
}

void PostProcessController::OnEnable() {
    WhileEnabled(GetComponent<Camera>()->OnRenderImage, &PostProcessController::OnRenderImage);
}

void PostProcessController::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) {
    if (!ModulesReady()) return PassThrough(source, destination);

    // The share has to be set before FitTo, because RefreshRT works out the texture's size from
    // it. At 0.075 a picture of 1920 by 1080 gets a buffer of 144 by 81.
    _BlurBuffer.Downsample = BlurBufferShare(*Blur);
    FitTo(*source, {&_BlurBuffer, &_BloomBuffer});
    ColorCorrection->ProcessImage(destination, {source});
}

void MenuPostProcessController::PauseRenderingMainBuffer() {
    _Camera->CullingMask = _PausedMask;
}

void MenuPostProcessController::ContinueRenderingMainBuffer() {
    _Camera->CullingMask = _RenderingMask;
}

void MenuPostProcessController::Wake() {
    RegisterUnlessPreview();
    _Camera = GetComponent<Camera>();
    // Read before a pause can narrow the mask. Continuing puts this value back, so a change made
    // to the camera's mask after waking is lost then.
    _RenderingMask = _Camera->CullingMask;
    _PausedMask = LayerMask::Of(LayerNamed("UI"));
    FollowGraphicsLevel(*this, [this] { SetEnabled(IsHighGraphics()); });
}

void MenuPostProcessController::OnEnable() {
    RegisterUnlessPreview();
    WhileEnabled(_Camera->OnRenderImage, &MenuPostProcessController::OnRenderImage);
}

void MenuPostProcessController::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                              RenderTexture* destination) {
    if (ModulesReady()) {
        _BlurBuffer.Downsample = BlurBufferShare(*Blur);
        FitTo(*source, {&BlurSnapshotBuffer, &_BlurBuffer, &_BloomBuffer, &_SelectionBuffer});
        // Reading the request also clears it, so several requests before one frame give one
        // snapshot. While a module is missing this is not reached, and the request waits. FitTo
        // must come first: it creates the texture, and a null destination would mean the screen.
        if (std::exchange(_BlurSnapshotDirty, false))
            Blur->ProcessImage(BlurSnapshotBuffer.RenderTexture().get(), {source});
    }
    PassThrough(source, destination);
}

// A camera of this name only previews the scene, beside the real one.
void MenuPostProcessController::RegisterUnlessPreview() {
    if (Object().Name != "SceneCamera") RegisterSingleton();
}

}  // namespace ironwake
