#pragma once
// A member that a component's copy does not take over. A clone of a template starts afresh: it must not
// share or repeat what the original did at run time (its records, its threads, its subscriptions). With
// the run-time state in one such member, a component's copy constructor can be the default one and
// still never forget a setting.
//
//   struct Runtime { std::jthread loader; int found = 0; };
//   Tolvik::RuntimeState<Runtime> runtime;  // runtime->found
#include <utility>

namespace Tolvik {

template <class T>
class RuntimeState {
public:
    RuntimeState() = default;
    RuntimeState(const RuntimeState&) {}
    RuntimeState& operator=(const RuntimeState&) { return *this; }  // keeps its own state

    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }

private:
    T value{};
};

}  // namespace Tolvik
