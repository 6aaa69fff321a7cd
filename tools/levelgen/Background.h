#pragma once
// The pack background pictures, drawn procedurally to match each pack's name: layered silhouettes
// (hills, waves, dunes, peaks, tree lines) under a graded sky, with a sun or moon, soft glows and
// small scattered details (flowers, sparkles, leaves, stars). Portrait sized, encoded as PNG; the same
// scene and seed give the same bytes. Colours vary with a row or a column, rarely with both, so
// that the pictures stay small.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace LevelGen {

class Background {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    enum class Scene { Garden, Ocean, Desert, Mountains, Forest, Night };

    // Hands the drawn picture over a band of rows at a time (RGB row by row: the rows, the first
    // row's number, their count), so that a large picture is never held whole in full colour. Every
    // band size draws the same pixels.
    static constexpr int kBandRows = 128;  // about 1.6 MB in floating point at the full width
    using BandSink = std::function<void(uint8_t* rgb, int firstRow, int count)>;
    static void Draw(Scene scene, uint64_t seed, int width, int height, const BandSink& band,
                     int bandRows = kBandRows);
    // RGB pixels row by row, the whole picture drawn on one canvas.
    static std::vector<uint8_t> Render(Scene scene, uint64_t seed, int width = kWidth, int height = kHeight);
    // The picture as a PNG file, encoded band by band as it is drawn, and lit as Relight does
    // (midday and unmirrored leave it as drawn).
    static std::vector<uint8_t> Picture(Scene scene, uint64_t seed, int width = kWidth, int height = kHeight,
                                        double timeOfDay = 0.5, bool mirror = false);
    // Makes a drawn scene a picture of its own: mirrored when asked, and lit for a time of day
    // (0 dawn, rosy; 0.5 midday, as drawn; 1 dusk, violet), so that the categories of one pack
    // each look their own.
    static void Relight(std::vector<uint8_t>& rgb, int width, int height, double timeOfDay, bool mirror);
    static std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgb, int width, int height);
    // Draws and writes the file; throws std::runtime_error when it cannot be written.
    static void Write(const std::string& path, Scene scene, uint64_t seed);
};

}  // namespace LevelGen
