#pragma once
// Draws the scene through an SDL renderer: meshes with SDL_RenderGeometry (plain or textured with an
// image resource), text as cached string textures placed on their quads, and a clip stack. Works the
// same on a window's renderer and on a software renderer drawing into a surface.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/MeshCache.h"
#include "engine/sdl/ScaledImageCache.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/TextCache.h"

namespace Engine {

class SdlRenderer : public IRenderer {
public:
    enum class Output { Window, Surface };

    // Does not own the SDL renderer; the fonts must outlive this.
    SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, Output output);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame(Color clear) override;
    void DrawGeometry(std::string_view texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices) override;
    void DrawText(const TextDraw& text) override;
    void PushClip(Rect screenRect) override;
    void PopClip() override;
    // Presents a window frame (saving it first when a capture was asked for); flushes a surface's.
    void EndFrame() override;

    // The next EndFrame writes the finished frame to a PNG before presenting it.
    void CaptureNextFrame(std::string path);
    // Result of the last capture: true when the file was written.
    bool LastCaptureSucceeded() const { return captureOk; }
    // A picture decoded aside has arrived since the last frame: draw again to show it.
    bool PicturesArrived() const { return images.Arrived(); }
    // Writes what the renderer has drawn so far (the current frame before presenting) as a PNG.
    bool SavePng(const std::string& path);

    // Draws each frame at this many times the output's resolution and scales it down smoothly: the
    // edges of shapes come out anti-aliased. 1 (the default) draws directly.
    void SetSupersampling(int factor);
    int Supersampling() const { return supersample; }

    SDL_Renderer* Native() const { return renderer; }
    // Whether the processor draws (the picture caches are used), and the time the last EndFrame spent
    // in the present itself, in seconds: what the frame cost before it is the game's own drawing.
    bool KeepsPictures() const { return keepsPictures; }
    double LastPresentSeconds() const { return lastPresentSeconds; }
    size_t CachedTextCount() const { return text.Count(); }
    // Pictures kept ready at the size they are drawn at (where the processor draws only).
    size_t CachedScaledImageCount() const { return scaledImages.Count(); }

private:
    struct Quad {
        SDL_FRect dst;
        SDL_Rect src;
        SDL_Color color;
    };
    // A mesh made only of upright rectangles (four vertices and two triangles each), drawn as fills
    // or copies; false, having drawn nothing, for any other mesh.
    bool DrawQuads(std::string_view texturePath, SDL_Texture* texture, std::span<const DrawVertex> vertices,
                   std::span<const int> indices);
    static bool ReadQuad(std::span<const DrawVertex> quad, std::span<const int> indices, int base,
                         int textureWidth, int textureHeight, Quad& out);
    void DrawTextQuad(SDL_Texture* texture, int width, int height, const Vector2 corners[4], Color color);
    void ApplyClip();
    bool BeginSupersampledFrame();

    SDL_Renderer* renderer;
    Output output;
    ImageCache images;
    TextCache text;
    MeshCache meshes;               // used where the processor draws only
    ScaledImageCache scaledImages;  // likewise
    bool keepsPictures;             // the processor draws: the two caches above pay
    double lastPresentSeconds = 0;
    std::vector<SDL_Rect> clips;
    bool clippedAway = false;  // the clip stack's intersection is empty: nothing draws
    std::vector<SDL_Color> colors;
    std::vector<Quad> quads;
    int supersample = 1;
    SDL_Texture* target = nullptr;  // the large frame while supersampling
    bool drawingToTarget = false;
    std::string captureTo;
    bool captureOk = false;
};

}  // namespace Engine
