#pragma once

#include "engine/assets/templates.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace ironwake {

// A test on a canvas whose units are the pixels of a 1920 x 1080 screen.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Global<Window>().InitialSize = {1920, 1080}; }

    // Puts up a canvas with these children, written as in a template.
    void Show(std::string_view children) {
        const std::string path = "Screen" + std::to_string(++_screensShown);
        Assets.Write(path + ".json", R"({"Canvas": {}, "children": {)" + std::string(children) + "}}");
        Root = Instantiate(RequireTemplate(path));
        RunFrames(1);
    }

    template <class T>
    T& Get(std::string_view name) {
        return *Root->FindDescendant(name)->GetComponent<T>();
    }

    // Left, bottom, width and height on the screen, to the nearest pixel.
    std::array<int, 4> Box(std::string_view name) {
        const Rect rect = Get<RectTransform>(name).ScreenRect();
        return {RoundToInt(rect.Min.x), RoundToInt(rect.Min.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
    }

    void Send(InputEvent::Any event) {
        Input::Post(std::move(event));
        RunFrames(1);
    }

    void Tap(Vec2 point) {
        Send(InputEvent::Press{point});
        Send(InputEvent::Release{point});
    }

    Ref<SceneObject> Root;

private:
    int _screensShown = 0;
};

}  // namespace ironwake
