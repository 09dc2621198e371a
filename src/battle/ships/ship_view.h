#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/ships/ship_view_render_controller.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class InventoryModule;
class ShipController;
class ShipModule;

// What is seen of a ship: a chassis, a deck and a structure, which on the player's ship grow finer with the rarity
// of its armour, and a plain model for the distance and for its image in the water.
class ShipView final : public Component {
public:
    static constexpr std::array<std::string_view, 3> SpecificLODMarkers{"LOD0", "LOD1", "LOD2"};

    static void Fields(auto& self, auto&& field) {
        field("primarySlots", self.PrimarySlotsTf);
        field("heavySlots", self.HeavySlotsTf);
        field("primaryAutoSlots", self.PrimaryAutoSlotsTf);
        field("heavyAutoSlots", self.HeavyAutoSlotsTf);
    }

    Ref<SceneObject> Chassis;
    Ref<SceneObject> Deck;
    Ref<SceneObject> Structure;
    Ref<SceneObject> Lod;
    Ref<SceneObject> Reflection;

    // Where light, heavy, rocket and torpedo weapons are mounted.
    std::vector<Ref<SceneObject>> PrimarySlotsTf;
    std::vector<Ref<SceneObject>> HeavySlotsTf;
    std::vector<Ref<SceneObject>> PrimaryAutoSlotsTf;
    std::vector<Ref<SceneObject>> HeavyAutoSlotsTf;

    Ref<ShipController> Owner;
    std::vector<Ref<Renderer>> ViewRenderers;
    ShipViewRenderController RenderController;

    // Assembles and paints the ship, in place of what was there.
    void BuildShip();

    // "Hull_LOD1" shows at that level alone, "Rail_d" and "Rail_detail" only up close, and all else but from afar.
    static bool BelongsToLod(std::string_view rendererName, size_t level);

private:
    int Rarity() const;
    void ReplacePart(Ref<SceneObject>& part, Ref<SceneObject> original);
    void BuildReflection();
    void RebuildLods();
    void ApplyCamouflage();

    Injected<ShipModule> _shipModule;
    Injected<InventoryModule> _inventoryModule;
};

// Lets an effect's animation hide a ship.
class ShipVFXController final : public Component {
public:
    static void Actions(auto&& action) { action("DisableRenderers", &ShipVFXController::DisableRenderers); }

    Ref<ShipController> Owner;

    void DisableRenderers();

private:
    void Wake() override;

    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace ironwake
