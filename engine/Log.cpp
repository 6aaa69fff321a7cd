/*
 * Sends each message to standard error and then to the subscribers of one shared event. The public
 * methods only choose a type and pass through Emit, which holds the state's lock during both
 * steps, so messages from different threads do not mix.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
struct LogState {
    // Recursive because subscribers run with the lock held and may log or change the echo settings
    // on the same thread, which would deadlock a plain mutex.
    std::recursive_mutex mutex;
    Event<const std::string&, const std::string&, Log::Type> onMessage;
    bool echo = true;
    Log::Type echoMinimum = Log::Type::Info;
};
LogState& State() {
    // Built on first use, so logging works even during static initialisation.
    static LogState s;
    return s;
}
thread_local int raisingDepth = 0;

const char* TypeName(Log::Type t) {
    switch (t) {
        case Log::Type::Info:
            return "info";
        case Log::Type::Warning:
            return "warning";
        case Log::Type::Error:
            return "error";
        case Log::Type::Exception:
            return "exception";
    }
    return "info";
}

void Emit(Log::Type type, std::string_view message, std::string_view stackTrace) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The copy supplies the terminating zero that %s needs and a view may lack.
    std::string text(message);
    // The comparison relies on Type being declared from least to most severe.
    if (s.echo && type >= s.echoMinimum) {
        std::fprintf(stderr, "[%s] %s\n", TypeName(type), text.c_str());
        if (!stackTrace.empty())
            std::fprintf(stderr, "%.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
    }
    // A subscriber that logs would otherwise recurse for ever: its messages are echoed only.
    if (raisingDepth > 0) return;
    ++raisingDepth;
    // Nothing thrown by a subscriber reaches the code that logged, and the depth is always lowered
    // again.
    try {
        s.onMessage.Raise(text, std::string(stackTrace), type);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[exception] log subscriber threw: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "[exception] log subscriber threw\n");
    }
    --raisingDepth;
}
}  // namespace

void Log::Info(std::string_view message) {
    Emit(Type::Info, message, {});
}
void Log::Warning(std::string_view message) {
    Emit(Type::Warning, message, {});
}
void Log::Error(std::string_view message) {
    Emit(Type::Error, message, {});
}
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Emit(Type::Exception, message, stackTrace);
}

Event<const std::string&, const std::string&, Log::Type>& Log::OnMessage() {
    return State().onMessage;
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Log::SetEchoMinimum(Type minimum) {
    std::lock_guard lock(State().mutex);
    State().echoMinimum = minimum;
}

}  // namespace Engine
