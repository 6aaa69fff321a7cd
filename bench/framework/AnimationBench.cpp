// One frame of a board of a few hundred tiles, every one moved, scaled or faded by value animations,
// as the game's boards and lists are.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/RecordingRenderer.h"
#include "framework/UIAnimation.h"
#include "framework/game/UIAnimation.h"

namespace {

using Animation = ZedovIrod::UIAnimation;

struct AnimatedBoard {
    // Declared before the scene, so it is built first and destroyed last.
    Engine::HeadlessRunner runner;
    Engine::Scene scene;
    Engine::RecordingRenderer renderer;
    // Plain pointers in creation order to objects made through the scene, kept so that
    // BM_OneShotChurn can pick tiles by index.
    std::vector<Engine::Object*> tiles;

    explicit AnimatedBoard(int elements) {
        renderer.record = false;
        Engine::Object* canvas = scene.CreateCanvas();
        Engine::Object* board = scene.CreateObject("board", canvas);
        board->Rect().Stretch();
        for (int i = 0; i < elements; ++i) {
            Engine::Object* tile = scene.CreateObject("tile" + std::to_string(i), board);
            // Twelve tiles to a row: tile 25 gets column 1, row 2 and so sits at (145, 240).
            const int column = i % 12, row = i / 12;
            const Engine::Vector2 home{60.f + static_cast<float>(column) * 85,
                                       100.f + static_cast<float>(row) * 70};
            tile->Rect().Place({0, 0}, {76, 60}, home);
            auto* image = tile->AddComponent<Engine::Image>();
            image->SetShape(Engine::Image::Shape::Rounded);
            image->SetCornerRadius(12);
            Engine::Object* label = scene.CreateObject("letter", tile);
            label->Rect().Stretch();
            auto* text = label->AddComponent<Engine::Text>();
            text->SetText(std::string(1, static_cast<char>('A' + i % 26)));
            text->SetRaycastTarget(false);

            // Three looping animations per tile: a move, a scale and a fade or a colour change.
            Animation* move = Animation::PositionY(&tile->Rect(), home.y, home.y + 20,
                                                   0.6f + 0.01f * static_cast<float>(i % 7));
            // The move lasts 0.60 to 0.66 s depending on i % 7, so the tiles do not all turn round
            // in the same frame.
            move->loopType = Animation::LoopType::Reverse;
            move->style = Animation::Style::EaseOut;
            move->Play();
            // Only the x scale loops; the pops of BM_OneShotChurn drive y, so the two do not set
            // the same axis.
            Animation* scale = Animation::ScaleX(&tile->Rect(), 1, 1.1f, 0.4f);
            scale->loopType = Animation::LoopType::Reverse;
            scale->Play();
            // Even tiles fade and odd ones change colour. Either way a tile ends up with three
            // animations, the factor the benchmarks below multiply by; change both together.
            if (i % 2 == 0) {
                Animation* fade = Animation::Alpha(tile, 1, 0.4f, 0.5f);
                fade->loopType = Animation::LoopType::Reverse;
                fade->Play();
            } else {
                // The tint uses the other UIAnimation class, which has its own LoopType, so the
                // board puts both classes under load.
                Tolvik::UIAnimation* tint = Tolvik::UIAnimation::Color(image, Engine::Color::White(),
                                                                       Engine::Color(1, 0.8f, 0.3f), 0.5f);
                tint->loopType = Tolvik::UIAnimation::LoopType::Repeat;
                tint->Play();
            }
            tiles.push_back(tile);
        }
        // Two frames run before any timing, so first-step work is not measured.
        runner.Step(2);
    }
};

// Scene step (every component's update, the animations among them) of the animated board.
void BM_AnimatedBoardStep(benchmark::State& state) {
    AnimatedBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) board.scene.Step(Engine::HeadlessRunner::kFrameSeconds);
    // Gives a rate in animation updates: with 300 tiles, each step counts as 900 items.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
    state.counters["animations"] = static_cast<double>(state.range(0) * 3);
}
BENCHMARK(BM_AnimatedBoardStep)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// A whole frame: step and draw.
void BM_AnimatedBoardFrame(benchmark::State& state) {
    AnimatedBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.scene.Step(Engine::HeadlessRunner::kFrameSeconds);
        board.scene.Draw(board.renderer);
    }
    state.counters["animations"] = static_cast<double>(state.range(0) * 3);
}
BENCHMARK(BM_AnimatedBoardFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

// Animations made and removed on the fly: every frame 30 tiles get a short pop that destroys itself.
void BM_OneShotChurn(benchmark::State& state) {
    // The board's own 900 looping animations keep running, so the time measured is theirs plus the
    // making and removal of the pops.
    AnimatedBoard board(300);
    // Carries on from frame to frame, so the pops walk round the board: at 30 of 300 tiles a
    // frame, a tile's turn comes again after 10 frames.
    size_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 30; ++k) {
            Engine::Object* tile = board.tiles[next++ % board.tiles.size()];
            Animation* pop = Animation::ScaleY(&tile->Rect(), 0.8f, 1, 0.1f);
            pop->style = Animation::Style::EaseOut;
            pop->Play();
        }
        // One step per batch of 30 moves the pops on, so that earlier ones run out while new ones
        // are being added.
        board.scene.Step(Engine::HeadlessRunner::kFrameSeconds);
    }
}
BENCHMARK(BM_OneShotChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
