#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/guid.h"
#include "engine/scene/scene_object.h"
#include "foundation/core/collections/observed_list.h"

namespace ironwake {

class AutoPilotController;
class BuoyancyController;
class Damagable;
class RigidBody;
class ShipMovement;
class Weapon;
class WeaponController;

// Whoever commands a ship's guns: the player's controller or the enemy AI.
class IShipOwner {
public:
    // Every frame, before the weapons fire.
    virtual void UpdateTarget() = 0;

    // A boss goes down with a bigger splash.
    virtual bool CommandsBoss() const { return false; }

protected:
    ~IShipOwner() = default;
};

// One mounting point: the inventory item that is fitted there, and the weapon that was made from it.
struct SlotInfo {
    static constexpr int64_t kEmpty = -1;

    int64_t ItemId = kEmpty;
    Ref<ironwake::Weapon> Weapon;
};

// What the parts of one built ship know of each other.
struct ShipModel {
    static constexpr float SAFE_BOUNDS = 1.5f;
    static constexpr int ASCEND_TIME = 7;

    std::string ModelId;
    Ref<SceneObject> Transform;
    Guid PlayerId;

    // Empty until the factory has given the ship its commander.
    Ref<IShipOwner> ShipOwner;
    Ref<SceneObject> EnginePivot;
    Ref<ShipMovement> MovementController;
    Ref<ironwake::BuoyancyController> BuoyancyController;
    Ref<ironwake::AutoPilotController> AutoPilotController;

    // Of the collision hull, before the ship is scaled.
    Vec3 ShipCenter;
    float ShipLength = 0;
    float ShipWidth = 0;
    float ShipHeight = 0;

    Ref<RigidBody> Rigidbody;
    std::string EquippedCamouflage;

    // Light, heavy, rocket and torpedo mounts.
    std::vector<SlotInfo> PrimarySlotInfo;
    std::vector<SlotInfo> HeavySlotInfo;
    std::vector<SlotInfo> PrimaryAutoSlotInfo;
    std::vector<SlotInfo> HeavyAutoSlotInfo;

    // What the top view orbits; only the player's ship has one.
    Ref<SceneObject> GlobalCameraContainer;
    ObservedList<std::shared_ptr<WeaponController>> WeaponControllerList;
    std::vector<Ref<Damagable>> ClosestTargets;
    bool IsAscend = false;
    bool IsAwakened = false;

    void Build(std::string modelId, SceneObject& shipTransform, Guid uniqueId);

    float SafeShipLength() const { return ShipLength * SAFE_BOUNDS; }
    float SafeShipWidth() const { return ShipWidth * SAFE_BOUNDS; }
    float SafeShipHeight() const { return ShipHeight * SAFE_BOUNDS; }
};

}  // namespace ironwake
