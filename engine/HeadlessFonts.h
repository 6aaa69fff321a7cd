#pragma once
// Deterministic, approximate font metrics for runs without a window: every character advances
// 0.55 x the pixel size (0.6 in bold, 1.0 for the icon font), a line is 1.2 x the pixel size high.
#include "engine/Backend.h"

namespace Engine {

class HeadlessFonts : public IFontService {
public:
    static constexpr float kAdvance = 0.55f;
    static constexpr float kBoldAdvance = 0.6f;
    static constexpr float kIconAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;

    Vector2 Measure(std::string_view font, float pixelSize, bool bold, std::string_view text) override;
    float LineHeight(std::string_view font, float pixelSize) override;
};

}  // namespace Engine
