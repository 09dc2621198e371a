#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// A developer's tool: the E key saves what the main camera sees, without the interface, in the working folder.
class ScreenShotMaker final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("width", self._width);
        field("height", self._height);
    }

    // The number in the next file's name.
    int index = 0;

private:
    void Start() override;
    void Update() override;

    int _width = 1920;
    int _height = 1080;
};

}  // namespace ironwake
