/*
 * Computes text sizes from a character count and fixed ratios, without loading a font.
 */
#include "engine/HeadlessFonts.h"

namespace Engine {

namespace {
// Characters, not bytes: UTF-8 continuation bytes do not advance.
int CodePoints(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

Vector2 HeadlessFonts::Measure(std::string_view font, float pixelSize, bool bold, std::string_view text) {
    // The icon font ignores the bold flag. Three characters of a plain font at size 20 measure 33
    // by 24.
    float advance = font == "icons" ? kIconAdvance : (bold || font == "bold") ? kBoldAdvance : kAdvance;
    return {advance * pixelSize * static_cast<float>(CodePoints(text)), LineHeight(font, pixelSize)};
}

float HeadlessFonts::LineHeight(std::string_view, float pixelSize) {
    return kLineHeight * pixelSize;
}

}  // namespace Engine
