#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace ironwake {

namespace detail {

template <class T>
constexpr const char* SpellType() {
    return __PRETTY_FUNCTION__;
}

}  // namespace detail

// The name of a type with its namespaces, such as "ironwake::MoneyModule". T may be incomplete.
template <class T>
constexpr std::string_view FullTypeName() {
    constexpr std::string_view signature = detail::SpellType<T>();
    constexpr size_t begin = signature.find("T = ") + 4;
    return signature.substr(begin, signature.find_first_of(";]", begin) - begin);
}

constexpr std::string_view WithoutNamespaces(std::string_view fullName) {
    const size_t colon = fullName.substr(0, fullName.find('<')).rfind(':');
    return colon == std::string_view::npos ? fullName : fullName.substr(colon + 1);
}

// The bare name of a type, such as "MoneyModule".
template <class T>
constexpr std::string_view TypeName() {
    return WithoutNamespaces(FullTypeName<T>());
}

// The same two names for a type known only at run time: TypeName(typeid(component)).
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

}  // namespace ironwake
