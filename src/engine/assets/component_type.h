#pragma once

#include "engine/assets/cloner.h"
#include "engine/assets/field_reader.h"

namespace ironwake {

// What templates know about one class of component: how to make it, fill it, copy it and call it.
struct ComponentType {
    std::unique_ptr<Component> (*Create)();
    bool (*ReadField)(const FieldSource& source, Component& component, std::string_view name);
    void (*CopyFields)(const Component& original, Component& copy);
    std::map<std::string_view, Binding::Action> Actions;

    // A class's `kMainField`: the field that a template sets by giving a bare text in place of the component's fields.
    std::string_view MainField = {};

    // Null for a class that is not registered, for which Of throws.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const Component& component);
    static const ComponentType& Of(const Component& component);

    template <class T>
    static bool Register() {
        ComponentType type{
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const FieldSource& source, Component& component, std::string_view name) {
                return ReadNamedField(source, static_cast<T&>(component), name);
            },
            [](const Component& original, Component& copy) {
                Cloner::CopyFields(static_cast<const T&>(original), static_cast<T&>(copy));
            },
        };
        if constexpr (requires { T::Actions(detail::IgnoreField()); }) {
            T::Actions([&](std::string_view name, auto method) { type.Actions[name] = MakeAction<T>(method); });
        }
        if constexpr (requires { T::kMainField; }) type.MainField = T::kMainField;
        return Add(TypeName<T>(), typeid(T), std::move(type));
    }

private:
    static bool Add(std::string_view name, const std::type_info& id, ComponentType type);

    template <class T, class Method>
    static Binding::Action MakeAction(Method method) {
        return [method](Component& component, [[maybe_unused]] const std::string& argument) {
            if constexpr (std::is_invocable_v<Method, T&>) {
                (static_cast<T&>(component).*method)();
            } else {
                (static_cast<T&>(component).*method)(argument);
            }
        };
    }
};

}  // namespace ironwake

// Lets templates place a component by the name of its class. It goes in the component's source file.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kIs##Class##Registered = ::ironwake::ComponentType::Register<Class>()
