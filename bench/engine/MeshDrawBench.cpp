// Meshes drawn through SDL's software renderer: a frame at 1080 x 1920 of a field with and without the
// keyboard's focus ring round it (three bands of 44 quads), and the walk that finds where a mesh must reach
// SDL in more than one call, over a ring of many thin quads.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/FocusRing.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/RectanglePairs.h"
#include "engine/sdl/SoftwareCanvas.h"

namespace {

using namespace Engine;

void BM_FocusRingFrame(benchmark::State& state) {
    SoftwareCanvas pixels{1080, 1920};
    Scene scene;
    HeadlessRunner runner{&scene};
    Application::SetBackend(&runner.Platform(), &pixels.Fonts(), &runner.Audio());
    runner.Resize(1080, 1920);
    Object* root = scene.CreateCanvas();
    root->GetComponent<Canvas>()->SetClearColor(Color::White());
    Object* field = scene.CreateObject("field", root);
    field->Rect().Place({0.5f, 0.5f}, {816, 104}, {0, 500});
    field->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.95f, 1});
    Object* ring = scene.CreateObject("focus_ring", root);
    ring->Rect().Stretch();
    ring->AddComponent<FocusRing>()->SetColor({1, 0.62f, 0.1f, 1});
    scene.Events().SetFocus(field);
    scene.Events().ShowFocus(state.range(0) != 0);
    for (auto _ : state) {
        runner.Step();
        scene.Draw(pixels.Renderer());
    }
}
BENCHMARK(BM_FocusRingFrame)->ArgName("ring")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A band of `quads` thin quads round a circle, two triangles each, as the ring's bands are made.
void BM_FindFalseRectangles(benchmark::State& state) {
    const int quads = static_cast<int>(state.range(0));
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < quads; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(quads);
        vertices.push_back({{500 + 300 * std::cos(a), 500 + 300 * std::sin(a)}, Color::White(), {}});
        vertices.push_back({{500 + 320 * std::cos(a), 500 + 320 * std::sin(a)}, Color::White(), {}});
    }
    for (int i = 0; i < quads; ++i) {
        const int a = 2 * i, b = 2 * ((i + 1) % quads);
        indices.insert(indices.end(), {a, a + 1, b + 1, b + 1, b, a});
    }
    const std::vector<SDL_Color> colors(vertices.size(), SDL_Color{255, 255, 255, 255});
    const TriangleArrays mesh = ArraysOf(vertices, colors);
    for (auto _ : state) benchmark::DoNotOptimize(FalseRectangleBreaks(mesh, false, indices));
    state.SetItemsProcessed(state.iterations() * 2 * quads);
}
BENCHMARK(BM_FindFalseRectangles)->Arg(44)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
