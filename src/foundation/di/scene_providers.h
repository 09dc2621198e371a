#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/assets/templates.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "foundation/core/di/container.h"
#include "foundation/di/scene_object_finders.h"

// Providers of objects and components, which the scene owns and may destroy at any time.

namespace ironwake {

inline constexpr std::string_view kSingletonFolder = "Singleton/";

// The object itself when that is what is wanted, else its first component that is a T.
template <class T>
Ref<T> ObjectOrComponent(Ref<SceneObject> object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        return object->GetComponent<T>();
    }
}

// The base of the providers below. It remembers what it has handed out, to tell fields when that is gone.
template <class T>
class SceneProvider : public IObjectProvider<T> {
public:
    T* GetObject(Container& container) final {
        const Ref<T> found = Obtain(container);
        std::erase_if(_offered, [](const Ref<T>& offered) { return !offered; });
        if (found && IsSettled() && !StillOffers(found.Get())) _offered.push_back(found);
        return found.Get();
    }

    bool StillOffers(const void* object) const final {
        return std::ranges::any_of(_offered, [object](const Ref<T>& offered) { return offered.Get() == object; });
    }

protected:
    virtual Ref<T> Obtain(Container& container) = 0;

    // False while the next request still has something to do, so that a field makes one.
    virtual bool IsSettled() const { return true; }

    static Ref<T> MakeOnNewObject() { return SceneObject::Create(std::string(FullTypeName<T>()))->AddComponent<T>(); }

private:
    std::vector<Ref<T>> _offered;
};

// The one live component of a scene service: the scene's own, else a copy of the template "Singleton/<class>",
// else a new one. One that was found or copied is built up by the following request, not by the first.
template <class T>
class EngineSingletonProvider final : public SceneProvider<T> {
public:
    explicit EngineSingletonProvider(bool persistent) : _persistent(persistent) {}

private:
    Ref<T> Obtain(Container& container) override {
        _isSettled = false;
        if (!_instance) {
            if (App().IsShuttingDown()) return {};
            if (FindInScene() || CopyTemplate()) return _instance;
            _instance = this->MakeOnNewObject();
        }
        if (!std::exchange(_inited, true)) container.BuildUp(*_instance);
        KeepIfPersistent();
        _isSettled = true;
        return _instance;
    }

    bool IsSettled() const override { return _isSettled; }

    bool FindInScene() {
        const std::vector<Ref<T>> found = Scenes::FindAll<T>();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton with type {} "
                "Reopenning the scene might fix it.",
                TypeName<T>());
        }
        if (!found.empty()) _instance = found.front();
        return !found.empty();
    }

    bool CopyTemplate() {
        const Ref<SceneObject> original = LoadTemplate(std::string(kSingletonFolder).append(TypeName<T>()));
        if (!original) return false;

        const Ref<SceneObject> copy = Instantiate(original);
        copy->Name = FullTypeName<T>();
        _instance = copy->GetComponent<T>();
        KeepIfPersistent();
        return true;
    }

    void KeepIfPersistent() {
        if (_persistent && _instance) Scenes::KeepAcrossLoads(_instance->Object());
    }

    Ref<T> _instance;
    bool _inited = false;
    bool _isSettled = false;
    bool _persistent;
};

// One live component from the template at a given path, else a new one, made at once unless lazy.
// It does not look in the scene, and builds nothing up.
template <class T>
class EngineSingletonProviderLazyOrNot final : public SceneProvider<T> {
public:
    EngineSingletonProviderLazyOrNot(bool persistent, bool lazyInit, std::optional<std::string> fullPath)
        : _persistent(persistent), _fullPath(std::move(fullPath)) {
        if (!lazyInit) Make();
    }

private:
    Ref<T> Obtain(Container&) override {
        if (!_instance && !App().IsShuttingDown()) Make();
        return _instance;
    }

    void Make() {
        if (_fullPath) {
            if (const Ref<SceneObject> original = LoadTemplate(*_fullPath)) {
                _instance = Instantiate(original)->GetComponent<T>();
            }
            if (!_instance) {
                Log::Warning("Loading from {} failed: making a new object with {}", *_fullPath, FullTypeName<T>());
            }
        }
        if (!_instance) _instance = this->MakeOnNewObject();
        if (_persistent) Scenes::KeepAcrossLoads(_instance->Object());
    }

    Ref<T> _instance;
    bool _persistent;
    std::optional<std::string> _fullPath;
};

// A new copy of a template for every request.
template <class T>
class EngineResourceProvider final : public SceneProvider<T> {
public:
    explicit EngineResourceProvider(std::string path) : _path(std::move(path)) {}

private:
    Ref<T> Obtain(Container&) override { return ObjectOrComponent<T>(Instantiate(RequireTemplate(_path))); }

    std::string _path;
};

// The first T on the active objects with a tag. Where several have the tag, bare objects do not count.
template <class T>
class EngineSearchByTagProvider final : public SceneProvider<T> {
public:
    explicit EngineSearchByTagProvider(std::string tag) : _tag(std::move(tag)) {}

private:
    Ref<T> Obtain(Container&) override {
        std::vector<Ref<SceneObject>> tagged = Scenes::ActiveObjects();
        std::erase_if(tagged, [this](const Ref<SceneObject>& object) { return _tag.empty() || object->Tag != _tag; });
        if (tagged.empty()) throw ContainerException(fmt::format(R"(Can't find game object with tag "{}")", _tag));

        for (const Ref<SceneObject>& object : tagged) {
            if (tagged.size() > 1 && object->Components().empty()) continue;
            if (const Ref<T> found = ObjectOrComponent<T>(object)) return found;
        }
        throw ContainerException(
            fmt::format(R"(Can't find component "{}" of game object with tag "{}")", FullTypeName<T>(), _tag));
    }

    std::string _tag;
};

// The first T on an active object, or nothing.
template <class T>
class EngineSearchByTypeProvider final : public SceneProvider<T> {
private:
    Ref<T> Obtain(Container&) override { return Scenes::FindFirst<T>(); }
};

// The same, for a T whose absence is worth an error message.
template <class T>
class EngineSceneObjectProvider final : public SceneProvider<T> {
private:
    Ref<T> Obtain(Container&) override {
        if (const Ref<T> found = Scenes::FindFirst<T>()) return found;
        throw ContainerException(fmt::format(R"(Can't find component "{}"!)", FullTypeName<T>()));
    }
};

// The object at a path, as `EngineMaskFinder` reads it, or its T.
template <class T>
class EngineScenePathProvider final : public SceneProvider<T> {
public:
    explicit EngineScenePathProvider(std::string path) : _path(std::move(path)) {}

private:
    Ref<T> Obtain(Container&) override {
        if (const Ref<T> found = ObjectOrComponent<T>(EngineMaskFinder().Find(_path))) return found;
        throw ContainerException(
            fmt::format(R"(Can't find component "{}" of game object "{}")", FullTypeName<T>(), _path));
    }

    std::string _path;
};

}  // namespace ironwake
