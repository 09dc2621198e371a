#pragma once

#include <optional>

#include "engine/scene/layers.h"
#include "foundation/runtime/singleton_behaviour.h"
#include "presentation/rendering/post/post_process_modules.h"
#include "presentation/rendering/post/render_buffer.h"

namespace ironwake {

class Camera;

// Grades every picture of the battle camera, except at the low graphics level. It holds a blur and a bloom too, but
// does not run them. While a module is missing, the picture passes through as it is.
class PostProcessController final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("blur", self.Blur);
        field("bloom", self.Bloom);
        field("colorCorrection", self.ColorCorrection);
    }

    std::optional<BlurModule> Blur;
    std::optional<BloomModule> Bloom;
    std::optional<ColorCorrectionModule> ColorCorrection;

    bool ModulesReady() const { return Blur && Bloom && ColorCorrection; }
    bool BuffersReady() const { return _BlurBuffer.RenderTexture() && _BloomBuffer.RenderTexture(); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination);

    RenderBuffer _BlurBuffer;
    RenderBuffer _BloomBuffer;
};

// On a menu's camera: takes a blurred snapshot for a screen to use as its backdrop, and can leave out all but the
// interface while that backdrop hides the scene. Off at the low graphics level.
class MenuPostProcessController final : public SingletonBehaviour<MenuPostProcessController> {
public:
    static void Fields(auto& self, auto&& field) {
        field("blur", self.Blur);
        field("bloom", self.Bloom);
        field("selection", self.Selection);
        field("colorCorrection", self.ColorCorrection);
    }

    std::optional<BlurModule> Blur;
    std::optional<BloomModule> Bloom;
    std::optional<SelectionModule> Selection;
    std::optional<ColorCorrectionModule> ColorCorrection;
    RenderBuffer BlurSnapshotBuffer{false, RenderTextureFormat::ARGB32, 0.5f};

    bool ModulesReady() const { return Blur && Bloom && Selection && ColorCorrection; }
    bool BuffersReady() const { return BlurSnapshotBuffer.RenderTexture() != nullptr; }

    // It is taken from the next drawn frame.
    void RequestBlurSnapshot() { _BlurSnapshotDirty = true; }

    void PauseRenderingMainBuffer();
    void ContinueRenderingMainBuffer();

private:
    void Wake() override;
    void OnEnable() override;
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination);
    void RegisterUnlessPreview();

    RenderBuffer _BlurBuffer;
    RenderBuffer _BloomBuffer;
    RenderBuffer _SelectionBuffer;
    bool _BlurSnapshotDirty = false;
    Ref<Camera> _Camera;
    LayerMask _RenderingMask;
    LayerMask _PausedMask;
};

}  // namespace ironwake
