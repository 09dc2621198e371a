/*
 * Turns the encoded name of a run-time type into a readable one, or keeps the encoded name if
 * demangling fails.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ironwake {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    return std::string(WithoutNamespaces(FullTypeName(type)));
}

}  // namespace ironwake
