/*
 * Builds template paths from ship and part ids, and mounts or removes weapons. A part's id comes
 * from its definition row or a fallback name, and is then looked for in the template folder and
 * after that in the model folder. What these lookups hand out still has to be instantiated by the
 * caller. Equipping, by contrast, places an instance in the slot and registers its controller with
 * the ship, and removal takes back both.
 */
#include "battle/ships/ship_constructor.h"

#include <fmt/core.h>

#include "base/log.h"
#include "battle/ships/ship_controller.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/assets/templates.h"
#include "foundation/core/di/injected.h"
#include "foundation/resources/caches.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {
namespace {

constexpr char kTemplateFolder[] = "Prefabs/Ships/";
constexpr char kModelFolder[] = "Models/Ships/";

Ref<SceneObject> LoadPart(const std::string& path) {
    const Ref<SceneObject> part = LoadTemplate(kTemplateFolder + path);
    return part ? part : RequireTemplate(kModelFolder + path);
}

Ref<SceneObject> GetNewPart(const std::string& shipModelID, std::string_view partType, int rarity) {
    const ShipPartsDef* row = Injected<Definitions>()->ShipPartsDefs.FindIf([&](const ShipPartsDef& part) {
        return part.ShipId == shipModelID && part.PartType == partType && part.Rarity == rarity;
    });
    // Without a row the name ends in 0 whatever rarity was asked for: ship "brig" and type "deck"
    // give "brig_deck_0", looked up at "brig/deck/brig_deck_0".
    const std::string partId = row ? row->PartId : fmt::format("{}_{}_0", shipModelID, partType);
    return LoadPart(fmt::format("{}/{}/{}", shipModelID, partType, partId));
}

}  // namespace

Ref<ShipController> ShipConstructor::Construct(const std::string& shipModelID) {
    if (shipModelID.empty()) {
        Log::Error("Cant construct ship because shipData is null!");
        return nullptr;
    }
    return RequireTemplate(kTemplateFolder + shipModelID + "/" + shipModelID)->GetComponent<ShipController>();
}

Ref<SceneObject> ShipConstructor::GetNewChassis(const std::string& shipModelID, int rarity) {
    return GetNewPart(shipModelID, "chassis", rarity);
}

Ref<SceneObject> ShipConstructor::GetNewDeck(const std::string& shipModelID, int rarity) {
    return GetNewPart(shipModelID, "deck", rarity);
}

Ref<SceneObject> ShipConstructor::GetNewStructure(const std::string& shipModelID, int rarity) {
    return GetNewPart(shipModelID, "structure", rarity);
}

Ref<SceneObject> ShipConstructor::GetNewLod(const std::string& shipModelID) {
    return LoadPart(shipModelID + "/" + shipModelID + "_LOD2");
}

Ref<Weapon> ShipConstructor::EquipWeaponOnWeaponSlot(ShipController& shipController,
                                                     const WeaponStatsIronwake& weaponDef, SceneObject& weaponSlot,
                                                     double damage, double critChance) {
    // The type is checked before it serves as a cache key, so a bad row leaves the slot and the
    // ship untouched.
    if (!ParseEnum<WeaponType>(weaponDef.Type)) {
        Log::Error("Error while parsing weaponDef");
        return nullptr;
    }
    const Ref<SceneObject> object = Instantiate(Caches::Weapons().Get(weaponDef.Type), weaponSlot);
    // Drops any offset the template carries, so the weapon takes the slot's own position and
    // facing.
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(Quat());

    const Ref<Weapon> weapon = object->GetComponent<Weapon>();
    // The weapon gets its stats before a controller is made for it.
    weapon->Init(weaponDef, damage, critChance);
    shipController.Model.WeaponControllerList.Add(std::make_shared<WeaponController>(shipController, weapon));
    return weapon;
}

// The controller leaves the list before the object is destroyed, so the ship's next update does
// not step a controller whose weapon is gone. A weapon that has no controller here is still
// destroyed.
void ShipConstructor::RemoveWeapon(ShipController& shipController, Ref<Weapon> weapon) {
    auto& controllers = shipController.Model.WeaponControllerList;
    const auto controller = controllers.Find([&](const auto& candidate) { return candidate->Weapon == weapon; });
    if (controller) controllers.Remove(controller);
    if (weapon) weapon->Object().Destroy();
}

}  // namespace ironwake
