/*
 * Small helpers for scenery: plants kept as particles, things turned to the camera, and baked
 * light copied between levels of detail.
 */
#include "presentation/rendering/scenery/scenery_details.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"

namespace ironwake {

REGISTER_COMPONENT(VegetationRenderer);
REGISTER_COMPONENT(WeatherEffectController);
REGISTER_COMPONENT(LookOnCamera);
REGISTER_COMPONENT(CopyLightmapIronwake);

void VegetationRenderer::Start() {
    _ParticleSystem = GetComponent<ParticleSystem>();
    FollowGraphicsLevel(*this, [this] {
        // At the low level nothing is emitted; the plants come when the level first rises, and
        // from then on are only hidden or shown.
        Populate();
        _ParticleSystem->IsDrawn = VegetationEnabled();
    });
}

void VegetationRenderer::Populate() {
    if (!VegetationEnabled() || _PSPopulated) return;

    _PSPopulated = true;
    for (const SceneObject* place : Object().ChildrenView()) {
        for (Particle& plant : _ParticleSystem->Emit(1)) {
            plant.Position = place->Position();
            // Without an endless lifetime the plants would vanish, as they are emitted just once.
            plant.StartLifetime = plant.RemainingLifetime = kInfinity;
        }
    }
}

void LookOnCamera::Wake() {
    if (!AutoInitCamera) return;

    // This replaces a camera set beforehand, and turns on a component that was set inactive.
    Camera = Camera::Main();
    Active = true;
}

void LookOnCamera::Update() {
    if (!Active) return;

    if (!Camera) Camera = Camera::Main();
    // The target is derived from the camera's direction, not its place, so all such things stand
    // parallel wherever they are.
    if (Camera) Object().LookAt(Object().Position() - Camera->Object().Forward(), Camera->Object().Up());
}

void CopyLightmapIronwake::Rebake() {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<MeshRenderer> source = parent ? parent->Child(0)->GetComponent<MeshRenderer>() : nullptr;
    const Ref<MeshRenderer> own = GetComponent<MeshRenderer>();
    if (!source || !source->SharedMaterial || !own) return;

    own->OwnMaterial()->SetTexture("_Lightmap", source->SharedMaterial->GetTexture("_Lightmap"));
    own->OwnMaterial()->SetVector("_LightmapScaleOffset", source->SharedMaterial->GetVector("_LightmapScaleOffset"));
}

}  // namespace ironwake
