#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace ironwake {

class Image;

// An invisible area that catches touches.
class UIRaycastTarget final : public Graphic {};

// Makes another object active exactly while this one is, or exactly while it is not.
class ActiveDependent final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("target", self._target);
        field("inverse", self._inverse);
    }

private:
    void OnEnable() override { Follow(true); }
    void OnDisable() override { Follow(false); }
    void Follow(bool isEnabled);

    Ref<SceneObject> _target;
    bool _inverse = false;
};

// Fades an image in whenever it appears. That takes game time, so it is not for menus.
class AlphaInterpolator final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("image", self._image);
        field("duration", self._duration);
        field("canvasRenderer", self._canvasRenderer);
    }

private:
    void Wake() override;
    void OnEnable() override;

    Ref<Image> _image;
    float _duration = 0.2f;
    // What starts from transparent: as a rule, the image.
    Ref<Graphic> _canvasRenderer;
    float _initialAlpha = 1;
};

}  // namespace ironwake
