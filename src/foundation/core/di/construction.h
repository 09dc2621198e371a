#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/core/di/container_key.h"
#include "foundation/core/di/provider.h"

namespace ironwake {

class InjectionPoint;

// The making of one object by a container, in two steps. While `Create` runs the constructor, each
// `Injected` field of the object enlists here; `BuildUp` then fills them. A provider stores the object
// between the two, which is what lets services depend on each other in a cycle.
class Construction {
public:
    explicit Construction(Container& container) : _container(container) {}

    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        auto storage = std::make_shared<std::optional<T>>();
        _type = TypeId::Of<T>();
        _storage = std::as_bytes(std::span(storage.get(), 1));

        const Scope scope(*this);
        T& object = storage->emplace(std::forward<Args>(args)...);
        if constexpr (std::is_convertible_v<T*, IDependent*>) _dependent = &object;
        return std::shared_ptr<T>(std::move(storage), &object);
    }

    // Fills the fields in declaration order, then tells an `IDependent`.
    void BuildUp();

    // For a constructor: the container that is making its object, or null when none is.
    static Container* CurrentContainer();

private:
    friend class InjectionPoint;

    class Scope {
    public:
        explicit Scope(Construction& construction);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Construction* _outer;
    };

    static void Enlist(InjectionPoint& field);
    bool Contains(const InjectionPoint& field) const;
    void Fill(InjectionPoint& field);

    Container& _container;
    TypeId _type = TypeId::Of<void>();
    std::span<const std::byte> _storage;
    std::vector<InjectionPoint*> _fields;
    IDependent* _dependent = nullptr;
};

}  // namespace ironwake
