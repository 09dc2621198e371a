/*
 * Lights and atmospheres add themselves to the render scene when enabled and leave it when
 * disabled. `PublishLighting` reads the last of each list into the shader globals, so disabling
 * the last one hands over to the one enabled before it.
 */
#include "engine/render/lighting.h"

#include "engine/assets/component_type.h"
#include "engine/render/materials/shader.h"
#include "engine/render/render_scene.h"

namespace ironwake {

REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Atmosphere);

void Light::OnEnable() {
    Global<RenderScene>().Lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Global<RenderScene>().Lights, this);
}

void Atmosphere::OnEnable() {
    Global<RenderScene>().Atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Global<RenderScene>().Atmospheres, this);
}

void PublishLighting() {
    const RenderScene& scene = Global<RenderScene>();
    PropertyBlock& globals = Shader::Globals();

    const Light* sun = scene.Lights.empty() ? nullptr : scene.Lights.back();
    // Negated to point towards the sun; without one it points up, with a black color.
    globals.SetVector("_SunDirection", Vec4(sun ? -sun->Object().Forward() : kUp, 0));
    globals.SetColor("_SunColor", sun ? sun->Tint * sun->Intensity : kBlack);

    const Air air = scene.Atmospheres.empty() ? Air() : *scene.Atmospheres.back();
    globals.SetColor("_SkyColor", air.SkyColor);
    globals.SetColor("_GroundColor", air.GroundColor);
    globals.SetColor("_FogColor", air.FogColor);
    // A distance of 350 gives about 0.00286; zero or less turns haze off.
    globals.SetFloat("_FogDensity", air.FogDistance > 0 ? 1 / air.FogDistance : 0);
}

}  // namespace ironwake
