#pragma once

#include "battle/damage/damagable.h"
#include "battle/ships/ship_model.h"

namespace ironwake {

class CameraShipView;
class GenerationModule;
class ShipView;

// A ship in battle, the player's or an enemy. Each frame it lets its owner choose targets and then steps its
// weapons. The player's ship outlives its sinking: the end of the generation refills it.
class ShipController final : public Damagable {
public:
    static inline Ref<ShipController> LocalPlayerShip;

    // Every woken ship but the enemies that have been killed.
    static const std::vector<Ref<ShipController>>& ActiveShips();

    // After the refill.
    Event<> OnGenerationFinish;

    ShipModel Model;
    Ref<ironwake::ShipView> ShipView;
    Ref<ironwake::CameraShipView> CameraShipView;

    static void Fields(auto& self, auto&& field) {
        field("weaponsContainer", self._weaponsContainer);
        field("enginePivot", self._enginePivot);
        field("cameraShipView", self.CameraShipView);
    }

    bool IsGroundEntity() const override { return true; }
    void KillEntity() override;

    // Gives the ship the maxima of the armour that the player has fitted. Even with none it has 1 health.
    void SetPlayerHealthInfo(bool shouldUpdateHealth);

    // Trains every weapon on the target.
    void SetAimTarget(Ref<Damagable> target);

    static void PrepareSlotInfos(std::vector<SlotInfo>& slotInfo);

    // Removes the group's weapons, but leaves its entries as they are.
    void ClearSlot(const std::vector<SlotInfo>& slotInfo);

    // Where the ship is, or where it sank.
    Vec3 CenterPosition();

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void PlayDestroyEffect() override;

    Routine Ascend();
    void FinishGeneration();

    Injected<GenerationModule> _generationModule;
    Ref<SceneObject> _weaponsContainer;
    Ref<SceneObject> _enginePivot;
    Vec3 _lastTransPos;
};

}  // namespace ironwake
