#pragma once
// Plays a range of levels through the wheel, as a tester of levels would: each level's target words are
// spelled in word order, the completion is awaited, and the outcome is reported as one JSON line per
// level, then a summary line "N passed, N failed".
#include <iosfwd>
#include <string>

namespace ZedovIrod {

class Driver;

class Autoplay {
public:
    struct Result {
        bool ok = false;
        int words = 0;  // target words found
        std::string error;
    };

    explicit Autoplay(Driver& scriptDriver) : driver(scriptDriver) {}

    Result PlayLevel(int number);
    // Returns the exit status: 0 when every level passed, 1 otherwise.
    int Run(int first, int last, std::ostream& out);

private:
    Driver& driver;
};

}  // namespace ZedovIrod
