#pragma once

#include "engine/platform/device.h"
#include "foundation/di/container_extensions.h"
#include "foundation/localization/localization_data.h"
#include "support/canvas_test.h"
#include "ui/library/gui.h"

namespace ironwake {

// A test with the screen manager and the English texts, and nothing else of the game.
class GuiTest : public CanvasTest {
protected:
    GuiTest() {
        Global<Device>().SystemLanguage = "en";
        RegisterLocalization(Services());
        RegisterEngineSingleton<Gui>(Services(), {.Persistent = true});
    }

    static Container& Services() { return ContainerHolder::Container(); }
    static Gui& Screens() { return Services().Require<Gui>(); }

    // The object that a touch at the middle of this one would reach.
    static Ref<SceneObject> Covering(Ref<SceneObject> object) {
        return Global<CanvasSystem>().Raycast(RectTransform::Of(*object).ScreenRect().Center());
    }

    void Press(Ref<SceneObject> object) { Tap(RectTransform::Of(*object).ScreenRect().Center()); }
};

}  // namespace ironwake
