/*
 * Owns the objects and drives their components through the steps of a frame. New objects are built
 * asleep and then revealed; running components first wait in _unstarted, and RunStarts moves them
 * into the lists of the passes they need. Callbacks may add or remove things at nearly any point,
 * so the loops here go by index, leave gaps or work on copies. Destroyed objects pass through
 * _graveyard, and their memory is freed at the end of RunDestruction.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/routine_run.h"
#include "engine/scene/time.h"

namespace ironwake {

// The order matters, since the accessors find the template, kept and current scenes by their
// position.
World::World() : Scenes{{.Name = "(templates)", .IsLive = false}, {.Name = "(kept)"}, {}} {}

World::~World() {
    ShutDown();
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent, Scene& scene) {
    SceneObject& object = *_objects.emplace_back(new SceneObject());
    ++_objectsMade;
    object.Name = std::move(name);
    object._worldIndex = _objects.size() - 1;
    object._parent = parent;
    object._scene = &scene;
    object.Siblings().push_back(&object);
    return object;
}

void World::Reveal(const std::vector<SceneObject*>& siblings) {
    if (siblings.empty()) return;
    SceneObject* parent = siblings.front()->_parent;

    std::vector<Component*> affected;
    // Activity is settled for all siblings before the first component hears of it, so a callback
    // sees the whole group in its final state.
    for (SceneObject* object : siblings) object->SpreadActivity(affected);
    for (Component* component : affected) component->FollowActivity();
    if (parent) parent->NotifyComponents(&Component::OnChildrenChanged);
}

void World::MoveToScene(SceneObject& object, Scene& scene) {
    SceneObject& root = *object.Root();
    if (root._scene == &scene) return;
    std::erase(root._scene->Roots, &root);
    root._scene = &scene;
    scene.Roots.push_back(&root);
}

void World::Clear(Scene& scene) {
    while (!scene.Roots.empty()) scene.Roots.back()->DestroyImmediate();
}

void World::RunStarts() {
    // The size is read anew each round, because a Start may add components, and those are started
    // in this same call.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // The exchange comes last, so a component that is gone or not running is skipped without
        // being marked as started. One that is listed twice starts once.
        if (!component || !component->_isRunning || std::exchange(component->_hasStarted, true)) continue;
        Enlist(*component);
        component->Notify(&Component::Start);
    }
    _unstarted.clear();
}

// A component that leaves a pass leaves a gap, which the next pass closes. One that joins waits for that pass too.
void World::RunPass(Component::Pass pass, void (Component::*callback)()) {
    RunStarts();

    std::vector<Component*>& components = _passes[pass];
    // Places are renumbered when gaps have closed: in A, gap, C the place of C goes from 2 to 1,
    // and Unlist relies on it.
    if (std::erase(components, nullptr) > 0) {
        for (int place = 0; Component * component : components) component->_placeInPass[pass] = place++;
    }
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) component->Guarded([&] { (component->*callback)(); });
    }
}

void World::RunRoutines(bool atEndOfFrame) {
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (RoutineRun& run = *_runs[i]; run.IsDue(atEndOfFrame)) run.Step();
    }
    std::erase_if(_runs, [](const auto& run) { return run->IsOver; });
}

void World::RunDestruction() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        // Copied, because destroying the target may queue further entries and move the vector's
        // storage. Entries added without a delay are handled in this same loop.
        const auto [target, dueTime] = _doomed[i];
        if (!target || dueTime > Time::Now()) continue;
        if (const Ref<SceneObject> object = target.As<SceneObject>()) {
            object->DestroyImmediate();
        } else {
            target.As<Component>()->DestroyComponentImmediate();
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Target; });
    while (!_graveyard.empty()) std::exchange(_graveyard, {});
}

void World::AnnouncePause(bool isPaused) {
    Announce([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::AnnounceFocus(bool hasFocus) {
    Announce([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::AnnounceQuit() {
    Announce([](Component& component) { component.OnApplicationQuit(); });
}

void World::Announce(const std::function<void(Component&)>& callback) {
    // Gathered before the first call, so that callbacks may change the hierarchy. The references
    // are tested again below, as one listener may destroy another.
    std::vector<Ref<Component>> listeners;
    for (const Scene& scene : Scenes) {
        for (const SceneObject* root : scene.Roots) {
            if (!root->IsActiveInHierarchy()) continue;
            std::ranges::copy(root->GetComponentsInChildren<Component>(), std::back_inserter(listeners));
        }
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener) listener->Guarded([&] { callback(*listener); });
    }
}

// The services that are kept across scene loads go after the scenes that use them, and the templates last.
void World::ShutDown() {
    // Repeated until nothing is left, because callbacks during destruction may create new objects.
    while (!_objects.empty()) {
        for (auto scene = Scenes.rbegin(); scene != Scenes.rend(); ++scene) Clear(*scene);
    }
    _doomed.clear();
    RunDestruction();
}

void World::Enlist(Component& component) {
    if (!component._hasStarted) return _unstarted.push_back(component);
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (!component._needsPass[pass]) continue;
        component._placeInPass[pass] = static_cast<int>(_passes[pass].size());
        _passes[pass].push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (int pass = 0; pass < Component::kPassCount; ++pass) Unlist(component, Component::Pass(pass));
}

void World::Unlist(Component& component, Component::Pass pass) {
    // The slot is emptied rather than erased, which keeps the other places right and lets a pass
    // go on while it is being changed. A second call finds kNotListed and does nothing.
    const int place = std::exchange(component._placeInPass[pass], Component::kNotListed);
    if (place != Component::kNotListed) _passes[pass][place] = nullptr;
}

void World::DestroyLater(Entity& entity, float delaySeconds) {
    _doomed.push_back({entity, Time::Now() + delaySeconds});
}

void World::Bury(SceneObject& object) {
    const size_t index = object._worldIndex;
    // Removal without a search or a shift: of five objects, burying number 1 puts number 4 in its
    // place and updates its index. The order of _objects is therefore not kept.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_worldIndex = index;
    _graveyard.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

}  // namespace ironwake
