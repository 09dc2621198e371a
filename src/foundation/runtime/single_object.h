#pragma once

#include <vector>

#include "base/log.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

template <class T>
class SingleObject;

// Objects that stand in for one another, of which only the topmost is active.
template <class T>
class SingleObjectStack {
public:
    using Entry = Ref<SingleObject<T>>;

    // Raised just before the top is switched on or off.
    Event<Entry, bool> OnObjectSwitched;

    Entry TopObject() const { return _objects.empty() ? Entry() : _objects.back(); }

    void Push(Entry object) {
        if (!object) {
            Log::Error("Can't push null to objects stack");
            return;
        }
        std::erase(_objects, object);
        SetActiveObjectState(false);
        _objects.push_back(object);
        SetActiveObjectState(true);
    }

    // The last entry is never removed.
    void RemoveObject(Entry object) {
        if (object == TopObject()) {
            Pop();
        } else {
            std::erase(_objects, object);
        }
    }

private:
    void Pop() {
        if (_objects.size() <= 1) return;
        const Entry top = TopObject();
        SetActiveObjectState(false);
        std::erase(_objects, top);
        SetActiveObjectState(true);
    }

    void SetActiveObjectState(bool state) {
        const Entry top = TopObject();
        if (!top) return;
        OnObjectSwitched.Raise(top, state);
        state ? top->Activate() : top->Deactivate();
    }

    std::vector<Entry> _objects;
};

// Of all the `SingleObject<T>` only the last to wake is active, and destroying it brings back the one before.
// Their stack is registered in the container.
template <class T>
class SingleObject : public Component {
public:
    virtual void Activate() { Object().SetActive(true); }
    virtual void Deactivate() { Object().SetActive(false); }

protected:
    void Wake() override { _stack->Push(this); }
    void OnDestroy() override { _stack->RemoveObject(this); }

private:
    Injected<SingleObjectStack<T>> _stack;
};

}  // namespace ironwake
