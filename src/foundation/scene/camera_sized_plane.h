#pragma once

#include "engine/scene/component.h"

namespace ironwake {

class Camera;

// Scales a unit plane that faces a camera so that it exactly fills the view.
class CameraSizedPlane final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("camera", self._camera); }

    void SetCamera(Ref<Camera> camera) { _camera = camera; }

private:
    void Start() override;
    void Update() override;

    // The parent's, when left out.
    Ref<Camera> _camera;
};

}  // namespace ironwake
