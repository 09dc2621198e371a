/*
 * Puts loads and unloads in a queue and carries them out, oldest first, when RunOperations is
 * called. The caller and the queue share a SceneOperation: through it the caller can hold back
 * activation, and the queue reports progress. A load copies a template's children into a scene and
 * reveals them together, while an unload empties the scenes of that name and releases their
 * template. The queries read World's scene list directly, so a request that still waits does not
 * show in them.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "base/log.h"
#include "engine/assets/cloner.h"
#include "engine/assets/templates.h"
#include "engine/scene/world.h"

namespace ironwake::Scenes {

namespace {

struct Request {
    std::string Name;
    std::optional<LoadMode> Mode;  // An unload has none.
    std::shared_ptr<SceneOperation> Operation = std::make_shared<SceneOperation>();
};

struct RequestList {
    // A waking component may queue a request while the front one is still in use. Adding at the
    // back of a deque leaves references to its elements valid.
    std::deque<Request> Waiting;
};

std::shared_ptr<SceneOperation> Enqueue(Request request) {
    return Global<RequestList>().Waiting.emplace_back(std::move(request)).Operation;
}

// The current scene is only emptied, since new objects must have somewhere to go.
void UnloadWhere(const std::function<bool(const Scene&)>& isUnwanted) {
    World& world = Global<World>();
    while (true) {
        // The search runs from the newest scene and stops at the current one at the latest, so the
        // kept and template scenes before it are never reached. With templates, kept, A, B and C,
        // unloading all erases C, then B, and empties A.
        const auto scene = std::find_if(world.Scenes.rbegin(), world.Scenes.rend(), [&](const Scene& candidate) {
            return &candidate == &world.CurrentScene() || isUnwanted(candidate);
        });
        if (isUnwanted(*scene)) world.Clear(*scene);
        if (&*scene == &world.CurrentScene()) break;
        world.Scenes.erase(std::prev(scene.base()));
    }
    if (isUnwanted(world.CurrentScene())) world.CurrentScene().Name.clear();
}

// All objects of a scene are there, and active, before the first of them wakes.
void Activate(const Request& request, const SceneObject& contents) {
    World& world = Global<World>();
    if (request.Mode == LoadMode::Single) UnloadWhere([](const Scene&) { return true; });
    Scene& scene = request.Mode == LoadMode::Single ? world.CurrentScene() : world.Scenes.emplace_back();
    // Set before Reveal, so that components waking in the scene already find it under its name.
    scene.Name = request.Name;
    world.Reveal(Cloner().Copy(contents.ChildrenView(), nullptr, scene));
}

// Returns whether the request is finished.
bool Advance(const Request& request) {
    if (!request.Mode) {
        UnloadWhere([&](const Scene& scene) { return scene.Name == request.Name; });
        ReleaseTemplate("Scenes/" + request.Name);
        return true;
    }
    const Ref<SceneObject> contents = RequireTemplate("Scenes/" + request.Name);
    request.Operation->IsReady = true;
    // The request stays at the front of the queue, and the next call begins again with the
    // template.
    if (!request.Operation->AllowActivation) return false;
    Activate(request, *contents);
    return true;
}

void CollectActive(SceneObject& object, std::vector<Ref<SceneObject>>& found) {
    if (!object.IsActiveInHierarchy()) return;
    found.push_back(object);
    for (SceneObject* child : object.ChildrenView()) CollectActive(*child, found);
}

}  // namespace

std::shared_ptr<SceneOperation> Load(std::string name, LoadMode mode) {
    return Enqueue({std::move(name), mode});
}

std::shared_ptr<SceneOperation> Unload(std::string name) {
    return Enqueue({std::move(name), std::nullopt});
}

bool IsLoaded(std::string_view name) {
    return std::ranges::count(Global<World>().Scenes, name, &Scene::Name) > 0;
}

const std::string& CurrentName() {
    return Global<World>().CurrentScene().Name;
}

void KeepAcrossLoads(SceneObject& object) {
    World& world = Global<World>();
    // This moves the object's root, and the kept scene lies before the current one, where
    // UnloadWhere stops.
    world.MoveToScene(object, world.KeptScene());
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Scene& scene : Global<World>().Scenes) {
        if (scene.IsLive) roots.insert(roots.end(), scene.Roots.begin(), scene.Roots.end());
    }
    return roots;
}

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Roots()) CollectActive(*root, found);
    return found;
}

// What a waking scene asks for waits until the next frame.
void RunOperations() {
    std::deque<Request>& waiting = Global<RequestList>().Waiting;
    for (size_t count = waiting.size(); count > 0; --count) {
        try {
            if (!Advance(waiting.front())) return;
        } catch (const std::exception& exception) {
            Log::Exception(exception, "Scene " + waiting.front().Name);
        }
        // Reached after a caught exception too, so a failed request does not block those behind
        // it.
        waiting.front().Operation->IsDone = true;
        waiting.pop_front();
    }
}

}  // namespace ironwake::Scenes
