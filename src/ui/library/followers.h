#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Widgets that keep to the place of others, which stand elsewhere in the tree.

namespace ironwake {

class Label;

// Stays where its target is.
class Anchor2d final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("target", self._target); }

private:
    void LateUpdate() override;

    Ref<SceneObject> _target;
};

// Keeps each of its children on the slot of the same number.
class SlotItemAligner final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("slots", self._slots);
        field("setSize", self._setSize);
    }

    const std::vector<Ref<SceneObject>>& Slots() const { return _slots; }

    // With none, the template's slots count again.
    void OverrideSlots(std::vector<Ref<SceneObject>> slots);
    void Align();

private:
    void Update() override { Align(); }
    void LateUpdate() override { Align(); }

    std::vector<Ref<SceneObject>> _slots;
    bool _setSize = false;
    std::vector<Ref<SceneObject>> _overridenSlots;
};

// Has a copy of a label drawn in its stead on another canvas, such as one above the dim.
class TextClone final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("text", self._text);
        field("textCanvas", self._textCanvas);
        field("textCanvasCustomTag", self._textCanvasCustomTag);
    }

private:
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override { ShowClone(true); }
    void OnDisable() override { ShowClone(false); }
    void OnDestroy() override;
    void ShowClone(bool isShown);

    Ref<Label> _text;
    // Where the copy goes; found by the tag when left out.
    Ref<SceneObject> _textCanvas;
    std::string _textCanvasCustomTag;
    Ref<Label> _textClone;
};

}  // namespace ironwake
