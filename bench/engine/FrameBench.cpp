// One frame (step and draw) of a screen of a few hundred animated elements.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/AlphaGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RecordingRenderer.h"

namespace {

using namespace Engine;

// Drifts its element on a circle and fades it in and out, as the game's moving tiles do.
class Drift : public Component {
public:
    // Centre of the circle. Update writes an absolute position from it, so it has to match where
    // the tile was placed or the tile jumps there on its first update.
    Vector2 home;
    // Angle in radians added to the clock. The scene passes the tile's index, which keeps the
    // tiles out of step with each other.
    float phase = 0;
    // Borrowed from the same tile and used without a null check, so it must be set before the
    // scene's first step.
    Image* image = nullptr;

protected:
    void Update() override {
        // Doubling the clock makes one circle take pi seconds, about 3.14.
        float t = static_cast<float>(Time::Now()) * 2 + phase;
        Rect().SetAnchoredPosition(home + Vector2{std::cos(t), std::sin(t)} * 20);
        Color c = image->GetColor();
        // Maps the sine's -1 to 1 onto an alpha of 0 to 1, so 0 gives 0.5.
        image->SetColor(c.WithAlpha(0.5f + 0.5f * std::sin(t)));
    }
};

// Bounces its element's scale for ever with the tween facility.
void Bounce(Object& o) {
    // Each finished tween starts the next from its callback: up to 1.1 in 0.3 s, back to 1 in 0.3
    // s, then round again. The callbacks hold the object by reference, so it must outlive its
    // tweens.
    Tween::Scale(o, {1.1f, 1.1f, 1}, 0.3f, Ease::OutQuad, [&o] {
        Tween::Scale(o, {1, 1, 1}, 0.3f, Ease::OutQuad, [&o] { Bounce(o); });
    });
}

struct BenchScene {
    HeadlessRunner runner;
    Scene scene;
    RecordingRenderer renderer;

    explicit BenchScene(int elements) {
        renderer.record = false;
        Object* canvas = scene.CreateCanvas();
        Object* board = scene.CreateObject("board", canvas);
        board->Rect().Stretch();
        board->AddComponent<AlphaGroup>();
        for (int i = 0; i < elements; ++i) {
            Object* tile = scene.CreateObject("tile" + std::to_string(i), board);
            // Twelve tiles to a row: tile 13 gets column 1, row 1 and so sits at (145, 170).
            const int column = i % 12, row = i / 12;
            Vector2 home{60.f + static_cast<float>(column) * 85, 100.f + static_cast<float>(row) * 70};
            tile->Rect().Place({0, 0}, {76, 60}, home);
            auto* image = tile->AddComponent<Image>();
            image->SetShape(Image::Shape::Rounded);
            image->SetCornerRadius(12);
            Object* label = scene.CreateObject("letter", tile);
            label->Rect().Stretch();
            auto* text = label->AddComponent<Text>();
            text->SetText(std::string(1, static_cast<char>('A' + i % 26)));
            text->SetFontSize(36);
            text->SetRaycastTarget(false);
            if (i % 2 == 0) {
                auto* drift = tile->AddComponent<Drift>();
                drift->home = home;
                drift->phase = static_cast<float>(i);
                drift->image = image;
            } else {
                Bounce(*tile);
            }
        }
        // Two frames run here, so work done only on the first steps stays out of the timed loops.
        runner.Step(2);
    }
};

void BM_Frame(benchmark::State& state) {
    BenchScene s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.scene.Step(HeadlessRunner::kFrameSeconds);
        s.scene.Draw(s.renderer);
    }
    state.counters["elements"] = static_cast<double>(state.range(0));
    state.counters["draw calls"] = s.renderer.GeometryCount() + s.renderer.TextCount();
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// The same scene without drawing; set against BM_Frame at 300 elements, the difference is the cost
// of the draw.
void BM_StepOnly(benchmark::State& state) {
    BenchScene s(static_cast<int>(state.range(0)));
    for (auto _ : state) s.scene.Step(HeadlessRunner::kFrameSeconds);
}
BENCHMARK(BM_StepOnly)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
