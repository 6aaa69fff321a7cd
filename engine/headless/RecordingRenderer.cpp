/*
 * Stores copies of the draw calls of one frame, with running counts beside them. BeginFrame
 * empties the lists and counts, so results stay readable after a frame ends until the next one
 * begins.
 */
#include "engine/headless/RecordingRenderer.h"

#include <algorithm>

namespace Engine {

void RecordingRenderer::BeginFrame(Color clearColor) {
    clear = clearColor;
    geometry.clear();
    texts.clear();
    clips.clear();
    clipsPushed.clear();
    geometryCount = textCount = 0;
}

void RecordingRenderer::DrawGeometry(std::string_view texture, std::span<const DrawVertex> vertices,
                                     std::span<const int> indices) {
    // Counted before the early return, so calls that are not stored still show in the count.
    ++geometryCount;
    if (!record || vertices.empty()) return;
    GeometryCall call;
    call.texture = std::string(texture);
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (auto& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Corner plus size: x from 10 to 30 and y from 5 to 25 give 10, 5, 20, 20.
    call.bounds = {minX, minY, maxX - minX, maxY - minY};
    call.color = vertices[0].color;
    call.vertexCount = static_cast<int>(vertices.size());
    call.indexCount = static_cast<int>(indices.size());
    call.vertices.assign(vertices.begin(), vertices.end());
    geometry.push_back(std::move(call));
}

void RecordingRenderer::DrawText(const TextDraw& text) {
    ++textCount;
    if (!record) return;
    TextCall call;
    call.text = std::string(text.text);
    call.font = std::string(text.font);
    call.pixelSize = text.pixelSize;
    call.bold = text.bold;
    call.color = text.color;
    call.outlineColor = text.outlineColor;
    call.outlinePixels = text.outlinePixels;
    std::copy(std::begin(text.corners), std::end(text.corners), std::begin(call.corners));
    texts.push_back(std::move(call));
}

void RecordingRenderer::PushClip(Rect screenRect) {
    // The stack of open clips is kept even when not recording, so ClipDepth stays right;
    // clipsPushed is the frame's history and is not popped.
    clips.push_back(screenRect);
    if (record) clipsPushed.push_back(screenRect);
}

void RecordingRenderer::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

// The pointer leads into the stored list, so it holds only until the next recorded text or
// BeginFrame.
const RecordingRenderer::TextCall* RecordingRenderer::FindText(std::string_view fragment) const {
    for (auto& t : texts)
        if (t.text.find(fragment) != std::string::npos) return &t;
    return nullptr;
}

}  // namespace Engine
