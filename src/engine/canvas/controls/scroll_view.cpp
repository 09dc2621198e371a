/*
 * Moves a content about inside a viewport by drag, fling and wheel. Every such move goes through
 * MoveContent, which keeps the content within its limits. Drag events move it at once and add up
 * the distance; LateUpdate turns that sum into a speed while a finger holds on, and afterwards
 * lets the speed carry the content and fade.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(ScrollView);

namespace {

// The rate at which a fling slows down: it travels its speed divided by this.
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 8;
// How quickly the speed of a fling follows that of the finger.
constexpr float kFingerFollowing = 15;
constexpr float kUnitsPerNotch = 140;

constexpr std::string_view kBarName = "ScrollBar";
constexpr float kBarThickness = 6;
constexpr float kShortestBar = 48;

Ref<SceneObject> MakeBar(SceneObject& viewport, Color color) {
    // The copy of a live view has one already.
    if (const Ref<SceneObject> existing = viewport.Find(kBarName)) return existing;

    const Ref<SceneObject> bar = SceneObject::Create(std::string(kBarName), viewport);
    const Ref<Image> image = bar->AddComponent<Image>();
    image->SetColor(color);
    image->RaycastTarget = false;
    image->Frame().SetAnchor({Vec2(0)});
    return bar;
}

}  // namespace

Ref<RectTransform> ScrollView::Content() {
    // The bar is a child as well, and must not be taken for the content when it comes first.
    if (!_content && Object().ChildCount() > 0 && Object().Child(0) != _bar) _content = Frame().Children().front();
    return _content;
}

void ScrollView::SetContent(Ref<RectTransform> content) {
    _content = content;
    StopMovement();
}

void ScrollView::ScrollIntoView(RectTransform& item) {
    const Rect view = Frame().LocalRect();
    const Rect bounds = InViewport(item);
    StopMovement();
    // In a view from 0 to 400, an item from 350 to 450 gives 0 + (400 - 450), a move of -50.
    MoveContent(glm::max(view.Min - bounds.Min, Vec2(0)) + glm::min(view.Max - bounds.Max, Vec2(0)));
}

void ScrollView::Modify(WidgetState& state) const {
    ClipTo(*this, state);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _finger = event.FingerId;
    // The drag starts some way after the press. Measured from the point before this frame's
    // movement, the first OnDrag does not make the content jump by that whole way.
    _lastDragPoint = Frame().ScreenToLocal(event.Position - event.Delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.FingerId) return;
    const Vec2 point = Frame().ScreenToLocal(event.Position);
    const Vec2 distance = point - std::exchange(_lastDragPoint, point);
    _draggedThisFrame += distance;
    MoveContent(distance);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.FingerId) return;
    _finger.reset();
    // The last frame counts too: when it was a long one, the finger may have rested in it.
    FollowFinger();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const Vec2 notches = event.ScrollDelta;
    // A view that scrolls only sideways obeys an ordinary wheel too: notches of (0, 1) ask for
    // (140, -140), and MoveContent ignores the y.
    MoveContent(Vec2(Vertical ? -notches.x : notches.y - notches.x, -notches.y) * kUnitsPerNotch);
    StopMovement();
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    // No OnEndDrag reaches a disabled view, which would otherwise seem held once it is enabled
    // again.
    _finger.reset();
    StopMovement();
}

// In unscaled time, since the game stands still under most screens.
void ScrollView::LateUpdate() {
    if (!Content()) return;
    if (_finger) {
        FollowFinger();
    } else {
        Glide(Time::UnscaledDelta());
    }
    if (Horizontal != Vertical && _barColor.A > 0) ShowBar();
}

void ScrollView::FollowFinger() {
    const float deltaTime = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    // At 60 frames a second the speed closes 15 / 60, a quarter, of its gap to the finger's in
    // each frame. A resting finger adds no distance, so the speed dies away and letting go then
    // flings nothing.
    if (deltaTime > 0) _velocity = Lerp(_velocity, dragged / deltaTime, kFingerFollowing * deltaTime);
}

// At rest this still brings back a content that has shrunk or been moved too far.
void ScrollView::Glide(float deltaTime) {
    const bool isCaught = Input::IsMousePressedThisFrame() && Frame().ContainsScreenPoint(Input::MousePosition());
    _velocity *= std::exp(-kFriction * deltaTime);
    if (isCaught || Length(_velocity) < kRestingSpeed) StopMovement();
    MoveContent(_velocity * deltaTime);
}

Rect ScrollView::InViewport(RectTransform& rect) {
    const Rect onScreen = rect.ScreenRect();
    return {Frame().ScreenToLocal(onScreen.Min), Frame().ScreenToLocal(onScreen.Max)};
}

void ScrollView::MoveContent(Vec2 distance) {
    constexpr float kRoundingError = 0.01f;
    if (!Content() || Object().Scale().x * Object().Scale().y == 0) return;

    const Rect view = Frame().LocalRect();
    const Rect bounds = InViewport(*_content);
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        // For a view from 0 to 400 and a content from -200 to 800, the step may lie between -400
        // and 200: a distance of 300 is cut to 200, where the edges meet. A content from 100 to
        // 300 gives 100 and -100, and limits that cross like this mean that it fits.
        const float least = view.Max[axis] - bounds.Max[axis];
        const float most = view.Min[axis] - bounds.Min[axis];
        // A content that fits stays at its anchor.
        const float step = least >= most ? -position[axis] : Clamp(distance[axis], least, most);
        if (std::abs(step) > kRoundingError) position[axis] += step;
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::ShowBar() {
    const int axis = Horizontal ? 0 : 1;
    const Rect view = Frame().LocalRect();
    const Rect bounds = InViewport(*_content);
    const float length = view.Size()[axis];
    const float hidden = bounds.Size()[axis] - length;
    // A viewport no longer than the shortest bar would leave it no room to travel.
    const bool isNeeded = hidden > 1 && length > kShortestBar;
    if (isNeeded && !_bar) _bar = MakeBar(Object(), _barColor);
    if (_bar) _bar->SetActive(isNeeded);
    if (!isNeeded) return;

    Vec2 size(kBarThickness);
    size[axis] = std::max(length * length / bounds.Size()[axis], kShortestBar);
    Vec2 position(view.Width() - kBarThickness, 0);
    // With a view of 400 and a content of 1000, the bar is 160 long and has 240 to travel. When
    // 200 of the 600 hidden units lie before the view's lower edge, it stands a third of the way
    // along, at 80.
    position[axis] = (length - size[axis]) * Clamp01((view.Min[axis] - bounds.Min[axis]) / hidden);
    RectTransform& bar = RectTransform::Of(*_bar);
    bar.SetSize(size);
    bar.SetAnchoredPosition(position);
}

}  // namespace ironwake
