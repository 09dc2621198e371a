#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ironwake {

class RenderTexture;

// A developer's tool: the E key saves what the main camera sees, without the interface, in the working folder.
// The dev build places one at start-up, and it stays for the whole run.
class ScreenShotMaker final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("renderTexture", self.renderTexture); }

    // The number in the next file's name.
    int index = 0;
    // What the picture is drawn into; its size is the picture's.
    std::shared_ptr<RenderTexture> renderTexture;

private:
    void Wake() override;
    void Update() override;
};

}  // namespace ironwake
