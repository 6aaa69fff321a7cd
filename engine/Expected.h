#pragma once
// The result of an operation that can fail: its value, or why it failed in words fit for a log line.
// Callers test it, then take the value or the reason; taking what is not there is a programming error.
//
//   Engine::Expected<std::string> aside = FileIo::MoveAside(path, "corrupt");
//   if (!aside) Log::Error("cannot move " + path + " aside: " + aside.Error());
//
//   Engine::Expected<int> Parse(std::string_view text) {
//       if (text.empty()) return Engine::Failure("empty");
//       ...
//   }
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

// Why an operation failed; converts to any Expected.
struct Failure {
    explicit Failure(std::string reason) : why(std::move(reason)) {}
    std::string why;
};

template <class T>
class Expected {
public:
    Expected(T value) : state(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
    Expected(Failure failure) : state(std::in_place_index<1>, std::move(failure.why)) {}  // NOLINT

    bool Ok() const { return state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & {
        assert(Ok());
        return std::get<0>(state);
    }
    const T& Value() const& {
        assert(Ok());
        return std::get<0>(state);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(state));
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // Why it failed; empty when it did not.
    const std::string& Error() const {
        static const std::string kNone;
        return Ok() ? kNone : std::get<1>(state);
    }

    // Holds a value equal to `value`, as std::expected compares.
    friend bool operator==(const Expected& answer, const T& value) {
        return answer.Ok() && answer.Value() == value;
    }

private:
    std::variant<T, std::string> state;
};

// An operation that answers nothing but whether it worked.
template <>
class Expected<void> {
public:
    Expected() = default;
    Expected(Failure failure) : why(std::move(failure.why)), failed(true) {}  // NOLINT: implicit on purpose

    bool Ok() const { return !failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return why; }

private:
    std::string why;
    bool failed = false;
};

}  // namespace Engine
