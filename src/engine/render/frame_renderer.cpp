/*
 * Draws a frame by rendering the cameras in order, then raising OnOverlay for what lies above
 * them. Present and Capture share Draw: one shows the result and times it, the other reads it
 * back.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <chrono>

#include "base/globals.h"
#include "engine/platform/window.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/render_scene.h"

namespace ironwake {
namespace {

// References, since one camera's hooks may disable or destroy another.
std::vector<Ref<Camera>> CamerasInOrder() {
    const std::vector<Camera*>& enabled = Global<RenderScene>().Cameras;
    std::vector<Ref<Camera>> cameras(enabled.begin(), enabled.end());
    // Stable, so cameras with equal Order draw in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Order; });
    return cameras;
}

}  // namespace

void FrameRenderer::Present() {
    const auto start = std::chrono::steady_clock::now();
    Draw();
    Global<Window>().Present();
    // Written last, because Draw resets the statistics. The time includes the wait in
    // Window::Present.
    Global<GraphicsDevice>().Statistics.Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Bitmap FrameRenderer::Capture() {
    Draw();
    // Read before any buffer swap, after which the back buffer's content would be undefined.
    return Global<GraphicsDevice>().ReadPixels(nullptr);
}

void FrameRenderer::Draw() {
    GraphicsDevice& device = Global<GraphicsDevice>();
    device.Statistics = {};
    device.SetTarget(nullptr);
    device.Clear(kBlack);
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        if (IsWindowCovered && (!camera->TargetTexture || camera->OnlyFeedsWorld)) continue;
        camera->Guarded([&] { camera->Render(); });
    }
    // The last camera may have left its own texture as the target.
    device.SetTarget(nullptr);
    OnOverlay.Raise();
    // What the cameras use is wanted again the moment the window is uncovered.
    if (!IsWindowCovered) RenderTexture::TrimPool();
}

}  // namespace ironwake
