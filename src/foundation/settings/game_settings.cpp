/*
 * Loads three switches from the preferences on waking and writes later changes back. The graphics
 * level is held globally, so the static methods can serve it without an instance. Changing the
 * graphics switch only stores the level; ApplySettings brings it to the render quality and then
 * raises the event.
 */
#include "foundation/settings/game_settings.h"

#include "engine/assets/component_type.h"
#include "engine/platform/application.h"
#include "engine/render/render_scene.h"

namespace ironwake {
namespace {

// Under a changed key the player's stored choice would no longer be found, and the switch would be
// on again.
constexpr std::string_view kGraphicsKey = "GraphicsLevel";
constexpr std::string_view kMusicKey = "MusicEnable";
constexpr std::string_view kSoundsKey = "SoundsEnable";

struct GraphicsChoice {
    int Level = 2;
    Event<> OnApplied;
};

bool IsSwitchedOn(std::string_view key) {
    return Prefs().GetInt(key, 1) > 0;
}

void ApplyLodSettings() {
    // Level 1 gives 0 with automatic smoothing, and level 0 gives 1 with none. Level 2, before the
    // settings are read, gives 1 with automatic smoothing.
    Global<RenderQuality>().MaximumLodLevel = GameSettings::GraphicsLevel() == 1 ? 0 : 1;
    Global<RenderQuality>().Smoothing =
        GameSettings::GraphicsLevel() > 0 ? EdgeSmoothing::Automatic : EdgeSmoothing::Off;
}

}  // namespace

REGISTER_COMPONENT(GameSettings);

int GameSettings::GraphicsLevel() {
    return Global<GraphicsChoice>().Level;
}

Event<>& GameSettings::OnSettingApplied() {
    return Global<GraphicsChoice>().OnApplied;
}

void GameSettings::ApplySettings() {
    ApplyLodSettings();
    OnSettingApplied().Raise();
}

void GameSettings::Wake() {
    // The values are loaded before the subscriptions below are made, so loading does not write
    // them back.
    MaxGraphics.SetVal(IsSwitchedOn(kGraphicsKey));
    MusicEnable.SetVal(IsSwitchedOn(kMusicKey));
    SoundsEnable.SetVal(IsSwitchedOn(kSoundsKey));
    Global<GraphicsChoice>().Level = MaxGraphics.Val() ? 1 : 0;
    ApplyLodSettings();

    WhileAlive(MaxGraphics.OnValueChanged, &GameSettings::OnGraphicsChanged);
    WhileAlive(MusicEnable.OnValueChanged, [](bool isOn) { Prefs().SetInt(kMusicKey, isOn); });
    WhileAlive(SoundsEnable.OnValueChanged, [](bool isOn) { Prefs().SetInt(kSoundsKey, isOn); });
    WhileAlive(OnSettingApplied(), &GameSettings::StoreGraphicsLevel);
}

void GameSettings::OnGraphicsChanged(bool isHigh) {
    Global<GraphicsChoice>().Level = isHigh ? 1 : 0;
    StoreGraphicsLevel();
}

void GameSettings::StoreGraphicsLevel() {
    Prefs().SetInt(kGraphicsKey, GraphicsLevel());
}

}  // namespace ironwake
