#pragma once

#include "engine/canvas/controls/control.h"

namespace ironwake {

class Label;

// One line that the player types. A click begins the typing; Enter, Escape or a touch elsewhere ends it.
class InputField final : public Control {
public:
    static void Fields(auto& self, auto&& field) {
        Control::Fields(self, field);
        field("label", self._label);
        field("placeholder", self._placeholder);
        field("text", self._text);
    }

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    void Wake() override;
    void OnDisable() override;
    void Update() override;
    void Activate() override { _isTyping = true; }

    bool ShouldStopTyping() const;

    // The first one on or below the object, when left out.
    Ref<Label> _label;
    // Active exactly while the text is empty.
    Ref<SceneObject> _placeholder;
    std::string _text;
    bool _isTyping = false;
};

}  // namespace ironwake
