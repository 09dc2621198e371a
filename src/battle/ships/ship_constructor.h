#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "serialization/layouts/weapon_type.h"

namespace ironwake {

class ShipController;
class Weapon;
struct WeaponStatsIronwake;

// A weapon named by its ids alone, for trying one out.
struct TestWeaponStats {
    std::string WeaponId;
    ironwake::WeaponType WeaponType{};
    std::string ProjectileId;
};

// Finds the templates that ships are put together from, and mounts their weapons.
namespace ShipConstructor {

// The template "Prefabs/Ships/<id>/<id>". An empty id is logged and gives none.
Ref<ShipController> Construct(const std::string& shipModelID);

// A part that has no template under Prefabs/Ships is the bare model at the same place under Models/Ships.
Ref<SceneObject> GetNewChassis(const std::string& shipModelID, int rarity);
Ref<SceneObject> GetNewDeck(const std::string& shipModelID, int rarity);
Ref<SceneObject> GetNewStructure(const std::string& shipModelID, int rarity);
Ref<SceneObject> GetNewLod(const std::string& shipModelID);

// Also gives the ship a controller for the weapon. A row of an unknown type is logged and gives none.
Ref<Weapon> EquipWeaponOnWeaponSlot(ShipController& shipController, const WeaponStatsIronwake& weaponDef,
                                    SceneObject& weaponSlot, double damage, double critChance);
void RemoveWeapon(ShipController& shipController, Ref<Weapon> weapon);

}  // namespace ShipConstructor

}  // namespace ironwake
