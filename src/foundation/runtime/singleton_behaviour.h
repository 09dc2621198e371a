#pragma once

#include <stdexcept>
#include <string>

#include "base/globals.h"
#include "engine/scene/component.h"

namespace ironwake {

// Marks a component of which the scene holds one.
class ISingletone {};

// The base of a manager that the scene holds once and that others reach as `T::Instance()`. A class that
// overrides `Wake`, `OnEnable` or `OnDestroy` calls the one here as well.
template <class T>
class SingletonBehaviour : public Component, public ISingletone {
public:
    // Empty before the component wakes and after it is destroyed; disabling it changes nothing.
    static Ref<T> Instance() { return Global<Slot>().Instance; }

protected:
    void Wake() override { RegisterSingleton(); }
    void OnEnable() override { RegisterSingleton(); }
    void OnDestroy() override { UnregisterSingleton(); }

    void RegisterSingleton() {
        const T* registered = Instance().Get();
        if (registered && registered != this) {
            throw std::logic_error("Attempted to register second singleton instance of type " +
                                   TypeName(typeid(*registered)));
        }
        ReregisterSingleton();
    }

    void ReregisterSingleton() { Global<Slot>().Instance = dynamic_cast<T*>(this); }

    // A rejected duplicate must not take the real one with it.
    void UnregisterSingleton() {
        if (Instance().Get() == this) Global<Slot>().Instance = nullptr;
    }

private:
    struct Slot {
        Ref<T> Instance;
    };
};

}  // namespace ironwake
