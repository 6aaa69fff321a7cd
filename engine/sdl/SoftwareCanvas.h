#pragma once
// Drawing without a window or a video device: an SDL software renderer over an in-memory surface, with
// the real fonts. Pair it with the headless backend (same screen size; install Fonts() with
// Application::SetBackend so text is measured as it is drawn) to render frames under CI and save them.
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace Engine {

class SdlFonts;
class SdlRenderer;

class SoftwareCanvas {
public:
    // Throws std::runtime_error when the surface or renderer cannot be made.
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    IRenderer& Renderer();
    IFontService& Fonts();
    int Width() const { return width; }
    int Height() const { return height; }
    // Draw at this many times the resolution and scale down, for smooth edges (1: off, the fastest).
    void SetSupersampling(int factor);
    // A new surface of another size (cached textures are made again as needed).
    void Resize(int width, int height);

    // The last drawn frame as an opaque PNG; false (and a log line) when it cannot be written.
    bool SavePng(const std::string& path);
    // One pixel of the last drawn frame; transparent black outside the surface.
    Color PixelAt(int x, int y) const;

private:
    struct Surface;
    void Create();
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<SdlRenderer> renderer;
    int width, height;
    int supersample = 1;
};

}  // namespace Engine
