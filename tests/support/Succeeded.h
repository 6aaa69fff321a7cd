#pragma once
// An assertion on an operation's Expected answer that prints why it failed, and how gtest prints an
// Expected compared with a value:
//
//   ASSERT_TRUE(Succeeded(D().Press("next_button")));
//   ASSERT_EQ(D().Run(command, out), Driver::Outcome::Continue);
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Expected.h"

namespace ZedovIrod::Testing {

template <class T>
::testing::AssertionResult Succeeded(const Engine::Expected<T>& answer) {
    if (answer) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << answer.Error();
}

}  // namespace ZedovIrod::Testing

namespace Engine {

template <class T>
void PrintTo(const Expected<T>& answer, std::ostream* out) {
    if (answer)
        *out << ::testing::PrintToString(*answer);
    else
        *out << "failed: " << answer.Error();
}

}  // namespace Engine
