#pragma once
// UTF-8 helpers of the level reader.
#include <string>
#include <string_view>

namespace ZedovIrod {

class Utf8 {
public:
    // The text with every invalid byte sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
};

}  // namespace ZedovIrod
