#pragma once
// What a backend (the SDL window or the headless one) provides to the engine. Nothing here knows SDL.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

struct DrawVertex {
    Vector2 position;  // screen pixels, y down
    Color color;
    Vector2 uv;
};

// The smallest rectangle holding every vertex (nothing for none).
inline Rect BoundsOf(std::span<const DrawVertex> vertices) {
    if (vertices.empty()) return {};
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (const auto& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// One run of text to draw: the text rendered at pixelSize, placed on the quad of four screen corners
// (top-left, top-right, bottom-right, bottom-left).
struct TextDraw {
    std::string_view text;
    std::string_view font;
    float pixelSize = 0;
    bool bold = false;
    Color color;
    Color outlineColor = Color::Clear();
    float outlinePixels = 0;
    Vector2 corners[4];
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void BeginFrame(Color clear) = 0;
    // Triangles in screen pixels; texture is an image resource path or empty for untextured.
    virtual void DrawGeometry(std::string_view texture, std::span<const DrawVertex> vertices,
                              std::span<const int> indices) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // Scissor rectangles in screen pixels (x, y = top-left); nested clips intersect.
    virtual void PushClip(Rect screenRect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
};

class IFontService {
public:
    virtual ~IFontService() = default;
    // Size of a single line of text at a pixel size.
    virtual Vector2 Measure(std::string_view font, float pixelSize, bool bold, std::string_view text) = 0;
    virtual float LineHeight(std::string_view font, float pixelSize) = 0;
};

class IAudioService {
public:
    virtual ~IAudioService() = default;
    // Starts a clip (a sound id or resource path) and returns a voice id, 0 when it cannot play.
    virtual int Play(std::string_view clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual float ClipLength(std::string_view clip) = 0;  // seconds; 0 when unknown
};

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual int ScreenWidth() = 0;  // window pixels
    virtual int ScreenHeight() = 0;
    virtual Rect SafeArea() = 0;  // window pixels, x, y = top-left
    virtual float Dpi() = 0;
    virtual void OpenURL(std::string_view url) = 0;
    virtual void Quit() = 0;
    virtual bool IsHeadless() = 0;
    // From any thread: a loop sleeping until the next change wakes for a frame (work done aside has
    // something for the main thread). Nothing where the loop never sleeps.
    virtual void WakeLoop() {}
    // The clipboard's text (empty when it holds none) and setting it; the system's in a window, the
    // platform's own memory headless.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(std::string_view text) = 0;
};

}  // namespace Engine
