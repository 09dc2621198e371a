/*
 * Defines the fixed kinds of screen, and the steps that create a screen and find its component. A
 * screen begins as a template copied under a canvas; a `ScreenClass` then picks its component out
 * of the object, and a `BackKeyGuard` on the same object tells whether the back key is held off.
 * The kinds are single objects compared by address, so code passes pointers or references to them.
 */
#include "ui/library/gui_screen.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"

namespace ironwake {

REGISTER_COMPONENT(BackKeyGuard);

// Order, name, AllowDuplicates, Stackable.
const GuiScreenType GuiScreenType::Background{1 * Step, "Background", true, false};
// The constructor is constexpr and its arguments are constants, so the kinds are ready before any
// dynamic initialiser runs.
const GuiScreenType GuiScreenType::Screen{2 * Step, "Screen", false, true};
const GuiScreenType GuiScreenType::InBattleScreen{3 * Step, "InBattleScreen", true, false};
const GuiScreenType GuiScreenType::Permanent{4 * Step, "Permanent", true, false};
const GuiScreenType GuiScreenType::Overlay{5 * Step, "Overlay", false, false};
const GuiScreenType GuiScreenType::Loading{6 * Step, "Loading", false, false};
const GuiScreenType GuiScreenType::Dialog{7 * Step, "Dialog", true, false};
const GuiScreenType GuiScreenType::Achievement{8 * Step, "Achievement", true, false};
const GuiScreenType GuiScreenType::ConnectionStatusOverlay{9 * Step, "ConnectionStatusOverlay", true, false};
const GuiScreenType GuiScreenType::ServerMessageOverlay{10 * Step, "ServerMessageOverlay", true, false};
const GuiScreenType GuiScreenType::Tooltip{11 * Step, "Tooltip", false, false};

// Null ranks below every kind. Dialog (700) against Loading (600) gives 1, and the other way round
// -1.
int GuiScreenType::CompareTo(const GuiScreenType* other) const {
    if (other == this) return 0;
    return !other || Order > other->Order ? 1 : -1;
}

bool ScreenClass::IsClassOf(const Component& component) const {
    return TypeName(typeid(component)) == _name;
}

Ref<Component> ScreenClass::FindOn(Ref<SceneObject> object) const {
    if (!object) return {};
    for (const auto& component : object->Components()) {
        // `_includes` is set only by `Of<T>`, and accepts classes derived from T. A class given by
        // name alone has to match exactly.
        if (_includes ? _includes(*component) : IsClassOf(*component)) return *component;
    }
    return {};
}

void BackKeyGuard::Set(SceneObject& screen, bool isGuarded) {
    Ref<BackKeyGuard> guard = screen.GetComponent<BackKeyGuard>();
    // The guard is added once and from then on only switched, so repeated calls never stack up
    // guards.
    if (!guard) guard = screen.AddComponent<BackKeyGuard>();
    guard->SetEnabled(isGuarded);
}

bool BackKeyGuard::Guards(const SceneObject& screen) {
    const Ref<BackKeyGuard> guard = screen.GetComponent<BackKeyGuard>();
    return guard && guard->IsEnabled();
}

Ref<SceneObject> InstantiateScreen(const std::string& name, SceneObject& canvas) {
    const Ref<SceneObject> original = LoadTemplate("Screens/" + name);
    if (!original) {
        Log::Error("Cannot find screen {}", name);
        return {};
    }
    const Ref<SceneObject> screen = Instantiate(original, Ref(canvas));
    screen->Name = name;
    return screen;
}

}  // namespace ironwake
