#pragma once
// A level file that cannot be read, deciphered or parsed.
#include <stdexcept>
#include <string>

namespace ZedovIrod {

class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ZedovIrod
