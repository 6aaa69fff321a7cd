/*
 * Demangles C++ type names through the compiler's ABI library and trims their namespaces.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tolvik {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Cut at the last "::" outside template arguments.
    int depth = 0;
    size_t start = 0;
    // For "A::B<C::D>" the inner "::" lies at depth 1, so start stays 3 and the result is
    // "B<C::D>".
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Tolvik
