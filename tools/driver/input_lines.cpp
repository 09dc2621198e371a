/*
 * Turns script words into taps, drags, wheel turns, keys and typing, and checks what the screen
 * shows. Each function takes its names or pixels from the arguments and either calls the interface
 * probe or posts input itself, then lets the driver run frames so that the game takes it in. The
 * two `expect` lines run no frame, so they judge the screen as the line before left it. A failure
 * is a ScriptError. The table at the end is filled during static initialisation, before main.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "driver/interface_probe.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"

namespace ironwake {

namespace {

// The usage text of `until` names this figure too, so change both together.
constexpr double kUsualPatience = 10;

// Takes two words from `index` on: a drag starts at words 0 and 1 and ends at words 2 and 3.
Vec2 PointAt(const ScriptArguments& arguments, size_t index) {
    return Vec2(arguments.Number(index), arguments.Number(index + 1));
}

// What it returns is never empty, so callers may take the front without a check.
std::vector<Ref<SceneObject>> RequireShown(const std::string& name) {
    std::vector<Ref<SceneObject>> found = FindShown(name);
    if (found.empty()) throw ScriptError(name + " is not on the screen");
    return found;
}

void Tap(Driver& driver, const ScriptArguments& arguments) {
    const std::string& name = arguments.Text(0);
    // Comes before the tap, so that a name that is missing altogether fails with its own message
    // and not as a covered one.
    const Ref<SceneObject> first = RequireShown(name).front();
    if (TryTap(driver, name)) return;
    // TryTap has run no frame when it fails, though it may have scrolled, so the centre is worked
    // out only now. Just the first match and its middle are looked at, even if several objects and
    // places were tried.
    const Ref<SceneObject> cover = Global<CanvasSystem>().Raycast(RectTransform::Of(*first).ScreenRect().Center());
    throw ScriptError(fmt::format("a tap on {} would land on {}", name, cover ? cover->Path() : "nothing"));
}

void TapAtPoint(Driver& driver, const ScriptArguments& arguments) {
    TapAt(driver, PointAt(arguments, 0));
}

void DragBetween(Driver& driver, const ScriptArguments& arguments) {
    Drag(driver, PointAt(arguments, 0), PointAt(arguments, 2));
}

void TurnWheel(Driver& driver, const ScriptArguments& arguments) {
    const std::string& way = arguments.Text(2);
    // A wrong word throws before anything is posted, so no stray input is left for a later frame.
    if (way != "up" && way != "down") throw ScriptError("a wheel turns up or down, not " + way);
    // The move goes first, so that the pointer is over the pixel when the wheel turns. Both belong
    // to the same frame.
    Input::Post(InputEvent::Move{PointAt(arguments, 0)});
    Input::Post(InputEvent::Wheel{Vec2(0, way == "up" ? 1 : -1)});
    driver.RunFrame();
}

void Back(Driver& driver, const ScriptArguments&) {
    PressBack(driver);
}

// The keys that the game reads, by the names that scripts give them.
void PressNamedKey(Driver& driver, const ScriptArguments& arguments) {
    // The names stand again in the error below and in the usage text, so a new key has to be added
    // in all three places.
    static constexpr std::pair<std::string_view, Key> kKeys[] = {{"escape", Key::Escape},
                                                                 {"enter", Key::Enter},
                                                                 {"backspace", Key::Backspace},
                                                                 {"keypad-minus", Key::KeypadMinus},
                                                                 {"e", Key::E}};
    const std::string& name = arguments.Text(0);
    const auto found = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (found == std::end(kKeys)) {
        throw ScriptError("there is no key " + name + ": escape, enter, backspace, keypad-minus or e");
    }
    PressKey(driver, found->second);
}

void Type(Driver& driver, const ScriptArguments& arguments) {
    Input::Post(InputEvent::Text{arguments.Text(0)});
    driver.RunFrame();
}

void WaitUntilShown(Driver& driver, const ScriptArguments& arguments) {
    const std::string& name = arguments.Text(0);
    const double seconds = arguments.Number(1, kUsualPatience);
    // The search is made anew for each check, so an object that is created during the wait is
    // found as well.
    if (!driver.RunUntil([&name] { return !FindShown(name).empty(); }, seconds)) {
        throw ScriptError(fmt::format("{} did not appear within {} s", name, seconds));
    }
}

void Expect(Driver&, const ScriptArguments& arguments) {
    const std::string& name = arguments.Text(0);
    const std::string wanted = arguments.Words.size() > 1 ? arguments.Text(1) : "";
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& object : RequireShown(name)) {
        // One match is enough: if three rows share the name, the first that contains the text ends
        // the check. The texts read before it are kept only for the error message.
        if (texts.emplace_back(ShownText(*object)).find(wanted) != std::string::npos) return;
    }
    throw ScriptError(fmt::format("{} says \"{}\", not \"{}\"", name, fmt::join(texts, "\", \""), wanted));
}

void ExpectAbsent(Driver&, const ScriptArguments& arguments) {
    const std::vector<Ref<SceneObject>> found = FindShown(arguments.Text(0));
    if (!found.empty()) throw ScriptError(found.front()->Path() + " is on the screen");
}

// The && chain runs the calls in order from one initialiser; a Register that returned false would
// keep the ones after it from running.
const bool kIsRegistered =
    Driver::Register({"tap NAME", "taps the object whose path ends so; NAME#2 is the second such", Tap}) &&
    Driver::Register({"tap-at X Y", "taps a pixel, counted from the bottom-left corner", TapAtPoint}) &&
    Driver::Register({"drag X Y X Y", "drags from one pixel to another", DragBetween}) &&
    Driver::Register({"wheel X Y up|down", "turns the mouse wheel one notch over a pixel", TurnWheel}) &&
    Driver::Register({"back", "presses the back key", Back}) &&
    Driver::Register({"key NAME", "presses a key: escape, enter, backspace, keypad-minus or e", PressNamedKey}) &&
    Driver::Register({"type TEXT", "types into the field that was tapped last", Type}) &&
    Driver::Register(
        {"until NAME [SECONDS]", "waits for an object to be visible, by default for 10 s", WaitUntilShown}) &&
    Driver::Register(
        {"expect NAME [TEXT]", "checks that an object is visible, and that its texts contain this", Expect}) &&
    Driver::Register({"expect-no NAME", "checks that no such object is visible", ExpectAbsent});

}  // namespace

}  // namespace ironwake
