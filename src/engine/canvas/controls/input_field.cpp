/*
 * Edits a line of text from the keyboard and shows it in a label. A click on the control sets the
 * typing flag; Update then takes the input frame by frame until the flag is cleared.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/text/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(InputField);

void InputField::SetText(std::string text) {
    _text = std::move(text);
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::Wake() {
    if (!_label) _label = Object().GetComponentInChildren<Label>();
    // What the player types must show as it is, not act as markup.
    _label->SetRichText(false);
    SetText(_text);
}

void InputField::OnDisable() {
    Control::OnDisable();
    _isTyping = false;
}

void InputField::Update() {
    if (_isTyping) {
        std::string text = _text + Input::TypedText();
        if (Input::GetKeyDown(Key::Backspace)) DropLastCodePoint(text);
        SetText(std::move(text));
        // Tested last, so that text typed in the same frame as Enter still counts.
        _isTyping = !ShouldStopTyping();
    }
    const bool isCaretLit = std::fmod(Time::Unscaled(), 1.0) < 0.6;
    if (_label) _label->SetCaretShown(_isTyping && isCaretLit);
}

bool InputField::ShouldStopTyping() const {
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape) || !IsUsable()) return true;
    return Input::IsMousePressedThisFrame() && !Frame().ContainsScreenPoint(Input::MousePosition());
}

}  // namespace ironwake
