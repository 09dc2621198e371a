#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Takes a destroyed enemy's view off its ship, which is gone by the end of the frame, and lets it sink.
class ShipDeathAnimation final : public Component {
public:
    void Play();

private:
    Routine Animate(float startScale);
};

}  // namespace ironwake
