/*
 * Base for cameras that draw into a texture instead of onto the screen. Waking finds the camera on
 * the same object, enabling switches it on and hooks its events, and before each render the
 * texture is checked against the window's size. RefreshRT makes that check and, when needed,
 * creates, names and publishes a new texture, which subclasses shape through the virtual getters.
 * Subclasses that override the life-cycle methods must call the base versions, which keep the
 * singleton and the camera in step.
 */
#pragma once

#include <string_view>

#include "engine/platform/window.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/materials/shader.h"
#include "engine/scene/scenes.h"
#include "foundation/runtime/singleton_behaviour.h"
#include "presentation/rendering/post/render_buffer.h"

namespace ironwake {

// The size to which all buffers are in proportion: the screen's.
class BufferComposer final : public SingletonBehaviour<BufferComposer> {
public:
    static int RTWidth() { return Global<Window>().Size().Width; }
    static int RTHeight() { return Global<Window>().Size().Height; }
};

// Has its camera draw some layers into a texture in the screen's proportions, which every shader can then read under
// one name.
template <class T>
class BufferGenerator : public SingletonBehaviour<T> {
public:
    Ref<ironwake::Camera> Camera;

    // Refers to the camera's own pointer, so it follows a replacement; copy it to hold on to one
    // texture. The camera is set in Wake, so this can't be called earlier.
    const std::shared_ptr<ironwake::RenderTexture>& RenderTexture() const { return Camera->TargetTexture; }

    // Answers whether the camera was given a new texture. A disabled one never is.
    bool RefreshRT(bool force) {
        if (!Camera->IsEnabled()) return false;

        // Downsample is a factor, not a divisor: a window of 1920 by 1080 at 0.5 gives 960 by 540.
        const PixelSize size = Downsampled({BufferComposer::RTWidth(), BufferComposer::RTHeight()}, Downsample());
        // Only the size is compared. A changed format or depth takes effect only with force or
        // along with a new size.
        if (!force && RenderTexture() && RenderTexture()->Size() == size) return false;

        const int depthBits = RequireDepth() ? RenderBuffer::kDepthBits : 0;
        Camera->TargetTexture = RenderTexture::Temporary({.Size = size, .DepthBits = depthBits, .Format = Format()});
        RenderTexture()->Sampling.Filter = FilterMode();
        RenderTexture()->Name = std::string(TypeName<T>()) + "_" + Scenes::CurrentName();
        // If a subclass declines, its texture is reachable only through RenderTexture().
        if (RefreshShaderMap()) Publish(RenderTexture());
        return true;
    }

protected:
    virtual bool RefreshShaderMap() const { return true; }
    // A subclass that publishes needs a name of its own, or it would share this one with others
    // and they would overwrite each other's texture.
    virtual std::string_view ShaderMapName() const { return "_MapName"; }
    virtual bool RequireDepth() const { return true; }
    virtual ironwake::FilterMode FilterMode() const { return FilterMode::Bilinear; }
    virtual RenderTextureFormat Format() const { return RenderTextureFormat::Default; }
    virtual float Downsample() const { return 0.5f; }

    void Wake() override {
        SingletonBehaviour<T>::Wake();
        Camera = this->template GetComponent<ironwake::Camera>();
        Camera->OnlyFeedsWorld = true;
    }

    void OnEnable() override {
        SingletonBehaviour<T>::OnEnable();
        Camera->SetEnabled(true);
        // These point to virtual methods, so a subclass's override is what runs and it need not be
        // hooked up again.
        this->WhileEnabled(Camera->OnPreCull, &BufferGenerator::OnPreCull);
        this->WhileEnabled(Camera->OnPreRender, &BufferGenerator::OnPreRender);
        this->WhileEnabled(Camera->OnPostRender, &BufferGenerator::OnPostRender);
    }

    void Start() override { RefreshRT(false); }

    void OnDisable() override {
        // The camera may already be gone when this runs as part of destruction.
        if (Camera) Camera->SetEnabled(false);
        this->UnregisterSingleton();
    }

    virtual void OnPreCull() {}
    virtual void OnPreRender() { RefreshRT(false); }
    virtual void OnPostRender() {}

    void Publish(std::shared_ptr<Texture> texture) const {
        Shader::Globals().SetTexture(ShaderMapName(), std::move(texture));
    }
};

}  // namespace ironwake
