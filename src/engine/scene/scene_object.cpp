/*
 * Keeps a tree of objects with its activity, poses and components. Callbacks may move or destroy
 * objects, so methods recheck IsAlive or hold Refs across them. Activity spreads down from the
 * scene or parent through SpreadActivity, and the components then catch up in FollowActivity.
 * Local position, rotation and scale are the source of truth: changing them marks the world poses
 * of the subtree stale, and RefreshPose rebuilds a pose from the local values and the parent's
 * pose.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ironwake {

namespace {

// An axis scaled to nothing has no inverse; whatever lies along it collapses onto the origin.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0 ? v[axis] / scale[axis] : 0;
    return v;
}

}  // namespace

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    World& world = Global<World>();
    SceneObject& object = world.CreateObject(std::move(name), parent.Get(), world.CurrentScene());
    world.Reveal({&object});
    return object;
}

void SceneObject::Destroy(float delaySeconds) {
    Global<World>().DestroyLater(*this, delaySeconds);
}

void SceneObject::DestroyImmediate() {
    // The flag stops a second destruction from within a callback, and makes SpreadActivity count
    // the object as inactive, so that RefreshActivity disables the subtree before the first
    // OnDestroy.
    if (!IsAlive() || std::exchange(_isBeingDestroyed, true)) return;
    RefreshActivity();

    // A callback may rescue a child by moving it elsewhere, or destroy more.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component && component->Object().IsWithin(*this)) component->BidFarewell();
    }
    // A callback may have destroyed an ancestor, and this object with it.
    if (!IsAlive()) return;

    SceneObject* parent = _parent;
    std::erase(Siblings(), this);
    Retire();
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::Retire() {
    // Sends no callbacks: those came with BidFarewell. Emptying the list first leaves no pointers
    // to retired children.
    for (SceneObject* child : std::exchange(_children, {})) child->Retire();
    for (const auto& component : _components) component->Retire();
    _isActiveInHierarchy = false;
    Expire();
    Global<World>().Bury(*this);
}

void SceneObject::SetActive(bool active) {
    _isActiveSelf = active;
    RefreshActivity();
}

// The whole tree changes first and the callbacks follow, so that each of them sees the final state.
void SceneObject::RefreshActivity() {
    if (!IsAlive()) return;
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // A component that an earlier callback destroyed is still in memory and has _isLeaving set, so
    // this call sends it nothing.
    for (Component* component : affected) component->FollowActivity();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // A root takes the scene's IsLive in place of a parent's state.
    const bool isParentActive = _parent ? _parent->_isActiveInHierarchy : _scene->IsLive;
    const bool active = _isActiveSelf && isParentActive && !_isBeingDestroyed;
    // Where the state stays the same, nothing below can change either, so the walk ends there.
    if (std::exchange(_isActiveInHierarchy, active) == active) return;

    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

Ref<SceneObject> SceneObject::Root() {
    return _parent ? _parent->Root() : Ref(this);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (!IsAlive() || parent == _parent) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");

    const Pose before = WorldPose();
    const Ref<SceneObject> formerParent = _parent;
    // _scene is not renewed when an ancestor moves to another scene, so it is taken from the
    // present root while _parent still leads there. An object that becomes a root then joins the
    // scene it was in.
    _scene = Root()->_scene;
    std::erase(Siblings(), this);
    // An empty or dead parent makes the object a root.
    _parent = parent.Get();
    Siblings().push_back(this);
    MarkPoseStale();
    if (keep == Keep::WorldPose) {
        SetPose(Vec3(before.Matrix[3]), before.Rotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        SetLocalScale(_parent ? Unscale(before.Scale, _parent->Scale()) : before.Scale);
    }

    RefreshActivity();
    // Refs, because an earlier callback may destroy a later component.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
        if (component) component->Notify(&Component::OnParentChanged);
    }
    if (formerParent) formerParent->NotifyComponents(&Component::OnChildrenChanged);
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {_children.begin(), _children.end()};
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->Roots;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::vector<SceneObject*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;

    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, then gives
    // B, C, A.
    siblings.insert(siblings.begin() + index, this);
    if (_parent) _parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    // One past the end, which SetSiblingIndex clamps to the last place.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto child = std::ranges::find(_children, name, &SceneObject::Name);

    // "../Door/Handle" goes to the parent, then its child Door, then Door's child Handle. A
    // missing step gives an empty Ref.
    SceneObject* next = name == ".." ? _parent : child != _children.end() ? *child : nullptr;
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : Ref(next);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) {
    for (SceneObject* child : _children) {
        if (child->Name == name) return child;
        // Depth first: the whole branch of one child is searched before its next sibling.
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return (_parent ? _parent->Path() : "") + "/" + Name;
}

void SceneObject::SetLayerRecursively(int layer) {
    Layer = layer;
    for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = Normalized(rotation);
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkPoseStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Undoes world = parent * local, as RefreshPose composes it.
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::Forward() const {
    return TransformDirection(kForward);
}

Vec3 SceneObject::Right() const {
    return TransformDirection(kRight);
}

Vec3 SceneObject::Up() const {
    return TransformDirection(kUp);
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const {
    return MultiplyPoint(LocalToWorld(), localPoint);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in the reverse order of their composition. Unrotated at
    // x 10 with scale 2, a point at x 14 in the parent's space gives (14 - 10) / 2 = 2.
    return Unscale(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vec3 SceneObject::TransformDirection(Vec3 localDirection) const {
    // Leaves out position and scale, so a unit direction keeps its length.
    return Rotation() * localDirection;
}

Vec3 SceneObject::InverseTransformDirection(Vec3 worldDirection) const {
    return Inverse(Rotation()) * worldDirection;
}

void SceneObject::RefreshPose() const {
    _worldPose = {ComposeMatrix(_localPosition, _localRotation, _localScale), _localRotation, _localScale,
                  _worldPose.Version + 1};
    if (_parent) {
        const Pose& parent = _parent->WorldPose();
        _worldPose.Matrix = parent.Matrix * _worldPose.Matrix;
        _worldPose.Rotation = parent.Rotation * _localRotation;
        // Multiplied axis by axis, without regard to rotation; the matrix holds the full product.
        _worldPose.Scale *= parent.Scale;
    }
    _isPoseStale = false;
}

// Everything below a stale object is stale already.
void SceneObject::MarkPoseStale() {
    if (std::exchange(_isPoseStale, true)) return;
    for (SceneObject* child : _children) child->MarkPoseStale();
}

bool SceneObject::Search(Reach reach, const std::function<bool(Entity&)>& accept) const {
    for (const auto& component : _components) {
        if (accept(*component)) return true;
    }
    if (reach == Reach::Self) return false;
    if (reach == Reach::Ancestors) return _parent && _parent->Search(reach, accept);
    return std::ranges::any_of(_children, [&](const SceneObject* child) {
        // Descendants also enters children that are switched off themselves; the remaining reach
        // skips them with their branches. The starting object's own flag is not tested.
        return (child->_isActiveSelf || reach == Reach::Descendants) && child->Search(reach, accept);
    });
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached.FollowActivity();
}

void SceneObject::NotifyComponents(void (Component::*callback)()) {
    // By index, because a callback may attach a component and so reallocate the vector.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Notify(callback);
}

}  // namespace ironwake
