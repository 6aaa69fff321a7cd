// The cost of a pointer move in a scene of 100 or 2,000 objects: while a drag handler holds the pointer
// (what a finger on the letter wheel does every frame), and hovering with no button down (a hit test
// of the scene). The objects are tiles in rows, many of them in panels away from the pointer and in a
// hidden pool, as the game's screens, popups and coin pool are.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"

namespace {

using namespace Engine;

class Dragged : public Component, public IBeginDragHandler, public IDragHandler {
public:
    int drags = 0;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override { ++drags; }
};

struct PointerScene {
    HeadlessRunner runner;
    Scene scene;
    Dragged* dragged = nullptr;

    explicit PointerScene(int objects) {
        Object* canvas = scene.CreateCanvas();
        // Panels of 20 tiles with a letter each (two objects a tile), a third of them hidden.
        int made = 0;
        for (int p = 0; made < objects; ++p) {
            Object* panel = scene.CreateObject("panel" + std::to_string(p), canvas);
            panel->Rect().Place({0, 0}, {1000, 300}, {540, 150.f + static_cast<float>(p % 6) * 300});
            panel->AddComponent<AlphaGroup>();
            if (p % 3 == 2) panel->SetActive(false);
            for (int i = 0; i < 10 && made < objects; ++i, made += 2) {
                Object* tile = scene.CreateObject("tile", panel);
                tile->Rect().Place({0, 0}, {90, 90}, {60.f + static_cast<float>(i) * 95, 150});
                tile->AddComponent<Image>()->SetShape(Image::Shape::Rounded);
                Object* letter = scene.CreateObject("letter", tile);
                letter->Rect().Stretch();
                letter->AddComponent<Text>()->SetText("A");
            }
        }
        Object* wheel = scene.CreateObject("wheel", canvas);
        wheel->Rect().Place({0, 0}, {400, 400}, {540, 960});
        wheel->AddComponent<Image>();
        dragged = wheel->AddComponent<Dragged>();
        runner.Step(2);
    }
};

void BM_PointerMoveWhileDragging(benchmark::State& state) {
    PointerScene s(static_cast<int>(state.range(0)));
    auto& events = s.scene.Events();
    events.PointerDown(0, {540, 960});
    events.PointerMove(0, {600, 960});  // the drag begins
    float x = 0;
    for (auto _ : state) {
        x = x > 300 ? 0 : x + 3;
        events.PointerMove(0, {400 + x, 900 + x / 2});
    }
    events.PointerUp(0, {540, 960});
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PointerMoveWhileDragging)->Arg(100)->Arg(2000);

void BM_PointerHover(benchmark::State& state) {
    PointerScene s(static_cast<int>(state.range(0)));
    auto& events = s.scene.Events();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 7;
        events.PointerMove(0, {40 + x, 300 + x});
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PointerHover)->Arg(100)->Arg(2000);

// The same hover with the scene changing between moves, as while something animates (a tile pulses):
// only the bounds of the changed subtree and its ancestors are computed again.
void BM_PointerHoverWhileAnimating(benchmark::State& state) {
    PointerScene s(static_cast<int>(state.range(0)));
    auto& events = s.scene.Events();
    RectTransform& pulsing = s.scene.FindObject("tile")->Rect();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 7;
        const float scale = 1 + (x / 1000) * 0.2f;
        pulsing.SetLocalScale({scale, scale, 1});
        events.PointerMove(0, {40 + x, 300 + x});
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PointerHoverWhileAnimating)->Arg(100)->Arg(2000);

// Every cached rectangle and bound thrown away between moves, as after a window resize: the worst case.
void BM_PointerHoverAfterResize(benchmark::State& state) {
    PointerScene s(static_cast<int>(state.range(0)));
    auto& events = s.scene.Events();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 7;
        RectTransform::InvalidateAll();
        events.PointerMove(0, {40 + x, 300 + x});
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PointerHoverAfterResize)->Arg(100)->Arg(2000);

}  // namespace
