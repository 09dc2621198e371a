#pragma once

#include <list>

#include "base/globals.h"
#include "engine/scene/component.h"

namespace ironwake {

// Root objects that are loaded and unloaded together. Nothing in a scene that is not live ever wakes.
struct Scene {
    std::string Name;
    bool IsLive = true;
    std::vector<SceneObject*> Roots;
};

// Owns every object, and calls components and routines in the passes that the application's frame is made of.
// This is the engine's own side of the scene: game code uses SceneObject, Component and Scenes.
class World {
public:
    World();
    ~World();

    // Ends with the scenes that can be unloaded; the first of those is the current one.
    std::list<Scene> Scenes;
    Scene& TemplateScene() { return Scenes.front(); }
    Scene& KeptScene() { return *std::next(Scenes.begin()); }
    Scene& CurrentScene() { return *std::next(Scenes.begin(), 2); }

    // A new object sleeps, so that it can be furnished in peace, until it is revealed.
    SceneObject& CreateObject(std::string name, SceneObject* parent, Scene& scene);
    void Reveal(const std::vector<SceneObject*>& siblings);
    void MoveToScene(SceneObject& object, Scene& scene);
    void Clear(Scene& scene);
    size_t ObjectCount() const { return _objects.size(); }
    // Every object ever made, for telling what a frame did.
    int64_t ObjectsMade() const { return _objectsMade; }

    void RunStarts();
    void RunPhysicsSteps() { RunPass(Component::kPhysicsPass, &Component::PhysicsStep); }
    void RunUpdates() { RunPass(Component::kUpdatePass, &Component::Update); }
    void RunLateUpdates() { RunPass(Component::kLatePass, &Component::LateUpdate); }
    void RunRoutines(bool atEndOfFrame);
    void RunDestruction();

    void AnnouncePause(bool isPaused);
    void AnnounceFocus(bool hasFocus);
    void AnnounceQuit();

    // Destroys every object, while all other process-wide state is still there for their callbacks.
    void ShutDown();

private:
    friend class Component;
    friend class SceneObject;

    struct Doomed {
        Ref<Entity> Target;
        double DueTime;
    };

    void RunPass(Component::Pass pass, void (Component::*callback)());
    void Announce(const std::function<void(Component&)>& callback);
    void Enlist(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::Pass pass);
    void Schedule(std::shared_ptr<RoutineRun> run) { _runs.push_back(std::move(run)); }
    void DestroyLater(Entity& entity, float delaySeconds);
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Entity> entity) { _graveyard.push_back(std::move(entity)); }

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Entity>> _graveyard;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Component*>, Component::kPassCount> _passes;
    std::vector<std::shared_ptr<RoutineRun>> _runs;
    std::vector<Doomed> _doomed;
    int64_t _objectsMade = 0;
};

}  // namespace ironwake
