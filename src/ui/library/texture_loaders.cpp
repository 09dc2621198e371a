/*
 * Loads textures outside the template that wants them. `TexturePreloader` fills a cache, one
 * picture a frame, and survives scene loads; `RawImageLoader` asks the first preloader for its
 * picture and loads it itself when the cache has none. Both go through `TryLoad`, so a bad picture
 * costs a log line and not an exception inside a routine.
 */
#include "ui/library/texture_loaders.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/scenes.h"

namespace ironwake {

REGISTER_COMPONENT(TexturePreloader);
REGISTER_COMPONENT(RawImageLoader);

namespace {

struct FirstPreloader {
    Ref<TexturePreloader> Instance;
};

// Null, and logged, when the picture is missing or broken.
std::shared_ptr<Texture> TryLoad(const std::string& assetName) {
    try {
        return Resources::Require<Texture>(assetName);
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
        return nullptr;
    }
}

}  // namespace

Ref<TexturePreloader> TexturePreloader::Instance() {
    return Global<FirstPreloader>().Instance;
}

std::shared_ptr<Texture> TexturePreloader::GetTexture(const std::string& assetName) const {
    const auto cached = TexturesCache.find(assetName);
    return cached != TexturesCache.end() ? cached->second : nullptr;
}

void TexturePreloader::Wake() {
    // The first to wake stays the one that `RawImageLoader` asks; later ones fill only their own
    // cache.
    if (!Instance()) Global<FirstPreloader>().Instance = this;
    Scenes::KeepAcrossLoads(Object());
}

Routine TexturePreloader::LoadAll() {
    for (const std::string& name : _assetNames) {
        co_await NextFrame();
        // A failed picture is not cached, so `GetTexture` gives null for it as for an unknown
        // name.
        if (const std::shared_ptr<Texture> texture = TryLoad(name)) TexturesCache[name] = texture;
    }
}

void RawImageLoader::Wake() {
    _rawImage = GetComponent<RawImage>();
    LoadTexture();
}

void RawImageLoader::LoadTexture() {
    // Both `Wake` and `OnEnable` come here, and this keeps the second from starting another load.
    // After a failed load the image is still empty, so the next enabling tries again.
    if (_rawImage->GetTexture() || _loading.IsRunning()) return;
    if (_isUseDefaultColor) _rawImage->SetColor(_colorBeforeLoad);

    const Ref<TexturePreloader> preloader = TexturePreloader::Instance();
    // A cached picture is shown at once, and `OnImageLoaded` is raised before this call returns.
    if (const auto preloaded = preloader ? preloader->GetTexture(_assetName) : nullptr) return Show(preloaded);
    _loading = StartRoutine(Load());
}

Routine RawImageLoader::Load() {
    co_await NextFrame();
    if (const std::shared_ptr<Texture> texture = TryLoad(_assetName)) Show(texture);
}

void RawImageLoader::Show(std::shared_ptr<Texture> texture) {
    _rawImage->SetTexture(std::move(texture));
    if (_isUseDefaultColor) _rawImage->SetColor(_defaultColor);
    OnImageLoaded.Raise();
}

}  // namespace ironwake
