#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

// Large pictures, loaded a frame after they are asked for rather than with their template. An asset's name is the
// resource path of a texture.

namespace ironwake {

class RawImage;
class Texture;

// Loads its pictures ahead of need, one a frame.
class TexturePreloader final : public Component {
public:
    std::map<std::string, std::shared_ptr<Texture>> TexturesCache;

    static void Fields(auto& self, auto&& field) { field("assetNames", self._assetNames); }

    // The first that woke.
    static Ref<TexturePreloader> Instance();

    std::shared_ptr<Texture> GetTexture(const std::string& assetName) const;
    void Preload() { StartRoutine(LoadAll()); }

private:
    void Wake() override;
    void Start() override { Preload(); }
    Routine LoadAll();

    std::vector<std::string> _assetNames;
};

// Fills the raw image of its object, which is dark until the picture has come.
class RawImageLoader final : public Component {
public:
    Event<> OnImageLoaded;

    static void Fields(auto& self, auto&& field) {
        field("assetName", self._assetName);
        field("isUseDefaultColor", self._isUseDefaultColor);
        field("defaultColor", self._defaultColor);
        field("colorBeforeLoad", self._colorBeforeLoad);
    }

    void LoadTexture();

private:
    void Wake() override;
    void OnEnable() override { LoadTexture(); }
    Routine Load();
    void Show(std::shared_ptr<Texture> texture);

    std::string _assetName;
    bool _isUseDefaultColor = true;
    Color _defaultColor = kWhite;
    Color _colorBeforeLoad = kBlack;
    Ref<RawImage> _rawImage;
    RoutineHandle _loading;
};

}  // namespace ironwake
