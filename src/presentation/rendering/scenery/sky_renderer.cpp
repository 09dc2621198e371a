/*
 * Keeps one command buffer on the camera while enabled, and refills it before each render.
 */
#include "presentation/rendering/scenery/sky_renderer.h"

#include "engine/assets/component_type.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"

namespace ironwake {

REGISTER_COMPONENT(SkyRenderer);

void SkyRenderer::OnEnable() {
    _Camera = GetComponent<Camera>();
    _CommandBuffer = std::make_shared<CommandBuffer>(CommandBuffer{.Name = "Skybox"});
    _Camera->CommandBuffers.push_back(_CommandBuffer);
    WhileEnabled(_Camera->OnPreRender, &SkyRenderer::OnPreRender);
}

void SkyRenderer::OnDisable() {
    if (_Camera) std::erase(_Camera->CommandBuffers, _CommandBuffer);
}

void SkyRenderer::OnPreRender() {
    // Assigning replaces the last frame's draw instead of adding to it. The dome follows the
    // camera's position but not its rotation.
    _CommandBuffer->Draws = {{SkyboxMesh, ComposeMatrix(Object().Position(), Quat(), Vec3(1)), SkyboxMaterial}};
}

}  // namespace ironwake
