#pragma once
// Draws the scene through an SDL renderer: meshes with SDL_RenderGeometry (plain or textured with an
// image resource), text as cached string textures placed on their quads, and a clip stack. Works the
// same on a window's renderer and on a software renderer drawing into a surface.
//
// A window drawn by the processor keeps its frame: a frame's commands are recorded, compared with the
// last frame's (FrameDamage), and only the part of the picture that changed is drawn again, over the
// kept frame, which is then copied to the window. While a finger drags across the wheel, the board,
// the backdrop and the buttons are not drawn again at all.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/MeshCache.h"
#include "engine/sdl/ScaledImageCache.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/VeilLayer.h"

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
    bool PicturesPending() const { return images.Pending(); }
    // Part of the last frame was drawn roughly (a shape stretched or faded from a picture of another
    // size while it changed): draw the next frame, which shows it exactly once it stays put.
    bool RoughlyDrawn() const { return roughlyDrawn; }
    // Writes what the renderer has drawn so far (the current frame before presenting) as a PNG.
    bool SavePng(const std::string& path);

    // Draws each frame at this many times the output's resolution and scales it down smoothly: the
    // edges of shapes come out anti-aliased. 1 (the default) draws directly.
    void SetSupersampling(int factor);
    int Supersampling() const { return supersample; }

    // Keeps the frame and draws only what changed (on by default where it applies: a window drawn by
    // the processor, without supersampling). Off draws every frame whole.
    void SetKeepsFrame(bool value);
    bool KeepsFrame() const {
        return keepsFrame && keepsPictures && output == Output::Window && supersample == 1;
    }
    // The part of the last frame that was drawn (the whole frame where the frame is not kept).
    PixelBox LastDrawnBox() const { return lastDrawn; }
    // The window lost its picture (uncovered, restored): the next frame is shown whole. Otherwise a
    // kept frame drawn into a window's own pixels (SDL's software renderer) shows only what changed.
    void PresentWhole() { presentWhole = true; }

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
    // The drawing itself, of a frame drawn whole or of the changed part of a kept one.
    // Returns true where the mesh was drawn only roughly (MeshCache::Drawn::Roughly).
    bool DrawGeometryNow(std::string_view texture, std::span<const DrawVertex> vertices,
                         std::span<const int> indices);
    void DrawTextNow(const TextDraw& text);
    void PushClipNow(Rect screenRect);
    void PopClipNow();

    // A kept frame's recording: each command with what it needs to be drawn later.
    struct Recorded {
        enum class Kind : uint8_t { Geometry, Text, PushClip, PopClip } kind;
        std::string texture;  // geometry: the image path
        std::string text, font;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        TextDraw draw;  // its strings are text and font, pointed to when it is drawn
        Rect clip;
        PixelBox box;
    };
    void Record(Recorded command, uint64_t hash);
    // A plain translucent rectangle over the whole window, drawn outside any clip (a popup's dim): the
    // first of the frame, with its place among the recorded commands and among the drawing ones.
    struct Veil {
        bool found = false;
        size_t record = 0, command = 0;
        SDL_Color color{};
    };
    Veil FindVeil() const;
    // Draws the recorded commands [firstRecord, lastRecord) that reach into box (the first of them the
    // drawing command numbered command), marking in marks those drawn only roughly.
    void DrawRecorded(size_t firstRecord, size_t lastRecord, size_t command, PixelBox box,
                      FrameDamage& marks);
    void ClearKept(PixelBox box);
    PixelBox RecordedClip() const;
    bool BeginKeptFrame();
    void DrawKeptFrame();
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
    std::vector<DrawVertex> splitVertices;  // a textured mesh cut into triangles the rasteriser can take
    std::vector<int> splitIndices;
    std::vector<Quad> quads;
    int supersample = 1;
    TexturePtr target;  // the large frame while supersampling
    bool drawingToTarget = false;
    std::string captureTo;
    bool captureOk = false;

    bool keepsFrame = true;
    bool recording = false;  // this frame's commands are recorded, drawn at EndFrame
    TexturePtr kept;         // the kept frame
    int keptWidth = 0, keptHeight = 0;
    Color keptClear;
    FrameDamage damage;
    std::vector<Recorded> recorded;
    std::vector<FrameDamage::Command> recordedKeys;
    std::vector<DrawVertex> recordedVertices;
    std::vector<int> recordedIndices;
    std::vector<PixelBox> recordedClips;  // the clip stack while recording
    PixelBox lastDrawn;
    VeilLayer underVeil;      // what the frame's veil covers
    FrameDamage underDamage;  // what changed there, from the commands under the veil
    bool roughlyDrawn = false;
    bool drawingKept = false;         // DrawKeptFrame is drawing the changed part
    SDL_Window* ownPixels = nullptr;  // the window whose pixels SDL's software renderer draws into
    bool presentWhole = true;
    bool presentPart = false;  // this frame shows only presentBox of the window
    PixelBox presentBox;
};

}  // namespace Engine
