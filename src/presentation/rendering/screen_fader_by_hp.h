#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace ironwake {

class Graphic;

// Reddens the screen as the player's ship comes close to sinking.
class ScreenFaderByHp final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("fadeByHp", self._fadeByHp); }

private:
    void Wake() override;
    void Update() override;

    // From the share of health that is left to the opacity of the image on this object.
    Curve _fadeByHp;
    Ref<Graphic> _fader;
};

}  // namespace ironwake
