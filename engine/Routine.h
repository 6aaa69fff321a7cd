#pragma once
// Routines: work spread across frames, written as C++20 coroutines.
//
//   Routine FadeOut() { co_await Wait(0.5f); ...; co_await NextFrame(); co_await Until([&]{ return done; });
//   } handle = component.StartRoutine(FadeOut());
//
// A routine runs its first steps at once when started (up to its first co_await), then is resumed once a
// frame after Update when what it waits for has come. Waits count scaled game time. A routine may
// co_await another Routine, which then runs as its nested step.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// (Constructors rather than bare aggregates, so that Wait(seconds) reads the same with every compiler.)
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
};
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class WaitKind { None, Scaled, Realtime, Frame, Predicate, Nested };
        WaitKind waitKind = WaitKind::None;
        float remaining = 0;
        std::function<bool()> predicate;
        std::unique_ptr<Routine> nested;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait w) {
            waitKind = WaitKind::Scaled;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitRealtime w) {
            waitKind = WaitKind::Realtime;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            waitKind = WaitKind::Frame;
            return {};
        }
        std::suspend_always await_transform(Until u) {
            waitKind = WaitKind::Predicate;
            predicate = std::move(u.predicate);
            return {};
        }
        // A nested routine runs as this one's step; one that already finished does not cost a frame, and
        // an exception escaping it is rethrown at the co_await in this routine.
        struct NestedAwaiter {
            promise_type* promise;
            bool await_ready();
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume();
        };
        NestedAwaiter await_transform(Routine r) {
            waitKind = WaitKind::Nested;
            nested = std::make_unique<Routine>(std::move(r));
            return {this};
        }
        std::exception_ptr nestedError;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    // Finished (or never started). An exception that escaped the body is rethrown by Step.
    bool Done() const;

    // One frame of this routine: resumes it when what it waits for has come.
    // Returns true when the routine has finished. Rethrows an exception that escaped the body.
    bool Step(float scaledDelta, float unscaledDelta);
    // Unscaled seconds until what it waits for comes, at this time scale: 0 for a routine that looks
    // again every frame (a frame, a condition); infinity for one whose game time stands still.
    float SecondsUntilDue(float timeScale) const;

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    void RethrowIfFailed();
    Handle handle{};
};

// Names one started routine so that it can be stopped; empty when default-made.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id_) : id(id_) {}
    uint64_t Id() const { return id; }
    bool Empty() const { return id == 0; }
    explicit operator bool() const { return id != 0; }
    bool IsRunning() const;  // still scheduled in the scene
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id = 0;
};

}  // namespace Engine
