#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace ironwake {

class Graphic;
class Material;

// Gives an animation a colour field to drive, and passes it on to the material of its object's renderer.
class ColorAnimationProxy final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("animatedColor", self._animatedColor);
        field("colorShaderId", self._colorShaderId);
        field("materialIdx", self._materialIdx);
    }

private:
    void Wake() override;
    void Update() override;

    Color _animatedColor = kWhite;
    std::string _colorShaderId = "_Color";
    int _materialIdx = 0;
    std::shared_ptr<Material> _material;
};

// The same for the graphic of an interface object.
class UIColorAnimationProxy final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("animatedColor", self._animatedColor); }

private:
    void Wake() override;
    void LateUpdate() override;

    Color _animatedColor = kWhite;
    Ref<Graphic> _target;
};

}  // namespace ironwake
