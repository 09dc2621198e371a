/*
 * Keeps objects in step with others that have a different parent. The anchor copies a position,
 * the aligner gives its children the poses of slots, and the text clone makes a second label that
 * follows the first. Positions are copied in LateUpdate, so that moves made in Update are already
 * included.
 */
#include "ui/library/followers.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/resources/tag.h"

namespace ironwake {

REGISTER_COMPONENT(Anchor2d);
REGISTER_COMPONENT(SlotItemAligner);
REGISTER_COMPONENT(TextClone);

void Anchor2d::LateUpdate() {
    if (_target) Object().SetPosition(_target->Position());
}

void SlotItemAligner::OverrideSlots(std::vector<Ref<SceneObject>> slots) {
    _overridenSlots = std::move(slots);
    Align();
}

void SlotItemAligner::Align() {
    const std::vector<Ref<SceneObject>>& slots = _overridenSlots.empty() ? _slots : _overridenSlots;
    // The shorter list decides: of five children on three slots, the last two stay where they are.
    for (int i = 0; i < Object().ChildCount() && i < std::ssize(slots); ++i) {
        SceneObject& item = *Object().Child(i);
        if (_setSize) RectTransform::Of(item).SetSize(RectTransform::Of(*slots[i]).Size());
        item.SetPose(slots[i]->Position(), slots[i]->Rotation());
    }
}

void TextClone::Start() {
    if (!_textCanvas) _textCanvas = TagRegistry::GetObjectByTag(_textCanvasCustomTag);

    _textClone = Instantiate(_text, _text->Object().Parent());
    // If this component sits on the label itself, the copy has one too, which would go on to make
    // a copy of its own.
    if (const auto repeated = _textClone->GetComponent<TextClone>()) repeated->DestroyComponentImmediate();
    _textClone->SetMaterial(nullptr);
    _textClone->Object().SetParent(_textCanvas);

    // A label that fills its parent would otherwise fill the whole canvas.
    _textClone->Frame().SetSize(_text->Frame().Size());
    // Only the label is disabled, as LateUpdate still reads its position and text.
    _text->SetEnabled(false);
}

void TextClone::LateUpdate() {
    if (!_textClone) return;
    _textClone->Object().SetPosition(_text->Object().Position());
    if (_textClone->Text() != _text->Text()) _textClone->SetText(_text->Text());
}

void TextClone::OnDestroy() {
    // The copy hangs under another parent, so it would not go with this object.
    if (_textClone) _textClone->Object().Destroy();
}

void TextClone::ShowClone(bool isShown) {
    if (_textClone) _textClone->Object().SetActive(isShown);
}

}  // namespace ironwake
