#pragma once
// A renderer that keeps what a frame drew, so tests can check what is drawn where.
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace Engine {

class RecordingRenderer : public IRenderer {
public:
    struct GeometryCall {
        std::string texture;
        Rect bounds;  // screen pixels, x, y = top-left
        Color color;  // of the first vertex
        int vertexCount = 0;
        int indexCount = 0;
        std::vector<DrawVertex> vertices;
    };
    struct TextCall {
        std::string text;
        std::string font;
        float pixelSize = 0;
        bool bold = false;
        Color color;
        Color outlineColor;
        float outlinePixels = 0;
        Vector2 corners[4];  // top-left, top-right, bottom-right, bottom-left
        Vector2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
    };

    // Off: calls are counted only (for benchmarks).
    bool record = true;

    void BeginFrame(Color clear) override;
    void DrawGeometry(std::string_view texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices) override;
    void DrawText(const TextDraw& text) override;
    void PushClip(Rect screenRect) override;
    void PopClip() override;
    void EndFrame() override { ++frames; }

    const std::vector<GeometryCall>& Geometry() const { return geometry; }
    const std::vector<TextCall>& Texts() const { return texts; }
    // The first text run containing the fragment, or nothing.
    const TextCall* FindText(std::string_view fragment) const;
    Color ClearColor() const { return clear; }
    int Frames() const { return frames; }
    int GeometryCount() const { return geometryCount; }
    int TextCount() const { return textCount; }
    int ClipDepth() const { return static_cast<int>(clips.size()); }
    const std::vector<Rect>& ClipsPushed() const { return clipsPushed; }

private:
    std::vector<GeometryCall> geometry;
    std::vector<TextCall> texts;
    std::vector<Rect> clips;
    std::vector<Rect> clipsPushed;
    Color clear;
    int frames = 0, geometryCount = 0, textCount = 0;
};

}  // namespace Engine
