#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

// A record or component names its fields once, and everything that stores, shows or copies it walks that list:
//
//     static void Fields(auto& self, auto&& field) {
//         field(1, "Item", self.Item);    // with its key, in a record that is stored or sent
//         field("label", self._label);    // or by name alone
//     }
//
// A derived type begins its list with `Base::Fields(self, field)`.

namespace ironwake {

namespace detail {

struct IgnoreField {
    void operator()(auto&&...) const {}
};

template <class Visit>
struct DropKey {
    Visit& Next;

    void operator()(std::string_view name, auto& value) const { Next(name, value); }
    void operator()(int, std::string_view name, auto& value) const { Next(name, value); }
};

template <class Visit>
struct SkipUnkeyed {
    Visit& Next;

    void operator()(std::string_view, auto&) const {}
    void operator()(int key, std::string_view name, auto& value) const { Next(key, name, value); }
};

}  // namespace detail

template <class T>
concept HasFields = requires(std::remove_cvref_t<T>& value) {
    std::remove_cvref_t<T>::Fields(value, detail::IgnoreField{});
};

// Calls visit(name, value) for every field, in the order of the list.
template <HasFields T, class Visit>
void ForEachField(T& object, Visit&& visit) {
    std::remove_const_t<T>::Fields(object, detail::DropKey<Visit>{visit});
}

// Calls visit(key, name, value) for every field that has a key.
template <HasFields T, class Visit>
void ForEachKeyedField(T& object, Visit&& visit) {
    std::remove_const_t<T>::Fields(object, detail::SkipUnkeyed<Visit>{visit});
}

// Calls visit(field of source, same field of target) for every field.
template <HasFields T, class Visit>
void ForEachFieldPair(const T& source, T& target, Visit&& visit) {
    constexpr size_t kMaxFields = 128;
    std::array<const void*, kMaxFields> sources;
    size_t index = 0;
    ForEachField(source, [&](std::string_view, const auto& value) { sources.at(index++) = &value; });
    index = 0;
    ForEachField(target, [&]<class Field>(std::string_view, Field& value) {
        visit(*static_cast<const Field*>(sources[index++]), value);
    });
}

}  // namespace ironwake
