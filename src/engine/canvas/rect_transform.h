#pragma once

#include <optional>
#include <span>

#include "engine/canvas/alignment.h"
#include "engine/canvas/edges.h"
#include "engine/canvas/placement.h"
#include "engine/scene/component.h"

namespace ironwake {

class Widget;

// The axes along which a rectangle takes the size of its content.
enum class Fit { None, Width, Height, Both };

// The rectangle of an interface object, in canvas units with y up. It takes its parent's rectangle, less its margins,
// and either fills that or, along an axis for which it has a size, sits at its anchor within it. Every object on a
// canvas has one: where a template gives none, one that fills the parent is added.
//
// The object's position is the rectangle's pivot. Moving the object moves the rectangle, and on a canvas world
// coordinates are screen pixels.
class RectTransform final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("anchor", self._anchor);
        field("size", self._size);
        field("margins", self._margins);
        field("offset", self._offset);
        field("pivot", self._pivot);
        field("area", self._area);
        field("fit", self._fit);
        field("minSize", self._minSize);
        field("maxSize", self._maxSize);
        field("flex", self._flex);
        field("ignoreLayout", self._ignoresLayout);
        // Listed so that a copy knows that its position was computed, not chosen.
        field("placedAt", self._placedAt);
    }

    // The object's own, added when missing.
    static RectTransform& Of(SceneObject& object);

    // Relative to the pivot. Reading it brings every layout above it up to date.
    const Rect& LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSizeAlong(0, width); }
    void SetHeight(float height) { SetSizeAlong(1, height); }

    // From the anchor to the pivot: the template's "offset".
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchor(Alignment anchor);

    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint) { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    // Places everything below at once, rather than before the frame is drawn.
    void RebuildLayout();

    // For layouts and canvases.

    // What the rectangle would like, margins included: its own size, or else that of its content.
    float PreferredWidth();
    float PreferredHeight(float width);
    bool HasSize(int axis) const { return _size[axis] > 0 || Fits(axis); }
    float Flex() const { return _flex; }
    bool TakesPartInLayout() const { return Object().IsActiveSelf() && !_ignoresLayout; }

    // Gives the rectangle this part of its parent, whatever its anchor and size.
    void AssignSlot(const std::optional<Rect>& slot) { _slot = slot; }
    void MarkLayoutDirty();
    void MarkWidgetsChanged();

    // As last placed, for walks that must change nothing.
    const Rect& PlacedRect() const { return _rect; }
    std::span<const Ref<RectTransform>> Children();
    std::span<const Ref<Widget>> Widgets();

private:
    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(); }
    void OnParentChanged() override { Refresh(); }
    void OnChildrenChanged() override;

    bool Fits(int axis) const { return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height); }
    void SetSizeAlong(int axis, float size);
    float Limited(int axis, float size) const;
    float MeasureContent(int axis, float width);

    RectTransform* Parent();
    void Refresh();
    void Place(const Rect& parentRect);
    void ArrangeChildren();
    void LayOutBelow();

    Alignment _anchor;
    Vec2 _size{0};
    Edges _margins;
    Vec2 _offset{0};
    std::optional<Alignment> _pivot;
    Rect _area{Vec2(0), Vec2(1)};
    Fit _fit = Fit::None;
    Vec2 _minSize{0};
    Vec2 _maxSize{0};
    float _flex = 0;
    bool _ignoresLayout = false;
    Vec2 _placedAt{0};

    Rect _rect;
    std::optional<Rect> _slot;
    bool _needsArranging = true;
    // Another rectangle sees to this one, which so need not lay itself out when it is enabled.
    bool _isBeingLaidOut = false;
    std::optional<float> _contentWidth;
    // The width that it was measured for, and the height.
    std::optional<Vec2> _contentHeight;

    Ref<SceneObject> _parentObject;
    Ref<RectTransform> _parent;
    std::vector<Ref<RectTransform>> _children;
    std::vector<Ref<Widget>> _widgets;
    bool _areChildrenKnown = false;
    bool _areWidgetsKnown = false;
};

// Any interface object may be named, also one whose template leaves its rectangle out.
void ReadField(const FieldSource& source, Ref<RectTransform>& rect);

}  // namespace ironwake
