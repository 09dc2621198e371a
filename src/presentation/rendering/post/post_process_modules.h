#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/gpu/render_texture.h"
#include "engine/render/materials/material.h"

namespace ironwake {

// One full-screen effect: it draws its sources through a material of its own. A null destination is the screen.
class PostProcessModule {
public:
    using Sources = std::vector<std::shared_ptr<RenderTexture>>;

    virtual ~PostProcessModule() = default;

    // Made on first use.
    std::shared_ptr<Material> RenderMaterial;

    virtual std::string_view ShaderName() const = 0;

    void Initialize();
    void ProcessImage(RenderTexture* destination, const Sources& sources);

protected:
    virtual void OnProcessImage(RenderTexture* destination, const Sources& sources) = 0;
    void Draw(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination, int pass = 0) const;
};

// Makes the first source glow where the second, its blurred copy, is bright.
class BloomModule final : public PostProcessModule {
public:
    static void Fields(auto& self, auto&& field) {
        field("intensity", self.Intensity);
        field("threshold", self.Threshold);
    }

    float Intensity = 0;
    float Threshold = 0;

    std::string_view ShaderName() const override { return "Hidden/PostProcess/Bloom"; }

private:
    void OnProcessImage(RenderTexture* destination, const Sources& sources) override;
};

// One side of a Gaussian bell, in which neighbouring taps are paired so that one filtered read serves for two.
struct BlurKernel {
    static BlurKernel OfRadius(int radius);

    int Iterations = 0;
    std::vector<float> Weights;
    std::vector<float> Offsets;
};

// Blurs across and then down, on a copy that is the smaller the stronger the blur is.
class BlurModule final : public PostProcessModule {
public:
    static constexpr int MaxRadius = 10;

    static void Fields(auto& self, auto&& field) {
        field("gaussianBlur", self.GaussianBlur);
        field("intensity", self.Intensity);
        field("maxDownsample", self.MaxDownsample);
    }

    // Without it the picture is only copied.
    bool GaussianBlur = false;
    // From 0 to 1.
    float Intensity = 0;
    float MaxDownsample = 0.15f;

    std::string_view ShaderName() const override { return "Hidden/PostProcess/GaussianBlur"; }

private:
    void OnProcessImage(RenderTexture* destination, const Sources& sources) override;
    const BlurKernel& Kernel(int radius);

    std::map<int, BlurKernel> _KernelCache;
};

// Grades the picture through a colour table, and can fringe or drain its colours.
class ColorCorrectionModule final : public PostProcessModule {
public:
    static void Fields(auto& self, auto&& field) {
        field("lut", self.LUT);
        field("aberration", self.Aberration);
        field("desaturation", self.Desaturation);
    }

    std::shared_ptr<Texture> LUT;
    float Aberration = 0;
    float Desaturation = 0;

    std::string_view ShaderName() const override { return "Hidden/PostProcess/ColorCorrection"; }

private:
    void OnProcessImage(RenderTexture* destination, const Sources& sources) override;
};

// Outlines what the selection buffer holds, and fills it with a moving pattern.
class SelectionModule final : public PostProcessModule {
public:
    static void Fields(auto& self, auto&& field) {
        field("fillColor", self.FillColor);
        field("fillPattern", self.FillPattern);
        field("fillPatternSpeed", self.FillPatternSpeed);
        field("outlineHardness", self.OutlineHardness);
    }

    Color FillColor = kWhite;
    std::shared_ptr<Texture> FillPattern;
    float FillPatternSpeed = 2;
    float OutlineHardness = 3;

    std::string_view ShaderName() const override { return "Hidden/PostProcess/Selection"; }

private:
    void OnProcessImage(RenderTexture* destination, const Sources& sources) override;
};

}  // namespace ironwake
