/*
 * Draws each effect as a full-screen blit through the material of its module. ProcessImage makes
 * sure that the material exists, then calls the module's OnProcessImage, which sets the shader's
 * values and ends in a blit. Sources are told apart by position alone, and a missing one throws.
 * The blur also works out its kernel here, once for each radius, and goes through two smaller
 * temporary textures.
 */
#include "presentation/rendering/post/post_process_modules.h"

#include <numeric>
#include <stdexcept>

#include "base/globals.h"
#include "engine/render/gpu/graphics_device.h"
#include "presentation/rendering/post/render_buffer.h"

namespace ironwake {
namespace {

constexpr int kAcrossPass = 0;
constexpr int kDownPass = 1;

// The bell's height at each whole distance from its middle, such that both sides together weigh 1. Summing a round
// bell over its second axis would only scale all taps alike.
std::vector<float> GenerateKernel(int radius) {
    // The outermost tap lies three sigmas out, where the bell has fallen to about 0.011 of its
    // height. A radius of 0 would divide zero by zero, so the blur returns before it asks for one.
    const float sigma = static_cast<float>(radius) / 3;
    std::vector<float> taps;
    for (int i = 0; i <= radius; ++i) taps.push_back(std::exp(static_cast<float>(-i * i) / (2 * sigma * sigma)));

    // The middle tap belongs to both sides but counts once. For radius 3 the taps 1, 0.607, 0.135
    // and 0.011 give a total of 2.506, and so weights of 0.399, 0.242, 0.054 and 0.004.
    const float total = 2 * std::accumulate(taps.begin(), taps.end(), 0.0f) - taps.front();
    for (float& tap : taps) tap /= total;
    return taps;
}

BlurKernel OptimizeKernel(const std::vector<float>& taps) {
    // There is room for every tap unpaired. Pairing fills fewer places, the rest stay zero, and
    // Iterations tells how many count.
    BlurKernel kernel{.Weights = std::vector<float>(taps.size()), .Offsets = std::vector<float>(taps.size())};
    const auto add = [&kernel](float weight, float offset) {
        kernel.Weights[kernel.Iterations] = weight;
        kernel.Offsets[kernel.Iterations] = offset;
        ++kernel.Iterations;
    };

    // The middle tap stands alone, and so does the next if it would be left over.
    const size_t singles = taps.size() % 2 == 0 ? 2 : 1;
    for (size_t tap = 0; tap < singles; ++tap) add(taps[tap], static_cast<float>(tap));
    // What remains is an even number of taps, so tap + 1 stays in range. Radius 4 has five taps: 0
    // alone, then 1 with 2 and 3 with 4. Radius 3 has four: 0 and 1 alone, then 2 with 3.
    for (size_t tap = singles; tap < taps.size(); tap += 2) {
        const float weight = taps[tap] + taps[tap + 1];
        // The read is placed between the two taps, nearer the heavier, so that linear filtering
        // mixes them in the right proportion. For radius 3 the last pair is read at 2.076.
        add(weight, static_cast<float>(tap) + taps[tap + 1] / weight);
    }
    return kernel;
}

}  // namespace

void PostProcessModule::Initialize() {
    if (!RenderMaterial) RenderMaterial = std::make_shared<Material>(Shader::Find(ShaderName()));
}

void PostProcessModule::ProcessImage(RenderTexture* destination, const Sources& sources) {
    Initialize();
    OnProcessImage(destination, sources);
}

void PostProcessModule::Draw(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination, int pass) const {
    Global<GraphicsDevice>().Blit(source, destination, *RenderMaterial, pass);
}

void BloomModule::OnProcessImage(RenderTexture* destination, const Sources& sources) {
    RenderMaterial->SetTexture("_BlurTex", sources.at(1));
    RenderMaterial->SetFloat("_Intensity", Intensity);
    RenderMaterial->SetFloat("_Threshold", Threshold);
    Draw(sources.at(0), destination);
}

BlurKernel BlurKernel::OfRadius(int radius) {
    return OptimizeKernel(GenerateKernel(radius));
}

void BlurModule::OnProcessImage(RenderTexture* destination, const Sources& sources) {
    GraphicsDevice& device = Global<GraphicsDevice>();
    const std::shared_ptr<RenderTexture>& source = sources.at(0);
    const float intensity = Clamp01(Intensity);
    const int radius = static_cast<int>(intensity * MaxRadius);
    // The radius is cut to a whole number, so an intensity below 0.1 gives 0 and a plain copy.
    if (!GaussianBlur || radius == 0) return device.Blit(source, destination);

    // The square makes the size drop quickly at first. With a MaxDownsample of 0.15, an intensity
    // of 0.5 gives 0.3625 of the size, and 1 gives 0.15.
    const float scale = Lerp(MaxDownsample, 1, (1 - intensity) * (1 - intensity));
    const RenderTextureLayout layout{.Size = Downsampled(source->Size(), scale)};
    const auto blurRT1 = RenderTexture::Temporary(layout);
    const auto blurRT2 = RenderTexture::Temporary(layout);

    const BlurKernel& kernel = Kernel(radius);
    RenderMaterial->SetInt("_Iterations", kernel.Iterations);
    RenderMaterial->SetFloatArray("_Weight", kernel.Weights);
    RenderMaterial->SetFloatArray("_Offset", kernel.Offsets);

    // This copy does the shrinking. The two passes then swap textures, since one cannot be read
    // and drawn to at once, and the last copy stretches the result to the destination.
    device.Blit(source, blurRT1.get());
    Draw(blurRT1, blurRT2.get(), kAcrossPass);
    Draw(blurRT2, blurRT1.get(), kDownPass);
    device.Blit(blurRT1, destination);
}

const BlurKernel& BlurModule::Kernel(int radius) {
    // Radii run from 1 to MaxRadius, which bounds the cache. References into a map stay valid when
    // other entries are added.
    if (!_KernelCache.contains(radius)) _KernelCache[radius] = BlurKernel::OfRadius(radius);
    return _KernelCache[radius];
}

void ColorCorrectionModule::OnProcessImage(RenderTexture* destination, const Sources& sources) {
    if (!LUT) throw std::logic_error("Colour correction has no table");

    const Vec2 size(LUT->Size().Width, LUT->Size().Height);
    RenderMaterial->SetTexture("_LUT", LUT);
    // Holds the size of one texel, then the last row's index: a table of 256 by 16 gives 1/256,
    // 1/16, 15 and 0.
    RenderMaterial->SetVector("_LUTParams", Vec4(1.0f / size, size.y - 1, 0));
    RenderMaterial->SetFloat("_Aberration", Aberration);
    RenderMaterial->SetFloat("_Desaturation", Desaturation);
    // A keyword stays set on the material from frame to frame, so it must be switched off again
    // once the aberration returns to 0.
    if (Aberration > 0) {
        RenderMaterial->EnableKeyword("ABERRATION_ON");
    } else {
        RenderMaterial->DisableKeyword("ABERRATION_ON");
    }
    Draw(sources.at(0), destination);
}

void SelectionModule::OnProcessImage(RenderTexture* destination, const Sources& sources) {
    RenderMaterial->SetFloat("_OutlineHardness", OutlineHardness);
    RenderMaterial->SetFloat("_FillPatternSpeed", FillPatternSpeed);
    RenderMaterial->SetColor("_FillColor", FillColor);
    RenderMaterial->SetTexture("_FillPattern", FillPattern);
    Draw(sources.at(0), destination);
}

}  // namespace ironwake
