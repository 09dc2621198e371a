#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// A line along a hull, from the object's first child to its second, laid along the object's forward direction.
// It lets guns and effects choose points along a ship instead of its centre.
class BaseRail : public Component {
public:
    SceneObject& RailStart() const { return *Object().Child(0); }
    SceneObject& RailEnd() const { return *Object().Child(1); }
    Vec3 EndPoint() const { return RailEnd().Position(); }
    Vec3 MidPoint() const { return GetLerpPoint(0.5f); }

    Vec3 GetLerpPoint(float t) const;

    // The same on a rail that is cut, when longer, to `maxDistance` either side of its middle.
    Vec3 GetLerpPoint(float t, float maxDistance) const;

    // The point that something moving in this direction comes to first.
    Vec3 Project(Vec3 direction) const;

    // The point of the rail that a ray passes closest to.
    Vec3 Raycast(Vec3 position, Vec3 direction) const;
    Vec3 GetClosestPointOnSegment(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2, float length) const;

private:
    void Wake() override;

    float _Length = 0;
};

// Where guns aim.
class AimRail final : public BaseRail {};

// Where the effects of a ship's appearance run.
class ViewRail final : public BaseRail {
public:
    // How far forward of its own origin the rail's middle lies: a length along the hull, wherever the ship is.
    float GetMidPointOffset() const;
};

}  // namespace ironwake
