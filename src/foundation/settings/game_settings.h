#pragma once

#include "engine/scene/component.h"
#include "foundation/core/collections/react_value.h"

namespace ironwake {

// The player's three switches. They belong to the device, so they are kept in the preferences and are no part
// of the saved game.
class GameSettings final : public Component {
public:
    // After changing this one, call `ApplySettings`.
    ReactValue<bool> MaxGraphics{true};
    ReactValue<bool> MusicEnable{true};
    ReactValue<bool> SoundsEnable{true};

    // What renderers go by: 1 is high and 0 low; 2 until the settings have been read.
    static int GraphicsLevel();

    // Limits the level of detail to suit the graphics level, then tells the renderers.
    static void ApplySettings();
    static Event<>& OnSettingApplied();

private:
    void Wake() override;
    void OnGraphicsChanged(bool isHigh);
    void StoreGraphicsLevel();
};

}  // namespace ironwake
