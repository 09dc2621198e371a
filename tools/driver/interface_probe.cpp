/*
 * Finds objects on the canvas by the end of their path, looks for a pixel where a touch would
 * really reach them, and plays gestures as input events. TryTap joins the three steps: FindShown,
 * then FindTapPoint for each match, then TapAt. Gestures go through Post, which gives every event
 * a frame of its own, so the game sees a press before its release.
 */
#include "driver/interface_probe.h"

#include <charconv>

#include "engine/assets/templates.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/event_system.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/input/input.h"

namespace ironwake {

namespace {

constexpr int kDragFrames = 10;
// The finger rests before it lifts, so that a drag is no fling.
constexpr int kRestFrames = 12;

// Parents may be copies too, so the suffix is taken out wherever it stands in the path, not just
// at the end.
std::string PathWithoutSuffixes(const SceneObject& object) {
    std::string path = object.Path();
    for (size_t at; (at = path.find(kCopySuffix)) != std::string::npos;) path.erase(at, kCopySuffix.size());
    return path;
}

// Takes "#2" off the end of a name.
std::optional<size_t> TakeOrdinal(std::string_view& name) {
    // "Row#2" becomes "Row" and 2. The digits must run to the end, so "Row#2a" is left whole and
    // has no ordinal.
    const size_t hash = name.rfind('#');
    size_t ordinal = 0;
    if (hash == std::string_view::npos ||
        std::from_chars(name.begin() + hash + 1, name.end(), ordinal).ptr != name.end()) {
        return std::nullopt;
    }
    name = name.substr(0, hash);
    return ordinal;
}

// An object scrolled out of its list still counts, because FindTapPoint can bring it into view. A
// faded one does not.
bool CanBeSeen(const ShownObject& shown) {
    return shown.IsVisible() || (!shown.IsFadedOut() && shown.Frame->Object().GetComponentInParent<ScrollView>());
}

void ScrollTo(SceneObject& object) {
    // Goes all the way up, since a list may lie within another list; the innermost scrolls first.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (const Ref<ScrollView> view = above->GetComponent<ScrollView>())
            view->ScrollIntoView(RectTransform::Of(object));
    }
}

// The touch must land on the object, on something within it, or on the button that it is a part of.
bool Reaches(Vec2 point, SceneObject& object) {
    const Ref<SceneObject> hit = Global<CanvasSystem>().Raycast(point);
    if (!hit) return false;
    const Ref<SceneObject> clicked = EventSystem::ClickTarget(hit);
    // A caption passes when the button around it takes the click, and a panel passes when a button
    // inside it does. Where nothing would take the click, the object that was hit must itself lie
    // within the one wanted.
    return clicked ? clicked == EventSystem::ClickTarget(object) || clicked->IsWithin(object) : hit->IsWithin(object);
}

void Post(Driver& driver, InputEvent::Any event) {
    Input::Post(std::move(event));
    driver.RunFrame();
}

}  // namespace

std::vector<Ref<SceneObject>> FindShown(std::string_view name) {
    const std::optional<size_t> ordinal = TakeOrdinal(name);
    // The slash makes the match start at a whole name: "Row" becomes "/Row", which "/List/BigRow"
    // does not end in.
    const std::string tail = (name.starts_with('/') ? "" : "/") + std::string(name);
    // A view into `tail`, which must outlive it. Comparing the object's own name first spares most
    // objects the building of a path; only its start is compared, as a copy's name goes on with a
    // suffix.
    const std::string_view ownName = std::string_view(tail).substr(tail.rfind('/') + 1);

    std::vector<Ref<SceneObject>> found;
    for (const ShownObject& shown : Global<CanvasSystem>().Shown()) {
        SceneObject& object = shown.Frame->Object();
        if (object.Name.starts_with(ownName) && PathWithoutSuffixes(object).ends_with(tail) && CanBeSeen(shown)) {
            found.push_back(object);
        }
    }
    if (!ordinal) return found;
    // Ordinals count from 1. One out of range gives an empty list, just as an unknown name does.
    if (*ordinal < 1 || *ordinal > found.size()) return {};
    return {found[*ordinal - 1]};
}

std::string ShownText(const SceneObject& object) {
    std::string text;
    for (const Ref<Label>& label : object.GetComponentsInChildren<Label>()) {
        if (label->IsEnabled() && !label->Text().empty()) text += (text.empty() ? "" : " ") + label->PlainText();
    }
    return text;
}

std::optional<Vec2> FindTapPoint(SceneObject& object) {
    ScrollTo(object);
    // The middle of a backdrop lies under its dialog, so the places nearer the edges get their turn.
    const Rect rect = RectTransform::Of(object).ScreenRect();
    // Nine places, the centre first. On a rectangle 200 pixels wide, x is tried at 100, 4 and 196
    // for each height.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.02f, 0.98f}) {
            if (const Vec2 point = rect.PointAt({x, y}); Reaches(point, object)) return point;
        }
    }
    return std::nullopt;
}

void TapAt(Driver& driver, Vec2 point) {
    Post(driver, InputEvent::Press{point});
    Post(driver, InputEvent::Release{point});
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
    Post(driver, InputEvent::Press{from});
    for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
        // Each of the first ten moves covers a tenth of the way. From the eleventh on the share is
        // above 1, so the rest depends on Lerp holding still at `to`.
        Post(driver, InputEvent::Move{Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
    }
    Post(driver, InputEvent::Release{to});
}

void PressKey(Driver& driver, Key key) {
    Post(driver, InputEvent::KeyDown{key});
}

void PressBack(Driver& driver) {
    PressKey(driver, Key::Escape);
}

bool TryTap(Driver& driver, std::string_view name) {
    for (const Ref<SceneObject>& object : FindShown(name)) {
        if (const std::optional<Vec2> point = FindTapPoint(*object)) {
            TapAt(driver, *point);
            // Stops at the first tap, since the frames it ran may have changed what is on the
            // screen.
            return true;
        }
    }
    return false;
}

}  // namespace ironwake
