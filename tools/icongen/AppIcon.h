#pragma once
// The game's application icon, drawn from a few shapes so that every size is sharp: an orange letter
// tile with rounded corners, a faint letter wheel and a white "W" drawn as one stroke. The same shapes
// give the raster sizes of the icon theme and its scalable picture.
#include <cstdint>
#include <string>
#include <vector>

namespace IconGen {

class AppIcon {
public:
    // The raster sizes of the hicolor theme the install fills.
    static const std::vector<int>& Sizes();

    // RGBA pixels row by row, straight (not premultiplied) alpha, size x size.
    static std::vector<uint8_t> Render(int size);
    // The same icon as an SVG document.
    static std::string Svg();

    // Writes folder/hicolor/NxN/apps/name.png for every size and folder/hicolor/scalable/apps/name.svg;
    // throws std::runtime_error when a file cannot be written.
    static void WriteTheme(const std::string& folder, const std::string& name);
};

}  // namespace IconGen
