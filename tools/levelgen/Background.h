#pragma once
// The pack background pictures, drawn procedurally to match each pack's name: layered silhouettes
// (hills, waves, dunes, peaks, tree lines) under a graded sky, with a sun or moon, soft glows and
// small scattered details (flowers, sparkles, leaves, stars). Portrait sized, encoded as PNG; the same
// scene and seed give the same bytes. Colours vary with a row or a column, rarely with both, so
// that the pictures stay small.
#include <cstdint>
#include <string>
#include <vector>

namespace LevelGen {

class Background {
public:
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;

    enum class Scene { Garden, Ocean, Desert, Mountains, Forest, Night };

    // RGB pixels row by row.
    static std::vector<uint8_t> Render(Scene scene, uint64_t seed, int width = Width, int height = Height);
    // Makes a drawn scene a picture of its own: mirrored when asked, and lit for a time of day
    // (0 dawn, rosy; 0.5 midday, as drawn; 1 dusk, violet), so that the categories of one pack
    // each look their own.
    static void Relight(std::vector<uint8_t>& rgb, int width, int height, double timeOfDay, bool mirror);
    static std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgb, int width, int height);
    // Renders and writes the file; throws std::runtime_error when it cannot be written.
    static void Write(const std::string& path, Scene scene, uint64_t seed);
};

}  // namespace LevelGen
