#pragma once

#include <string>

#include "engine/math/curve.h"
#include "presentation/environment/environment_scene_manager.h"

namespace ironwake {

class CanvasGroup;
class Label;

// The curtain that names the sea area being entered, while the scenery changes behind it. An area's name is that of
// its scene, which is also a text key.
class NewLocationFader final : public Component, public INewLocationFader {
public:
    static void Fields(auto& self, auto&& field) {
        field("faderGroup", self._faderGroup);
        field("location", self._location);
        field("alphaCurve", self._alphaCurve);
        field("animationTime", self._animationTime);
    }

    void FadeNow(const std::string& locationName) override;
    void Show(const std::string& locationName) override;

    void ActivateFader();
    void DeactivateFader();
    void ResetLocationText();

private:
    Routine Animate();

    Ref<CanvasGroup> _faderGroup;
    Ref<Label> _location;
    // Over the seconds since the start.
    Curve _alphaCurve;
    float _animationTime = 0;
};

}  // namespace ironwake
