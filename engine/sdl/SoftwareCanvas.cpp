/*
 * Draws scenes into a memory surface instead of a window, so the finished picture can be saved as
 * a PNG or read pixel by pixel. Create builds a chain, pixel surface, SDL software renderer, then
 * SdlRenderer, and each link uses the one before it, so teardown runs backwards. The constructor
 * and Resize both go through Create, while the fonts are made once and outlive each rebuild.
 */
#include "engine/sdl/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/FileIo.h"
#include "engine/Log.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SdlRenderer.h"

namespace Engine {

struct SoftwareCanvas::Surface {
    SurfacePtr pixels;
    RendererPtr renderer;  // goes first: it draws into the pixels
};

SoftwareCanvas::SoftwareCanvas(int width_, int height_)
    : fonts(std::make_unique<SdlFonts>()), width(width_), height(height_) {
    Create();
}

SoftwareCanvas::~SoftwareCanvas() {
    renderer.reset();  // its textures belong to the SDL renderer
    surface.reset();
}

void SoftwareCanvas::Create() {
    if (width <= 0 || height <= 0) throw std::runtime_error("SoftwareCanvas: the size must be positive");
    // On a rebuild the old renderer must go while its SDL renderer still exists, which the next
    // line destroys.
    renderer.reset();
    surface = std::make_unique<Surface>();
    surface->pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface->pixels) throw std::runtime_error(std::string("SoftwareCanvas: ") + SDL_GetError());
    surface->renderer.reset(SDL_CreateSoftwareRenderer(surface->pixels.get()));
    if (!surface->renderer) throw std::runtime_error(std::string("SoftwareCanvas: ") + SDL_GetError());
    renderer = std::make_unique<SdlRenderer>(surface->renderer.get(), *fonts, SdlRenderer::Output::Surface);
    // A new SdlRenderer starts at factor 1, so the chosen factor is applied again after each
    // rebuild.
    renderer->SetSupersampling(supersample);
}

void SoftwareCanvas::SetSupersampling(int factor) {
    supersample = factor;
    renderer->SetSupersampling(factor);
}

// A real change of size discards the picture and replaces the renderer, so references from
// Renderer() must be fetched again.
void SoftwareCanvas::Resize(int width_, int height_) {
    if (width_ == width && height_ == height) return;
    width = width_;
    height = height_;
    Create();
}

IRenderer& SoftwareCanvas::Renderer() {
    return *renderer;
}
IFontService& SoftwareCanvas::Fonts() {
    return *fonts;
}

bool SoftwareCanvas::SavePng(const std::string& path) {
    // SDL may still hold queued draw commands; without the flush the pixels could lack the latest
    // drawing.
    SDL_RenderFlush(surface->renderer.get());
    const SurfacePtr opaque(SDL_ConvertSurfaceFormat(surface->pixels.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque) {
        Log::Error("[SoftwareCanvas] Cannot save the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    // Encoded in memory first, then written with every write and the close checked: the image
    // library's own file writes let a full disk pass for success with a cut file.
    const size_t raw = static_cast<size_t>(opaque->pitch) * static_cast<size_t>(opaque->h);
    // For a raw size of 30000 bytes this gives 30000 + 468 + 65536 = 96004.
    std::string png(raw + raw / 64 + 65536, '\0');  // more than the stored, uncompressed worst case
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!memory || IMG_SavePNG_RW(opaque.get(), memory, 0) != 0) {
        if (memory) SDL_RWclose(memory);
        Log::Error("[SoftwareCanvas] Cannot encode the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    // The stream position after encoding is the PNG's length; the rest of the buffer is unused
    // padding.
    png.resize(static_cast<size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    if (const Expected<void> written = FileIo::WriteInPlace(path, png); !written) {
        Log::Error("[SoftwareCanvas] Cannot save the screenshot: " + written.Error());
        return false;
    }
    return true;
}

Color SoftwareCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    SDL_RenderFlush(surface->renderer.get());
    const SDL_Surface* s = surface->pixels.get();
    // Pitch counts bytes and may include row padding, so the row is found in bytes before indexing
    // 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    // 0xFF102030 splits into red 0x10, green 0x20, blue 0x30 and alpha 0xFF.
    return Color::FromBytes(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                            static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24));
}

}  // namespace Engine
