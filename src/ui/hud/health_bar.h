#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ironwake {

class Image;
class Label;

// A bar of hull with a strip of armour, and a text across it.
class HealthBar final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("hpBar", self._hpBar);
        field("armorBar", self._armorBar);
        field("label", self._label);
    }

    // Both from 0 to 1.
    void SetProgress(float hpAspect, float armorAspect);
    void SetLabel(std::string text);

private:
    Ref<Image> _hpBar;
    Ref<Image> _armorBar;
    Ref<Label> _label;
};

}  // namespace ironwake
