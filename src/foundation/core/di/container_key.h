#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/type_name.h"

namespace ironwake {

// The identity of a type as the container sees it. Unlike `typeid` it needs only a forward
// declaration, so that services which depend on each other need not include each other.
class TypeId {
public:
    template <class T>
    static TypeId Of() {
        return TypeId(&kFullName<std::remove_cv_t<T>>);
    }

    std::string_view FullName() const { return *_fullName; }
    std::string_view Name() const { return WithoutNamespaces(*_fullName); }
    std::size_t Hash() const { return std::hash<const void*>()(_fullName); }
    bool operator==(const TypeId&) const = default;

private:
    // There is one of these for each type, so its address is the identity.
    template <class T>
    static constexpr std::string_view kFullName = FullTypeName<T>();

    explicit TypeId(const std::string_view* fullName) : _fullName(fullName) {}

    const std::string_view* _fullName;
};

// Tells registrations of one type apart. Most have none; no name differs from an empty one.
using RegistrationName = std::optional<std::string>;

// What a service is registered under.
struct ContainerKey {
    TypeId Type;
    RegistrationName Name = std::nullopt;

    bool operator==(const ContainerKey&) const = default;

    struct Hasher {
        std::size_t operator()(const ContainerKey& key) const {
            return key.Type.Hash() * 397 ^ (key.Name ? std::hash<std::string>()(*key.Name) : 0);
        }
    };
};

}  // namespace ironwake
