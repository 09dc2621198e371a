#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace ironwake {

class Component;
struct Scene;

// Which pose an object keeps when it changes parents.
enum class Keep { WorldPose, LocalPose };

// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

// A thing in the scene: a name, a pose, ordered children, and the components that give it looks and behaviour.
class SceneObject final : public Entity {
public:
    std::string Name;
    std::string Tag;
    int Layer = 0;

    // An empty, active object at its parent's origin; without a parent, in the current scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    // The object lives on until the end of the frame, or of the frame in which the scaled delay ends.
    void Destroy(float delaySeconds = 0);
    void DestroyImmediate();

    // Activity. Components wake, are enabled and are disabled inside SetActive.

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);

    // A snapshot, so that the caller may destroy or move children as it goes.
    std::vector<Ref<SceneObject>> Children() const;

    // The children themselves, for walks that change nothing.
    std::span<SceneObject* const> ChildrenView() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const { return _children.at(index); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // True for the object itself and all below it.
    bool IsWithin(const SceneObject& ancestor) const;

    // Follows a path of child names, active or not: "Deck/Mast", "../Hull".
    Ref<SceneObject> Find(std::string_view path);

    // The first object below this one with the name, at any depth.
    Ref<SceneObject> FindDescendant(std::string_view name);

    // Such as "/Ship/Deck/Mast".
    std::string Path() const;

    void SetLayerRecursively(int layer);

    // Pose, relative to the parent.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // Pose in the world.

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 Scale() const { return WorldPose().Scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;

    const Mat4& LocalToWorld() const { return WorldPose().Matrix; }
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformDirection(Vec3 localDirection) const;
    Vec3 InverseTransformDirection(Vec3 worldDirection) const;

    // Differs from the last reading whenever the world pose may have changed.
    uint32_t PoseVersion() const { return WorldPose().Version; }

    // Components. T may be a base class or an interface, and searches go depth first from this object.

    // On an active object the component wakes before this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    void Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self);
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Ancestors);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Below(inactive));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Below(inactive));
    }

private:
    friend class Cloner;
    friend class Component;
    friend class World;

    enum class Reach { Self, Ancestors, ActiveDescendants, Descendants };

    struct Pose {
        Mat4 Matrix{1};
        Quat Rotation;
        Vec3 Scale{1};
        uint32_t Version = 0;
    };

    SceneObject();

    static Reach Below(Inactive inactive) {
        return inactive == Inactive::Skip ? Reach::ActiveDescendants : Reach::Descendants;
    }

    // Shows each component within reach to `accept` until that returns true.
    bool Search(Reach reach, const std::function<bool(Entity&)>& accept) const;

    template <class T>
    Ref<T> First(Reach reach) const {
        T* found = nullptr;
        Search(reach, [&](Entity& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach) const {
        std::vector<Ref<T>> found;
        Search(reach, [&](Entity& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
            return false;
        });
        return found;
    }

    std::vector<SceneObject*>& Siblings() const;
    void NotifyComponents(void (Component::*callback)());
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Retire();

    const Pose& WorldPose() const {
        if (_isPoseStale) RefreshPose();
        return _worldPose;
    }
    void RefreshPose() const;
    void MarkPoseStale();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Pose _worldPose;
    mutable bool _isPoseStale = true;

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingDestroyed = false;

    // The scene of a root object, and the object's place in the world's list.
    Scene* _scene = nullptr;
    size_t _worldIndex = 0;
};

}  // namespace ironwake
