#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace ironwake {

// Keeps its object with another, without being its child.
class LinkTransform final : public Component {
public:
    // Along the world's axes.
    Vec3 Offset{0};
    bool IsInheritRotation = false;

    static void Fields(auto& self, auto&& field) {
        field("target", self._target);
        field("offset", self.Offset);
        field("isInheritRotation", self.IsInheritRotation);
    }

    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target);

private:
    void LateUpdate() override { Follow(); }
    void Follow();

    Ref<SceneObject> _target;
};

// Slides its object by an offset, once.
class SimpleMoveTransform final : public Component {
public:
    Vec3 Offset{0};
    float MoveTime = 1;

    static void Fields(auto& self, auto&& field) {
        field("offset", self.Offset);
        field("moveTime", self.MoveTime);
    }

    // Goes back to where the first slide began, and slides again.
    void Reset();

private:
    void Start() override { Reset(); }
    void Update() override;

    std::optional<Vec3> _originalPosition;
    Vec3 _target{0};
    float _time = 0;
};

// Spins its object about its own axes.
class SimpleRotateTransform final : public Component {
public:
    // Degrees a second.
    Vec3 Speed{0};

    static void Fields(auto& self, auto&& field) { field("speed", self.Speed); }

private:
    void Update() override;
};

}  // namespace ironwake
