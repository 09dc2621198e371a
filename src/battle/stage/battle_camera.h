#pragma once

#include "engine/scene/scene_object.h"

namespace ironwake {

class Damagable;

// The player's eye and aim, as the battle needs them. The ship factory makes the camera from its template.
class IBattleCamera {
public:
    // Set by the camera when it wakes; empty before that.
    static inline Ref<IBattleCamera> Current;

    // The top view, in which all weapons choose their own targets.
    bool InGlobalMode = false;

    // The enemy under the aim.
    Ref<Damagable> SavedDamageable;

    virtual SceneObject& Rig() const = 0;
    virtual bool PointingOnEnemyDamageable() const = 0;
    virtual Vec3 GetLookPosition() const = 0;

    // Takes up the current mode's place on the player's ship.
    virtual void ChangeCameraMode() = 0;
    virtual void ShakeOnce(float duration, float intensity) = 0;

    // Adds the time spent in the current mode to the totals that analytics reports.
    virtual void UpdateModeTotalTime() = 0;

protected:
    ~IBattleCamera() = default;
};

}  // namespace ironwake
