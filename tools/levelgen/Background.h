#pragma once
// The pack background pictures: a soft vertical gradient in the pack's colour with a few large,
// faint light circles, portrait sized, encoded as PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace LevelGen {

class Background {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    // RGB pixels row by row; the same colour and seed give the same picture.
    static std::vector<uint8_t> Render(uint32_t rgb, uint64_t seed, int width = Width, int height = Height);
    static std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgb, int width, int height);
    // Renders and writes the file; throws std::runtime_error when it cannot be written.
    static void Write(const std::string& path, uint32_t rgb, uint64_t seed);
};

}  // namespace LevelGen
