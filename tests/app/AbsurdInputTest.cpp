// Inputs far outside what a player can do reach the game as a clear error or as a harmless gesture,
// never as undefined behaviour or a runaway allocation.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "app/driver/Driver.h"
#include "tests/support/HeadlessGameTest.h"
#include "wheel/WheelPath.h"

using namespace ZedovIrod;

namespace {

class AbsurdInput : public Testing::HeadlessGameTest {};

TEST_F(AbsurdInput, TheProbesFarDragIsAClearErrorLine) {
    std::ifstream script(std::string(WORDGAME_TEST_FIXTURES) + "/regression/drag-far-away.txt");
    ASSERT_TRUE(script);
    std::ostringstream out, err;
    EXPECT_EQ(D().RunScript(script, out, err), 2);
    EXPECT_NE(err.str().find("line 2: 'drag' wants pixel coordinates from -100000 to 100000, not '1e9'"),
              std::string::npos)
        << err.str();
}

TEST_F(AbsurdInput, APointerPathOfAnyLengthHasABoundedNumberOfSteps) {
    Start(1);
    const float inf = std::numeric_limits<float>::infinity();
    for (Engine::Vector2 far :
         {Engine::Vector2{1e9f, 760}, Engine::Vector2{3.4e38f, -3.4e38f}, Engine::Vector2{inf, 0},
          Engine::Vector2{std::numeric_limits<float>::quiet_NaN(), 5}}) {
        std::vector<Engine::Vector2> moves;
        WheelPath::AppendLine(moves, {270, 760}, far);
        EXPECT_GE(moves.size(), 1u);
        EXPECT_LE(moves.size(), 4096u);
        D().Drag({{270, 760}, far});  // the wheel and the board take it like any drag off the window
    }
    Spell("CAT");  // and the game goes on
}

}  // namespace
