#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/render/materials/material.h"
#include "engine/scene/component.h"

namespace ironwake {

class DrawContext;
class LodGroup;
struct CameraView;

// A component that cameras draw, with one material. Without a material it draws nothing.
class Renderer : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("material", self.SharedMaterial);
        field("sortingOrder", self.SortingOrder);
        field("drawn", self.IsDrawn);
    }

    // The material, made this renderer's own copy first if it is not yet: change this one.
    const std::shared_ptr<Material>& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;

    // Whether an enabled camera has it in view. The answer is the same whether or not frames are drawn.
    bool IsVisible() const;
    bool IsVisibleIn(const CameraView& view) const;

    // Transparent things are drawn in order of this point's distance.
    virtual Vec3 SortingPoint() const { return WorldBounds().Center(); }
    virtual void Draw(DrawContext& context) const = 0;

    std::shared_ptr<Material> SharedMaterial;
    // Within a queue, lower orders are drawn first, whatever their distance.
    int SortingOrder = 0;
    // Hides it while, unlike a disabled one, it goes on simulating.
    bool IsDrawn = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool IsEmpty() const = 0;

private:
    friend class LodGroup;

    std::shared_ptr<Material> _ownMaterial;
    Ref<LodGroup> _lodGroup;
    // A bit for each level of the group that shows this renderer.
    uint32_t _lodLevels = 0;
};

}  // namespace ironwake
