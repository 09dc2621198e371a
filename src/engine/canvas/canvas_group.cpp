/*
 * Widgets that change how a whole branch is drawn and touched, by adjusting the state that is
 * handed down from parent to child.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

CanvasGroup& CanvasGroup::Of(SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group ? *group : *object.AddComponent<CanvasGroup>();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->Interactable) return false;
    // One group that forbids it is enough; a permissive group further down cannot overrule it.
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Modify(WidgetState& state) const {
    if (!IsEnabled()) return;
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25.
    state.Tint.A *= Clamp01(Alpha);
    state.BlocksRaycasts &= BlocksRaycasts;
}

void RectMask::Modify(WidgetState& state) const {
    if (IsEnabled()) ClipTo(*this, state);
}

void ClipTo(const Widget& widget, WidgetState& state) {
    const Placement place = Placement::Of(widget.Object().LocalToWorld());
    // Intersecting can only shrink the clip, so nested masks add up.
    state.Clip = state.Clip.Intersection(place.ToScreen(widget.Frame().PlacedRect()));
}

}  // namespace ironwake
