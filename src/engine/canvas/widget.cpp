/*
 * Looks up a widget's rectangle on first use and keeps it.
 */
#include "engine/canvas/widget.h"

namespace ironwake {

RectTransform& Widget::Frame() const {
    if (!_frame) _frame = RectTransform::Of(Object());
    return *_frame;
}

}  // namespace ironwake
