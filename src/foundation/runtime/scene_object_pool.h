#pragma once

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/component.h"

namespace ironwake {

// Copies of one template that are used again instead of being destroyed. `T` is a component of its root.
template <class T>
class SceneObjectPool {
public:
    // Idle copies wait under `container`. None is made until the first is taken, then `addingCapacity` at a time.
    SceneObjectPool(Ref<SceneObject> container, Ref<SceneObject> original, int addingCapacity)
        : _container(container), _template(original), _addingCapacity(addingCapacity) {}

    // The copy that has waited longest, activated and still under the container.
    Ref<T> GetFromPool() {
        if (_inactive.empty()) Grow();
        if (_inactive.empty()) throw std::logic_error("The pool is empty and cannot grow");

        const Ref<T> taken = _inactive.front();
        _inactive.pop_front();
        taken->Object().SetActive(true);
        _active.push_back(taken);
        return taken;
    }

    void Release(Ref<T> component) {
        std::erase(_active, component);
        PutAway(component);
    }

    void ReleaseAll() {
        for (const Ref<T>& component : std::exchange(_active, {})) PutAway(component);
    }

    // In the order in which they were taken.
    std::vector<Ref<T>> ActiveObjListCopy() const { return _active; }

private:
    void Grow() {
        for (int i = 0; i < _addingCapacity; ++i)
            PutAway(Instantiate(_template, _container)->template GetComponent<T>());
    }

    void PutAway(Ref<T> component) {
        component->Object().SetActive(false);
        component->Object().SetParent(_container);
        _inactive.push_back(component);
    }

    std::deque<Ref<T>> _inactive;
    std::vector<Ref<T>> _active;
    Ref<SceneObject> _container;
    Ref<SceneObject> _template;
    int _addingCapacity;
};

}  // namespace ironwake
