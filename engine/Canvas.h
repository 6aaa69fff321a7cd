#pragma once
// The root surface of the user interface. Its rectangle covers the window; it is scaled so that the
// reference resolution (1080 x 1920) fits the window, keeping its aspect (the shorter fit wins).
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Canvas : public Component {
public:
    static constexpr uint8_t kKind = kCanvas;
    using KindBase = Canvas;
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    static constexpr Vector2 kReferenceResolution{1080, 1920};

    Canvas() : Component(kCanvas) {}

    float ScaleFactor() const { return scaleFactor; }
    RenderMode Mode() const { return RenderMode::ScreenSpaceOverlay; }
    // Lays the canvas rectangle over a window of the given pixel size (the scene calls this when it changes).
    void FitToScreen(int width, int height);
    // Background colour the frame is cleared to.
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color c) { clearColor = c; }

protected:
    void Awake() override;

private:
    float scaleFactor = 1;
    Color clearColor = Color::Black();
};

}  // namespace Engine
