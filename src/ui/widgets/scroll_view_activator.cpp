/*
 * Finds the scroll view once on waking, then sets its enabled state on each update from the number
 * of touches, so a state set elsewhere lasts only until the next update.
 */
#include "ui/widgets/scroll_view_activator.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/input/input.h"

namespace ironwake {

REGISTER_COMPONENT(ScrollViewActivator);

void ScrollViewActivator::Wake() {
    _scrollRect = GetComponent<ScrollView>();
}

void ScrollViewActivator::Update() {
    _scrollRect->SetEnabled(Input::TouchCount() < 2);
}

}  // namespace ironwake
