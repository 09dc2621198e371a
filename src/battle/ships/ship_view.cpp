/*
 * Assembles a ship's visible model from instantiated parts, sorts its renderers into levels of
 * detail and paints them. A build runs in a fixed order: the parts come first, the reflection is
 * cloned from the distant model, and only then are the renderers gathered, since the levels are
 * filled from that list. Paint goes on last, when everything it must cover exists. A second
 * component hides a ship by switching its renderers off.
 */
#include "battle/ships/ship_view.h"

#include "battle/ships/camouflage.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/render/meshes/lod_group.h"
#include "foundation/core/text/text_cleaning.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ship_module.h"

namespace ironwake {
namespace {

// The index here also serves as the index into `SpecificLODMarkers`, so there may be no more
// heights than markers: `at` would throw.
constexpr std::array kLodScreenHeights{0.45f, 0.1f, 0.0f};
constexpr char kReflectionName[] = "ReflectionView";

}  // namespace

REGISTER_COMPONENT(ShipView);
REGISTER_COMPONENT(ShipVFXController);

void ShipView::BuildShip() {
    RenderController = {this};
    Owner = Object().GetComponentInParent<ShipController>();

    const std::string& modelId = Owner->Model.ModelId;
    const int rarity = Rarity();
    ReplacePart(Chassis, ShipConstructor::GetNewChassis(modelId, rarity));
    ReplacePart(Deck, ShipConstructor::GetNewDeck(modelId, rarity));
    ReplacePart(Structure, ShipConstructor::GetNewStructure(modelId, rarity));
    ReplacePart(Lod, ShipConstructor::GetNewLod(modelId));
    BuildReflection();

    ViewRenderers = Object().GetComponentsInChildren<Renderer>();
    RebuildLods();
    ApplyCamouflage();
}

// The highest rarity among the items in the armour slots, passing over empty ones: items of 1 and
// 3 give 3. A ship that is not the local player's gets 0.
int ShipView::Rarity() const {
    if (!Owner->IsLocalPlayer) return 0;
    int rarity = 0;
    for (const ShipSlot& slot : _shipModule->GetSlots(ItemCategory::armor)) {
        if (const InventoryItem* item = _inventoryModule->GetItemInSlot(slot)) rarity = std::max(rarity, item->Rarity);
    }
    return rarity;
}

void ShipView::ReplacePart(Ref<SceneObject>& part, Ref<SceneObject> original) {
    // Destroyed at once, so that the old part's renderers are not gathered again later in the same
    // build.
    if (part) part->DestroyImmediate();
    part = Instantiate(original, Object());
    part->Name = RemoveClonePostfix(part->Name);
}

void ShipView::BuildReflection() {
    ReplacePart(Reflection, Lod);
    Reflection->Name = kReflectionName;

    Renderer& renderer = *Reflection->GetComponentInChildren<Renderer>();
    // The clone shares its material with the distant model; without a copy of its own, the shader
    // set below would show on both.
    renderer.SharedMaterial = renderer.SharedMaterial->Copy();
    renderer.SharedMaterial->Name += "_reflection";
    renderer.SharedMaterial->SetShader(Shader::Find(ShipViewRenderController::reflectionShipShader));
    renderer.Object().Layer = LayerNamed("ReflectionBuffer");

    // Under the distant model's name it would show only from afar.
    renderer.Object().Name = kReflectionName;
}

bool ShipView::BelongsToLod(std::string_view rendererName, size_t level) {
    // The marker must end the name: "LOD1_Hull" belongs to no level.
    if (rendererName.find("LOD") != std::string_view::npos) return rendererName.ends_with(SpecificLODMarkers.at(level));
    const bool isDetail = rendererName.ends_with("_d") || rendererName.ends_with("_detail");
    return level == 0 || (level == 1 && !isDetail);
}

void ShipView::RebuildLods() {
    std::vector<LodLevel> levels;
    for (size_t i = 0; i < kLodScreenHeights.size(); ++i) {
        LodLevel& level = levels.emplace_back(LodLevel{.ScreenHeight = kLodScreenHeights[i]});
        for (const Ref<Renderer>& renderer : ViewRenderers) {
            if (BelongsToLod(renderer->Object().Name, i)) level.Renderers.push_back(renderer);
        }
    }
    GetComponent<LodGroup>()->SetLevels(std::move(levels));
}

void ShipView::ApplyCamouflage() {
    const ShipModel& model = Owner->Model;
    const auto camouflage = model.EquippedCamouflage.empty()
                                ? CamouflageUtility::GetDefaultShipCamouflage(model.ModelId)
                                : Caches::CustomCamouflages().Get(model.EquippedCamouflage);
    RenderController.ApplyCamouflage(*camouflage);
}

void ShipVFXController::Wake() {
    Owner = Object().GetComponentInParent<ShipController>();
}

void ShipVFXController::DisableRenderers() {
    // The search result is kept for later calls, so the check below passes over renderers
    // destroyed since then.
    if (_renderers.empty()) _renderers = Object().GetComponentsInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(false);
    }
}

}  // namespace ironwake
