/*
 * Draws the scene through one camera and converts between world, viewport and pixels. Render
 * raises the early hooks, then either draws straight to the destination or goes through
 * DrawToTemporary, when the picture needs edge smoothing or an OnRenderImage handler. Both ways
 * end in DrawScene, which publishes the view to the shaders' globals, draws the command buffers
 * and then the sorted renderers. Enabled cameras are listed in the shared RenderScene, where Main
 * and the frame's drawing find them.
 */
#include "engine/render/cameras/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "engine/assets/component_type.h"
#include "engine/platform/window.h"
#include "engine/render/cameras/command_buffer.h"
#include "engine/render/cameras/draw_context.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/lighting.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr int kMultisamples = 4;
// Shader time starts over before a float grows too coarse for smooth motion.
constexpr double kShaderTimePeriod = 3600;

struct QueuedRenderer {
    auto Key() const { return std::tie(Queue, SortingOrder, Distance); }

    int Queue;
    int SortingOrder;
    float Distance;
    const Renderer* Source;
};

// Opaque things go from near to far, so that hidden pixels are never shaded: on a software renderer that saves far
// more than fewer changes of material would. Those at much the same distance are grouped by shader.
std::vector<QueuedRenderer> QueueRenderers(const CameraView& view) {
    std::vector<QueuedRenderer> queue;
    for (const Renderer* renderer : Global<RenderScene>().Renderers) {
        if (!renderer->IsVisibleIn(view)) continue;
        const int number = renderer->SharedMaterial->Queue();
        const float distance = Distance(renderer->SortingPoint(), view.Position);
        // Negated distance puts far transparent things first. Opaque ones fall into bands that
        // widen with distance: from 3 to just under 7 the rank is 2, and from 7 to just under 15
        // it is 3.
        const float rank = number >= RenderQueue::kTransparent ? -distance : std::floor(std::log2(distance + 1));
        queue.push_back({number, renderer->SortingOrder, rank, renderer});
    }
    std::ranges::stable_sort(queue, [](const QueuedRenderer& a, const QueuedRenderer& b) {
        // Equal keys imply equal queues, so testing `a` is enough. Transparent ties compare as
        // equal and keep the scene's order, since the sort is stable.
        if (a.Key() != b.Key() || a.Queue >= RenderQueue::kTransparent) return a.Key() < b.Key();
        return a.Source->SharedMaterial->GetShader()->Name() < b.Source->SharedMaterial->GetShader()->Name();
    });
    return queue;
}

void PublishView(const CameraView& view, PixelSize target) {
    const Vec2 size(target.Width, target.Height);
    PropertyBlock& globals = Shader::Globals();
    globals.SetMatrix("_ViewProjection", view.ViewProjection);
    globals.SetVector("_CameraPosition", Vec4(view.Position, 1));
    // A shader can turn pixels into shares of the target by multiplying with zw: for 1280 by 720
    // these are 1/1280 and 1/720.
    globals.SetVector("_TargetSize", Vec4(size, 1.0f / size));
    globals.SetFloat("_Time", static_cast<float>(std::fmod(Time::Now(), kShaderTimePeriod)));
}

EdgeSmoothing ChosenSmoothing() {
    const EdgeSmoothing setting = Global<RenderQuality>().Smoothing;
    if (setting != EdgeSmoothing::Automatic) return setting;
    return Global<GraphicsDevice>().IsSoftware() ? EdgeSmoothing::Filter : EdgeSmoothing::Multisample;
}

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : Global<RenderScene>().Cameras) {
        if (camera->Object().Tag == "MainCamera") return camera;
    }
    return nullptr;
}

PixelSize Camera::Size() const {
    return TargetTexture ? TargetTexture->Size() : Global<Window>().Size();
}

float Camera::Aspect() const {
    const PixelSize size = Size();
    return static_cast<float>(size.Width) / static_cast<float>(size.Height);
}

Mat4 Camera::WorldToCamera() const {
    // The scale is fixed at 1, so that a scaled object does not stretch its camera's view.
    return ViewOverride ? *ViewOverride : Inverse(ComposeMatrix(Object().Position(), Object().Rotation(), Vec3(1)));
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(FieldOfView * kDegToRad, Aspect(), NearPlane, FarPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 clip = Projection() * (WorldToCamera() * Vec4(point, 1));
    // A point level with the camera has no depth to divide by, so it yields zero.
    if (clip.w == 0) return Vec3(0);
    // The perspective matrix leaves the depth in w. Dividing by it gives -1 to 1 across the view,
    // which becomes 0 to 1: 0.5 turns into 0.75.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Size().Width, Size().Height, 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Half the view's extent at depth 1: with 60 degrees and an aspect of 2, about 1.15 by 0.58.
    const Vec2 halfView = Vec2(Aspect(), 1) * std::tan(FieldOfView * kDegToRad / 2);
    const Vec3 direction((point * 2.0f - 1.0f) * halfView, 1);
    const Mat4 pose = Inverse(WorldToCamera());
    // The direction still has a z of 1 here, so scaling it by NearPlane lands on the near plane.
    // Normalizing it earlier would pull rays off the centre short of that plane.
    return {MultiplyPoint(pose, direction * NearPlane), Normalized(MultiplyVector(pose, direction))};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return ViewportPointToRay(pixel / Vec2(Size().Width, Size().Height));
}

void Camera::Render() {
    GraphicsDevice& device = Global<GraphicsDevice>();
    OnPreCull.Raise();
    OnPreRender.Raise();

    // Read after the first two hooks, which may still change the target. The copy keeps the
    // texture alive until the end, even if a later hook replaces TargetTexture.
    const std::shared_ptr<RenderTexture> destination = TargetTexture;
    // Without a background the camera adds to what the screen already shows, and a separate
    // texture would not hold that, so smoothing is off.
    const EdgeSmoothing smoothing = !destination && Background ? ChosenSmoothing() : EdgeSmoothing::Off;
    if (smoothing == EdgeSmoothing::Off && !OnRenderImage.HasSubscribers()) return DrawScene(destination.get());

    const auto image = DrawToTemporary(smoothing == EdgeSmoothing::Multisample ? kMultisamples : 1);
    // Set to 0 as well as 1, because globals outlast this camera, and set before the handler's
    // shader reads it.
    Shader::Globals().SetFloat("_EdgeSmoothing", smoothing == EdgeSmoothing::Filter ? 1 : 0);
    if (OnRenderImage.HasSubscribers()) {
        OnRenderImage.Raise(image, destination.get());
    } else if (smoothing == EdgeSmoothing::Filter) {
        device.Blit(image, destination.get(), Material(Shader::Find("Hidden/SmoothEdges")));
    } else {
        device.Blit(image, destination.get());
    }
}

void Camera::OnEnable() {
    // Appending keeps the order of enabling, which settles Main among several tagged cameras and
    // the drawing order of cameras with equal Order.
    Global<RenderScene>().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<RenderScene>().Cameras, this);
}

std::shared_ptr<RenderTexture> Camera::DrawToTemporary(int samples) {
    const auto drawn = RenderTexture::Temporary({.Size = Size(), .DepthBits = 24, .Samples = samples});
    DrawScene(drawn.get());
    if (samples == 1) return drawn;

    // The multisampled picture is blitted into a second texture, so that the caller's shaders get
    // a plain one to read.
    const auto resolved = RenderTexture::Temporary({.Size = Size()});
    Global<GraphicsDevice>().Blit(drawn, resolved.get());
    return resolved;
}

void Camera::DrawScene(RenderTexture* target) {
    GraphicsDevice& device = Global<GraphicsDevice>();
    device.SetTarget(target);
    device.Clear(Background);

    // It must stay in scope for the whole drawing, since DrawContext keeps a reference to it. The
    // target is set beforehand because PublishView needs its size.
    const CameraView view = View();
    PublishView(view, device.TargetSize());
    PublishLighting();

    DrawContext context(view, ReplacementShader.get(), InvertCulling);
    for (const auto& buffer : CommandBuffers) {
        for (const auto& [shape, localToWorld, surface] : buffer->Draws) {
            if (shape && surface) context.DrawMesh(*shape, localToWorld, *surface);
        }
    }
    for (const QueuedRenderer& queued : QueueRenderers(view)) {
        queued.Source->Guarded([&] { queued.Source->Draw(context); });
    }
    OnPostRender.Raise();
}

}  // namespace ironwake
