/*
 * Paints a ship by giving its renderers altered copies of their materials. It gathers the
 * renderers of the view and of the ship's second child, copies each distinct material once a call,
 * and sets on the copy the camouflage values meant for its shader.
 */
#include "battle/ships/ship_view_render_controller.h"

#include <map>

#include "battle/ships/camouflage.h"
#include "battle/ships/ship_controller.h"
#include "battle/ships/ship_view.h"
#include "engine/render/renderer.h"

namespace ironwake {
namespace {

// A material with some other shader is still copied and renamed, but gets no camouflage values.
std::shared_ptr<Material> Camouflaged(const Material& original, const CamouflageConfig& camouflage) {
    const std::shared_ptr<Material> copy = original.Copy();
    copy->Name += "_Camo";

    const std::string& shader = copy->GetShader()->Name();
    if (shader == ShipViewRenderController::mainShipShader ||
        shader == ShipViewRenderController::reflectionShipShader) {
        copy->SetColor("_Emission", camouflage.EmissionColor);
        copy->SetFloat("_CamoScale", camouflage.CamoScale);
        copy->SetTexture("_CamoTex", camouflage.CamoTexture);
    } else if (shader == ShipViewRenderController::holoArmorShader) {
        copy->SetColor("_TintColor", camouflage.ShieldColor);
    }
    return copy;
}

}  // namespace

void ShipViewRenderController::ApplyCamouflage(const CamouflageConfig& camouflage) const {
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> copies;
    for (const Ref<Renderer>& renderer : GatherRenderers()) {
        if (!renderer->SharedMaterial) continue;
        // The first lookup of a material leaves an empty pointer, which the next line fills: three
        // renderers on one material end up on one copy.
        std::shared_ptr<Material>& copy = copies[renderer->SharedMaterial];
        if (!copy) copy = Camouflaged(*renderer->SharedMaterial, camouflage);
        renderer->SharedMaterial = copy;
    }
}

// Besides the view, the ship's second child may hold fittings to be painted.
std::vector<Ref<Renderer>> ShipViewRenderController::GatherRenderers() const {
    std::vector<Ref<Renderer>> renderers = Owner->Object().GetComponentsInChildren<Renderer>();
    const Ref<ShipController> ship = Owner->Owner;
    // `Child(1)` needs at least two children. A view without a ship yields its own renderers
    // alone.
    if (ship && ship->Object().ChildCount() > 1) {
        const auto fittings = ship->Object().Child(1)->GetComponentsInChildren<Renderer>();
        renderers.insert(renderers.end(), fittings.begin(), fittings.end());
    }
    return renderers;
}

}  // namespace ironwake
