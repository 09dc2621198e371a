#pragma once

#include "engine/canvas/controls/pointer.h"
#include "engine/canvas/widget.h"

namespace ironwake {

// A window onto a larger content, which the player drags, flings or wheels about. The object's own rectangle is the
// viewport: it clips, even while the view is disabled. A list shows a thin bar while there is more to see.
class ScrollView final : public Widget, public IDragHandler, public IScrollHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;

    static void Fields(auto& self, auto&& field) {
        field("content", self._content);
        field("horizontal", self.Horizontal);
        field("vertical", self.Vertical);
        field("barColor", self._barColor);
    }

    RectTransform& Viewport() const { return Frame(); }
    // The first child, unless one has been named.
    Ref<RectTransform> Content();
    void SetContent(Ref<RectTransform> content);

    void StopMovement() { _velocity = Vec2(0); }
    // Scrolls at once, and no further than it must.
    void ScrollIntoView(RectTransform& item);

    void Modify(WidgetState& state) const override;
    bool Catches(Vec2) const override { return true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    Vec2 Axes() const { return {Horizontal, Vertical}; }
    Rect InViewport(RectTransform& rect);
    // Moves the content by as much of this as keeps it in the viewport.
    void MoveContent(Vec2 distance);
    void FollowFinger();
    void Glide(float deltaTime);
    void ShowBar();

    Ref<RectTransform> _content;
    Color _barColor = kWhite.WithAlpha(0.3f);
    Ref<SceneObject> _bar;

    std::optional<int> _finger;
    Vec2 _lastDragPoint{0};
    Vec2 _draggedThisFrame{0};
    // In units a second.
    Vec2 _velocity{0};
};

}  // namespace ironwake
