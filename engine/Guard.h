#pragma once
// Containment of exceptions thrown by game code the engine calls (hooks, routines, event handlers):
// the exception is logged and the frame goes on.
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Component;

// Logs the exception being handled; call only inside a catch block.
void LogCaughtException(std::string_view where);
// A readable class name of a component, for log lines.
std::string TypeNameOf(const std::type_info& type);
// "Update of Foo on 'name'".
std::string DescribeHook(const Component& component, const char* hook);

// Runs f; an exception escaping it is logged with where() as its place.
template <class F, class Where>
void Guarded(F&& f, Where&& where) {
    try {
        f();
    } catch (...) {
        LogCaughtException(where());
    }
}

}  // namespace Engine
