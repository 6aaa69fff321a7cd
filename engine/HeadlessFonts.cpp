/*
 * Computes text sizes from fixed ratios of the pixel size, without loading a font.
 */
#include "engine/HeadlessFonts.h"

#include "engine/Utf8.h"

namespace Engine {

Vector2 HeadlessFonts::Measure(std::string_view font, float pixelSize, bool bold, std::string_view text) {
    // The icon font keeps its own advance even in bold. A regular text of length 10 at 20 pixels
    // measures 110 by 24.
    float advance = font == "icons" ? kIconAdvance : (bold || font == "bold") ? kBoldAdvance : kAdvance;
    return {advance * pixelSize * static_cast<float>(Utf8::Length(text)), LineHeight(font, pixelSize)};
}

float HeadlessFonts::LineHeight(std::string_view, float pixelSize) {
    return kLineHeight * pixelSize;
}

}  // namespace Engine
