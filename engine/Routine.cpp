/*
 * Drives coroutines one frame at a time. A co_await records in the promise what the body waits
 * for; Step counts that wait down or tests it, and resumes the body once it is over. A nested
 * routine is stepped through its outer one, and its exception travels in nestedError to the outer
 * co_await.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {
constexpr float kForever = std::numeric_limits<float>::infinity();
// Waits end when the remaining time is within float noise of zero, so 60 steps of 1/60 s make a second.
constexpr float kWaitEpsilon = 1e-4f;
}  // namespace

// Step(0, 0) on a finished routine resumes nothing and only rethrows its stored exception, which
// is kept for await_resume. Returning false leaves waitKind at Nested, so the outer Step drives
// the nested one.
bool Routine::promise_type::NestedAwaiter::await_ready() {
    if (promise->nested && !promise->nested->Done()) return false;
    try {
        if (promise->nested) promise->nested->Step(0, 0);
    } catch (...) {
        promise->nestedError = std::current_exception();
    }
    promise->nested.reset();
    promise->waitKind = WaitKind::None;
    return true;
}

void Routine::promise_type::NestedAwaiter::await_resume() {
    if (promise->nestedError) std::rethrow_exception(std::exchange(promise->nestedError, nullptr));
}

bool Routine::Done() const {
    return !handle || handle.done();
}

void Routine::RethrowIfFailed() {
    if (!handle) return;
    auto& p = handle.promise();
    // The exchange clears the error, so it is thrown once and a later Step simply returns true.
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
}

bool Routine::Step(float scaledDelta, float unscaledDelta) {
    if (!handle) return true;
    if (handle.done()) {
        RethrowIfFailed();
        return true;
    }
    auto& p = handle.promise();
    using Kind = promise_type::WaitKind;
    switch (p.waitKind) {
        case Kind::Scaled:
            // A wait of 0.5 stepped by 0.2 leaves 0.3, then 0.1, then -0.1, and resumes on the
            // third step; the overshoot is not credited to the next wait.
            p.remaining -= scaledDelta;
            if (p.remaining > kWaitEpsilon) return false;
            break;
        case Kind::Realtime:
            p.remaining -= unscaledDelta;
            if (p.remaining > kWaitEpsilon) return false;
            break;
        case Kind::Predicate:
            if (p.predicate && !p.predicate()) return false;
            break;
        case Kind::Nested:
            try {
                if (p.nested && !p.nested->Step(scaledDelta, unscaledDelta)) return false;
            } catch (...) {
                // Not thrown here: the body is resumed below and meets the exception at its own
                // co_await, where it can catch it.
                p.nestedError = std::current_exception();
            }
            p.nested.reset();
            break;
        case Kind::Frame:
        case Kind::None:
            break;
    }
    // Cleared before the resume, because the body may set its next wait during it.
    p.waitKind = Kind::None;
    p.predicate = nullptr;
    handle.resume();
    if (handle.done()) {
        RethrowIfFailed();
        return true;
    }
    return false;
}

float Routine::SecondsUntilDue(float timeScale) const {
    if (!handle || handle.done()) return 0;
    const auto& p = handle.promise();
    using Kind = promise_type::WaitKind;
    switch (p.waitKind) {
        case Kind::Scaled:
            // One scaled second at time scale 0.5 takes two real ones.
            return timeScale > 0 ? std::max(p.remaining, 0.f) / timeScale : kForever;
        case Kind::Realtime:
            return std::max(p.remaining, 0.f);
        case Kind::Nested:
            return p.nested ? p.nested->SecondsUntilDue(timeScale) : 0;
        case Kind::Predicate:
        case Kind::Frame:
        case Kind::None:
            break;
    }
    return 0;
}

}  // namespace Engine
