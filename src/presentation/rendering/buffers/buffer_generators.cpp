/*
 * Supplies what sets the individual buffers apart. The reflection does the most: before each
 * render it mirrors its source camera in the sea's plane and gives shaders the mirrored axes and
 * the light. It and the water buffer also follow the graphics settings, the foam picks its texture
 * format, and the selection swaps its camera's shader and blurs the picture.
 */
#include "presentation/rendering/buffers/buffer_generators.h"

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/render/lighting.h"

namespace ironwake {
namespace {

// The mirror is the plane y = 0.
const Mat4 kReflectionMatrix = ComposeMatrix(Vec3(0), Quat(), {1, -1, 1});

}  // namespace

REGISTER_COMPONENT(BufferComposer);
REGISTER_COMPONENT(ReflectionBufferGenerator);
REGISTER_COMPONENT(WaterBufferGenerator);
REGISTER_COMPONENT(FoamBufferGenerator);
REGISTER_COMPONENT(SelectionBufferGenerator);
REGISTER_COMPONENT(ChestRTGenerator);

Ref<Light> ReflectionBufferGenerator::GetLight() {
    // Searches again whenever the reference is empty, since a light can come and go with its
    // environment scene.
    if (!Light) Light = Scenes::FindFirst<ironwake::Light>();
    return Light;
}

void ReflectionBufferGenerator::OnEnable() {
    BufferGenerator::OnEnable();
    // Has to be forced: OnDisable published black under this name, and a plain refresh would find
    // the old texture's size unchanged and publish nothing.
    RefreshRT(true);
}

// Enabling and disabling switch the camera and the published texture.
void ReflectionBufferGenerator::Start() {
    FollowGraphicsLevel(*this, [this] { SetEnabled(ReflectionBufferEnabled()); });
    BufferGenerator::Start();
    _SourceCamera = Object().Parent()->Child(0)->GetComponent<ironwake::Camera>();
}

void ReflectionBufferGenerator::OnDisable() {
    BufferGenerator::OnDisable();
    // Shaders can still read this name, so they get black and not the last picture.
    Publish(Texture::Black());
}

void ReflectionBufferGenerator::OnPreCull() {
    if (!_SourceCamera) return;

    const SceneObject& source = _SourceCamera->Object();
    // The matrix negates y, so a source at (3, 10, 5) puts this object at (3, -10, 5), and a view
    // slanting down becomes one slanting up.
    Object().SetPose(MultiplyPoint(kReflectionMatrix, source.Position()), LookRotation(Reflect(source.Forward(), kUp)));
    // Mirrors the world first and then views it as the source camera does. The pose above can't
    // replace this, because no rotation yields a mirror image.
    Camera->ViewOverride = _SourceCamera->WorldToCamera() * kReflectionMatrix;
    // Mirroring reverses the winding of triangles, so without this the front faces would be
    // culled. OnPostRender sets it back.
    Camera->InvertCulling = true;
    Shader::Globals().SetVector("_ReflectionUp", Vec4(Object().Up(), 0));
    Shader::Globals().SetVector("_ReflectionRight", Vec4(Object().Right(), 0));
}

void ReflectionBufferGenerator::OnPreRender() {
    BufferGenerator::OnPreRender();
    if (!GetLight()) return;

    Shader::Globals().SetVector("_LightDir", Vec4(Light->Object().Forward(), 0));
    Shader::Globals().SetColor("_LightCol", Light->Tint * Light->Intensity);
}

const std::shared_ptr<Texture>& WaterBufferGenerator::GreenTexture() {
    if (!_GreenTexture) _GreenTexture = Texture::Solid({0.5f, 1, 0.5f, 1});
    return _GreenTexture;
}

void WaterBufferGenerator::Start() {
    FollowGraphicsLevel(*this, [this] {
        // When the level crosses between low and high, Downsample changes too, and the next
        // RefreshRT publishes a texture of the new size in place of this one.
        Publish(RenderTexture());
        Camera->SetEnabled(WaterBufferEnabled);
    });
    BufferGenerator::Start();
}

RenderTextureFormat FoamBufferGenerator::Format() const {
    using enum RenderTextureFormat;
    // Takes the first supported format, trying the single-channel ones before ARGB32.
    for (const RenderTextureFormat preferred : {R8, R16, ARGB32}) {
        if (RenderTexture::Supports(preferred)) return preferred;
    }
    return Default;
}

void SelectionBufferGenerator::Wake() {
    BufferGenerator::Wake();
    Camera->ReplacementShader = Shader::Find("Selection/SelectionSampler");
}

void SelectionBufferGenerator::OnEnable() {
    BufferGenerator::OnEnable();
    // The blurred picture, not the plain one, is what reaches the destination.
    WhileEnabled(Camera->OnRenderImage, [this](const auto& source, ironwake::RenderTexture* destination) {
        Blur.ProcessImage(destination, {source});
    });
}

}  // namespace ironwake
