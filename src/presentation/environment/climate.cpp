#include "presentation/environment/climate.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/meshes/mesh.h"
#include "presentation/rendering/post/post_process_controller.h"
#include "presentation/rendering/scenery/sky_renderer.h"

namespace ironwake {

REGISTER_COMPONENT(Climate);

// The camera comes with the player's ship, which may be built before or after an environment is loaded.
void Climate::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    if (camera != _dressedCamera) Dress(*camera);
    Object().SetPosition(Flat(camera->Object().Position()));
}

void Climate::Dress(Camera& camera) {
    _dressedCamera = camera;
    // The mirror beside the camera has a sky too.
    for (const Ref<SkyRenderer>& sky : camera.Object().Root()->GetComponentsInChildren<SkyRenderer>()) {
        sky->SkyboxMesh = _sky;
    }
    const auto postProcess = camera.GetComponent<PostProcessController>();
    if (postProcess && postProcess->ColorCorrection) postProcess->ColorCorrection->LUT = _grading;
}

}  // namespace ironwake
