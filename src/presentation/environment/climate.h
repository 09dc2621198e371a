#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ironwake {

class Camera;
class Mesh;
class Texture;

// What of an environment travels with the player: its sky and colour grading, which it lends to the battle camera,
// and its weather, which hangs below this object and is kept around that camera.
class Climate final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("sky", self._sky);
        field("grading", self._grading);
    }

private:
    void LateUpdate() override;
    void Dress(Camera& camera);

    std::shared_ptr<Mesh> _sky;
    std::shared_ptr<Texture> _grading;
    Ref<Camera> _dressedCamera;
};

}  // namespace ironwake
