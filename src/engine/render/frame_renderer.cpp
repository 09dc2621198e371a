#include "engine/render/frame_renderer.h"

#include "base/globals.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/graphics_device.h"

namespace ironwake {

void FrameRenderer::Present() {
    Draw();
    Global<Window>().Present();
}

Bitmap FrameRenderer::Capture() {
    Draw();
    return Global<GraphicsDevice>().ReadPixels(nullptr);
}

void FrameRenderer::Draw() {
    GraphicsDevice& device = Global<GraphicsDevice>();
    device.Statistics = {};
    device.SetTarget(nullptr);
    device.Clear(kBlack);
    OnOverlay.Raise();
    RenderTexture::TrimPool();
}

}  // namespace ironwake
