#pragma once

#include <span>

#include "base/date_time.h"
#include "battle/stage/battle_camera.h"
#include "engine/physics/physics.h"
#include "foundation/runtime/singleton_behaviour.h"
#include "presentation/camera/camera_shake.h"

namespace ironwake {

class Chest;
class IMovement;

// The player's eye on board. In the local mode it is the gunner's, turned by dragging, and what lies on its axis is
// the target; in the global mode it circles the ship from above. A tap opens the chests under the finger.
class ShipCamera final : public SingletonBehaviour<ShipCamera>, public IBattleCamera {
public:
    static constexpr float ROT_SENSIVITY = 0.26f;
    static constexpr float MOUSE_SPEED = 0.35f;
    // A drag across the whole screen counts as so many units.
    static constexpr float NORMALIZED_MULTIPLYER = 700;

    struct Target {
        Ref<RigidBody> Body;
        Ref<SceneObject> Object;
    };

    static void Fields(auto& self, auto&& field) {
        field("yawLimits", self.FP_ThresholdAngles_Hor);
        field("pitchLimits", self.FP_ThresholdAngles_Ver);
        field("localRoot", self._localRoot);
        field("shakerOffset", self._shakerOffset);
        field("boom", self._boom);
        field("topViewOffset", self._topViewOffset);
        field("topViewTilt", self._topViewTilt);
    }

    // With the new object under the aim, or none.
    Event<Ref<SceneObject>> OnCurrentAimingObjChange;

    Ref<Chest> SelectedChest;
    Ref<IMovement> SavedMovement;
    ironwake::CameraShake CameraShake;

    // How far the gunner can turn, in degrees: (least, most).
    Vec2 FP_ThresholdAngles_Hor{-90, 90};
    Vec2 FP_ThresholdAngles_Ver{-45, 45};

    SceneObject& Rig() const override { return Object(); }
    bool PointingOnEnemyDamageable() const override;
    Vec3 GetLookPosition() const override;
    void ChangeCameraMode() override;
    void ShakeOnce(float duration, float intensity) override { CameraShake.ShakeOnce(duration, intensity); }
    void UpdateModeTotalTime() override;

    Ref<SceneObject> AimedObject() const { return _savedAimingObjTf; }
    Vec3 RootAngle() const;

    // Whether the point is ahead of the camera rather than behind it.
    bool InView(Vec3 point) const;

    void ToGlobalModeBtnOnPress();

    // Makes up for a camera point that is turned by so many degrees against the last one.
    void OnChangePosition(float changedRotX);
    void TestChangePoint();

    // Opens a chest on which the aim has rested for a second.
    void OpenChestByCamera(std::span<const RaycastHit> hits);
    void SafeClickOnChests();

    // The nearest thing that can be shot, leaving out the player's own ship and all before `ignoreDistance`.
    Target GetClosestTarget(std::span<const RaycastHit> hits, float ignoreDistance) const;

    // The same, but where nothing is hit the aim is more forgiving about distant things, and about a hull alongside.
    Ref<SceneObject> GetTargetObjTf(Ray ray, std::span<const RaycastHit> hits, float maxDist) const;

private:
    void Wake() override;
    void Update() override;
    void OnApplicationQuit() override { UpdateModeTotalTime(); }

    void CameraShakeInit();
    void TrackDrag();
    void Turn(Vec2 drag);
    void SetCurrJoyVal(Vec2 drag);
    void SetCurrJoy_GlobalMode(Vec2 drag);
    void FP_RotateCam();
    void Global_RotateCam();
    void AttachTo(Ref<SceneObject> mount, Vec3 offset);
    void Aim();
    void ShakeCamera();

    // The aim runs along its forward axis.
    Ref<SceneObject> _localRoot;
    Ref<SceneObject> _shakerOffset;

    // In the top view the lens stands back from the orbit, so that the whole ship and its enemies are in the picture.
    Ref<SceneObject> _boom;
    Vec3 _topViewOffset{0};
    float _topViewTilt = 0;

    // Yaw and pitch, and whether they are those of the orbit.
    Vec2 _currJoyVal{-90, 0};
    bool _isOrbiting = false;

    bool _touchPressed = false;
    int _PointerID = 0;
    Vec2 _TargetTouchDelta{0};
    Vec2 _CurrentTouchDelta{0};
    Vec2 _PreviousMousePos{0};

    size_t _testPointIterator = 0;
    Ref<SceneObject> _savedAimingObjTf;
    DateTime _previousSaveTime;
    float _chestInTargetTime = 0;
};

}  // namespace ironwake
