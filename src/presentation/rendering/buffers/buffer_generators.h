#pragma once

#include "presentation/rendering/buffers/buffer_generator.h"
#include "presentation/rendering/graphics_level.h"
#include "presentation/rendering/post/post_process_modules.h"

namespace ironwake {

class Light;

// The world as the sea mirrors it, for the main camera, which is the first child of this object's parent.
class ReflectionBufferGenerator final : public BufferGenerator<ReflectionBufferGenerator> {
public:
    static void Fields(auto& self, auto&& field) { field("light", self.Light); }
    static bool ReflectionBufferEnabled() { return IsHighGraphics(); }

    Ref<ironwake::Light> Light;

    // The given light, else the first in the loaded scenes; none while no environment is loaded.
    Ref<ironwake::Light> GetLight();

private:
    std::string_view ShaderMapName() const override { return "_ReflectionBuffer"; }
    float Downsample() const override { return GameSettings::GraphicsLevel() < 2 ? 0.5f : 1; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnPreCull() override;
    void OnPreRender() override;
    void OnPostRender() override { Camera->InvertCulling = false; }

    Ref<ironwake::Camera> _SourceCamera;
};

// The waves and the depth of the sea, worked out for fewer pixels than the sea is drawn with.
class WaterBufferGenerator final : public BufferGenerator<WaterBufferGenerator> {
public:
    static constexpr bool WaterBufferEnabled = true;

    // What the buffer holds for deep, level water.
    const std::shared_ptr<Texture>& GreenTexture();

private:
    std::string_view ShaderMapName() const override { return "_WaterBuffer"; }
    float Downsample() const override { return IsHighGraphics() ? 0.5f : 0.25f; }

    void Start() override;

    std::shared_ptr<Texture> _GreenTexture;
};

// How churned the water is, by wakes and around hulls.
class FoamBufferGenerator final : public BufferGenerator<FoamBufferGenerator> {
public:
    static constexpr bool FoamBufferEnabled = true;

private:
    std::string_view ShaderMapName() const override { return "_FoamBuffer"; }
    RenderTextureFormat Format() const override;
};

// The blurred silhouettes of what its camera sees, from which `SelectionModule` draws outlines.
class SelectionBufferGenerator final : public BufferGenerator<SelectionBufferGenerator> {
public:
    static void Fields(auto& self, auto&& field) { field("blur", self.Blur); }

    BlurModule Blur;

private:
    std::string_view ShaderMapName() const override { return "_SelectionBuffer"; }

    void Wake() override;
    void OnEnable() override;
};

// A view of a chest off the screen, for a dialog to show.
class ChestRTGenerator final : public BufferGenerator<ChestRTGenerator> {
public:
    void RefreshChestRT() { RefreshRT(false); }

private:
    bool RefreshShaderMap() const override { return false; }
};

}  // namespace ironwake
