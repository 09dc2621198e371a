#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/type_name.h"

namespace ironwake {

// Names one object or component for ever: when its slot is used again, the generation differs.
struct EntityId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool operator==(const EntityId&) const = default;
    bool IsAlive() const { return Generation != 0 && Generations[Slot] == Generation; }

    // Never reset, so that a reference left over from an earlier application is simply dead.
    static inline std::vector<uint32_t> Generations;
};

// What scene objects and components have in common: the scene owns them, and a Ref can point to them.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return _id; }

    // False once destroyed. The memory stays until the frame ends, so a running method may safely finish.
    bool IsAlive() const { return _id.IsAlive(); }

protected:
    Entity();
    void Expire();

private:
    friend class Cloner;

    EntityId _id;
    mutable Entity* _copy = nullptr;
};

// Thrown by the use of a reference that is empty or whose target has been destroyed.
class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

// A checked reference to a scene object, a component, or an interface that a component implements. It is false
// once the target is destroyed, but still compares by identity. Declaring and copying one need no more than a
// forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? dynamic_cast<const Entity&>(*target).Id() : EntityId()) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : _target(other.Get()), _id(other.Id()) {}

    // The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    EntityId Id() const { return _id; }

    explicit operator bool() const { return _id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) [[unlikely]]
            ThrowEmptyRef(TypeName<T>());
        return *_target;
    }

    // The same target as another of its types, or an empty reference.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return _id == other.Id();
    }
    bool operator==(const T* target) const { return Get() == target; }

private:
    T* _target = nullptr;
    EntityId _id;
};

}  // namespace ironwake

template <class T>
struct std::hash<ironwake::Ref<T>> {
    size_t operator()(const ironwake::Ref<T>& ref) const { return ref.Id().Slot; }
};
