#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ironwake {

class RenderTexture;

// While enabled, blurs the picture of the camera on its object. It must be that camera's only image effect.
class BlurEffect final : public Component {
public:
    // How far each iteration reaches, in pixels of a picture of half the size.
    float BlurSize = 3;
    int BlurIterations = 2;

    static void Fields(auto& self, auto&& field) {
        field("blurSize", self.BlurSize);
        field("blurIterations", self.BlurIterations);
    }

private:
    void OnEnable() override;
    void Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination);
};

}  // namespace ironwake
