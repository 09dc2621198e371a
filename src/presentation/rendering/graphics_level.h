#pragma once

#include "foundation/settings/game_settings.h"

namespace ironwake {

// The low level does without reflections, grading, plants, weather and flares.
inline bool IsHighGraphics() {
    return GameSettings::GraphicsLevel() > 0;
}

// Applies the graphics settings now, and again whenever they change while the component lives.
void FollowGraphicsLevel(Component& component, auto apply) {
    component.WhileAlive(GameSettings::OnSettingApplied(), apply);
    apply();
}

}  // namespace ironwake
