#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

// A texture as it is: a large picture, or what a camera has drawn. Each is a draw of its own.
class RawImage final : public Graphic {
public:
    static void Fields(auto& self, auto&& field) {
        Graphic::Fields(self, field);
        field("texture", self._texture);
        field("keepAspect", self._keepsAspect);
        field("cover", self._covers);
    }

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

private:
    void Paint(Painter& painter, const Rect& rect) override;

    std::shared_ptr<Texture> _texture;
    bool _keepsAspect = false;
    // Keeps the aspect too, but fills the rectangle and loses what sticks out.
    bool _covers = false;
};

}  // namespace ironwake
