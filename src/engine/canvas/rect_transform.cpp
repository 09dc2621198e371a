/*
 * Computes where each interface object's rectangle lies within its parent's and moves the object
 * there. Refresh brings the ancestors up to date from the root down, letting each hand out slots
 * to its children, and then places this object; RebuildLayout goes on to everything below. Place
 * turns the parent's rectangle, the margins, anchor and size into `_rect` and a local position.
 * Content sizes are cached, so whatever alters them has to go through MarkLayoutDirty before the
 * next placing.
 */
#include "engine/canvas/rect_transform.h"

#include <ranges>

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"

namespace ironwake {

REGISTER_COMPONENT(RectTransform);

namespace {

// A size of 0 means "fill the parent", so code that asks for nothing gets next to nothing.
constexpr float kLeastSize = 1e-6f;

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> existing = object.GetComponent<RectTransform>()) return *existing;

    // The flag is set before Attach because OnEnable consumes it: a rectangle added here leaves
    // its layout to whoever asked for it.
    auto added = std::make_unique<RectTransform>();
    RectTransform& rect = *added;
    rect._isBeingLaidOut = true;
    object.Attach(std::move(added));
    return rect;
}

const Rect& RectTransform::LocalRect() {
    Refresh();
    return _rect;
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetSizeAlong(int axis, float size) {
    // Zero would switch the axis back to filling the parent, so SetWidth(0) stores 0.000001
    // instead.
    size = std::max(size, kLeastSize);
    if (std::exchange(_size[axis], size) == size) return;
    MarkLayoutDirty();
    RebuildLayout();
}

Vec2 RectTransform::AnchoredPosition() {
    Refresh();
    return _offset;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Passing the current position off as computed keeps Place from reading an earlier move of the
    // object as a new offset, which would overwrite the one set here.
    _placedAt = Vec2(Object().LocalPosition());
    _offset = position;
    Refresh();
}

void RectTransform::SetAnchor(Alignment anchor) {
    // A move that has not been noticed yet must become an offset from the old anchor before the
    // anchor changes.
    Refresh();
    _anchor = anchor;
    RebuildLayout();
}

Rect RectTransform::ScreenRect() {
    Refresh();
    return Placement::Of(Object().LocalToWorld()).ToScreen(_rect);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    Refresh();
    return Placement::Of(Object().LocalToWorld()).ToLocal(screenPoint);
}

void RectTransform::RebuildLayout() {
    Refresh();
    LayOutBelow();
}

float RectTransform::PreferredWidth() {
    if (_size.x > 0 && !Fits(0)) return _size.x + _margins.Total().x;
    if (!_contentWidth || !IsActiveAndEnabled()) _contentWidth = MeasureContent(0, 0);
    return Limited(0, *_contentWidth) + _margins.Total().x;
}

float RectTransform::PreferredHeight(float width) {
    if (_size.y > 0 && !Fits(1)) return _size.y + _margins.Total().y;
    // The width comes with margins, the content is measured without them, and the cached height
    // holds for that one width only.
    width -= _margins.Total().x;
    if (!_contentHeight || _contentHeight->x != width || !IsActiveAndEnabled()) {
        _contentHeight = Vec2(width, MeasureContent(1, width));
    }
    return Limited(1, _contentHeight->y) + _margins.Total().y;
}

float RectTransform::Limited(int axis, float size) const {
    // A maximum of 0 means no upper limit.
    return Clamp(size, _minSize[axis], _maxSize[axis] > 0 ? _maxSize[axis] : kInfinity);
}

// The last widget that has an opinion decides, since a background comes first; without one, the largest child does.
float RectTransform::MeasureContent(int axis, float width) {
    for (const Ref<Widget>& widget : Widgets() | std::views::reverse) {
        if (!widget || !widget->IsEnabled()) continue;
        if (const auto size = axis == 0 ? widget->PreferredWidth() : widget->PreferredHeight(width)) return *size;
    }
    float largest = 0;
    for (const Ref<RectTransform>& child : Children()) {
        if (!child->TakesPartInLayout()) continue;
        const float childWidth = axis == 0 || child->HasSize(0) ? child->PreferredWidth() : width;
        largest = std::max(largest, axis == 0 ? childWidth : child->PreferredHeight(childWidth));
    }
    return largest;
}

void RectTransform::MarkLayoutDirty() {
    for (RectTransform* rect = this; rect; rect = rect->Parent()) {
        rect->_needsArranging = true;
        rect->_contentWidth.reset();
        rect->_contentHeight.reset();
    }
}

void RectTransform::MarkWidgetsChanged() {
    _areWidgetsKnown = false;
    MarkLayoutDirty();
}

// An inactive object hears of no changes, and so trusts no list.
std::span<const Ref<RectTransform>> RectTransform::Children() {
    if (_areChildrenKnown && IsActiveAndEnabled() && std::ssize(_children) == Object().ChildCount()) return _children;

    std::vector<Ref<RectTransform>> children;
    for (const Ref<SceneObject>& child : Object().Children()) children.push_back(Of(*child));
    // An equal list is left in place, so that spans handed out before stay valid.
    if (children != _children) _children = std::move(children);
    _areChildrenKnown = true;
    return _children;
}

std::span<const Ref<Widget>> RectTransform::Widgets() {
    if (_areWidgetsKnown && IsActiveAndEnabled()) return _widgets;

    if (auto widgets = Object().GetComponents<Widget>(); widgets != _widgets) _widgets = std::move(widgets);
    _areWidgetsKnown = true;
    return _widgets;
}

void RectTransform::OnEnable() {
    _areChildrenKnown = false;
    MarkWidgetsChanged();
    if (!std::exchange(_isBeingLaidOut, false)) RebuildLayout();
}

void RectTransform::OnChildrenChanged() {
    _areChildrenKnown = false;
    MarkLayoutDirty();
}

RectTransform* RectTransform::Parent() {
    const Ref<SceneObject> parent = Object().Parent();
    if (parent != _parentObject) {
        _parentObject = parent;
        _parent = nullptr;
        _slot.reset();
    }
    // The direct parent gets a rectangle of its own only if the search upwards finds one;
    // otherwise this object is a root and is placed in the reference canvas.
    if (!_parent && parent && parent->GetComponentInParent<RectTransform>()) _parent = Of(*parent);
    return _parent.Get();
}

void RectTransform::Refresh() {
    RectTransform* parent = Parent();
    if (!parent) return Place(Rect::FromCenter(Vec2(0), kReferenceCanvasSize));

    parent->Refresh();
    parent->ArrangeChildren();
    Place(parent->_rect);
}

void RectTransform::Place(const Rect& parentRect) {
    const Rect area = _slot.value_or(Rect{parentRect.PointAt(_area.Min), parentRect.PointAt(_area.Max)});
    const Rect room = _margins.Inside(area);
    const Vec2 pivot = _pivot.value_or(_anchor).Point;

    // In a slot the rectangle fills the room, and neither size, limits nor offset count.
    Vec2 size = room.Size();
    Vec2 position = room.PointAt(pivot);
    if (!_slot) {
        const Vec2 margins = _margins.Total();
        size.x = HasSize(0) ? PreferredWidth() - margins.x : Limited(0, size.x);
        // Width is settled first, because the height is asked for at that width, margins included.
        size.y = HasSize(1) ? PreferredHeight(size.x + margins.x) - margins.y : Limited(1, size.y);
        for (const int axis : {0, 1}) {
            if (HasSize(axis)) position[axis] = room.PointAt(_anchor.Point)[axis];
        }
        // When the object has been moved since it was last placed, the offset follows.
        if (const Vec2 current(Object().LocalPosition()); current != _placedAt) _offset = current - position;
        // If the anchor point is at 100 and the object was moved from 110 to 130, the offset
        // becomes 30 and the sum is 130 again, so the move survives.
        position += _offset;
    }

    _placedAt = position;
    Object().SetLocalPosition(Vec3(position, Object().LocalPosition().z));
    const Rect rect = Rect::FromSize(-pivot * size, size);
    // Only a changed rectangle asks for the children to be arranged again, and a mark set earlier
    // stays.
    _needsArranging |= std::exchange(_rect, rect) != rect;
}

void RectTransform::ArrangeChildren() {
    if (!_needsArranging && IsActiveAndEnabled()) return;
    for (const Ref<RectTransform>& child : Children()) {
        // Parent drops the slot when it notices a new parent, so it must run before the widgets
        // assign slots, or a later call would discard them.
        child->Parent();
        child->_slot.reset();
    }
    for (const Ref<Widget>& widget : Widgets()) {
        if (widget && widget->IsEnabled()) widget->Arrange();
    }
    _needsArranging = false;
}

void RectTransform::LayOutBelow() {
    ArrangeChildren();
    for (const Ref<RectTransform>& child : Children()) {
        if (!child->Object().IsActiveSelf()) continue;
        // A child still to be enabled is placed here, so its OnEnable need not do it again.
        child->_isBeingLaidOut = !child->IsActiveAndEnabled();
        child->Place(_rect);
        child->LayOutBelow();
    }
}

void ReadField(const FieldSource& source, Ref<RectTransform>& rect) {
    const Ref<SceneObject> object = source.FindObject();
    rect = object ? &RectTransform::Of(*object) : nullptr;
}

}  // namespace ironwake
