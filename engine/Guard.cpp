/*
 * Turns the exception being handled into a log line and a string, with readable type names for it
 * and for component hooks.
 */
#include "engine/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/Component.h"
#include "engine/Log.h"

namespace Engine {

std::string LogCaughtException(std::string_view where) {
    std::string what = "unknown exception";
    try {
        // Rethrows the current exception so that the handlers below can sort it by type; with none
        // being handled this would end the program. Anything not derived from std::exception keeps
        // the text set above.
        throw;
    } catch (const std::exception& e) {
        what = static_cast<std::string>(TypeNameOf(typeid(e))) + ": " + e.what();
    } catch (...) {
    }
    Log::Exception(std::string(where) + ": " + what);
    return what;
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string DescribeHook(const Component& component, const char* hook) {
    return std::string(hook) + " of " + TypeNameOf(typeid(component)) + " on '" + component.Name() + "'";
}

}  // namespace Engine
