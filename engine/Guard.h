#pragma once
// Containment of exceptions thrown by game code the engine calls (hooks, routines, event handlers):
// the exception is logged and the frame goes on.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Expected.h"

namespace Engine {

class Component;

// Logs the exception being handled and answers what it said; call only inside a catch block.
std::string LogCaughtException(std::string_view where);
// A readable class name of a component, for log lines.
std::string TypeNameOf(const std::type_info& type);
// "Update of Foo on 'name'".
std::string DescribeHook(const Component& component, const char* hook);

// Runs f and answers what it returned; an exception escaping it is logged with where() as its place
// and answered as the failure, so that a caller needs no try of its own. Ignoring the answer is fine:
// the exception has been logged.
template <class F, class Where>
auto Guarded(F&& f, Where&& where) -> Expected<std::invoke_result_t<F&>> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            f();
            return {};
        } else {
            return f();
        }
    } catch (...) {
        return Failure(LogCaughtException(where()));
    }
}

}  // namespace Engine
