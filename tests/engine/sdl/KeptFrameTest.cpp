// A window drawn by the processor keeps its frame and draws again only what changed: after every
// kind of change a scene goes through, the kept frame must show what drawing the whole frame shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/AlphaGroup.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectMask.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlInit.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SdlRenderer.h"

namespace Engine {
namespace {

constexpr int kWidth = 270, kHeight = 480;

// One software-rendered window on SDL's dummy video driver, and its pixels after each frame.
struct Window {
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderer> drawing;  // goes before the renderer it draws with
    Window(SdlFonts& fonts, bool keepsFrame) {
        window.reset(SDL_CreateWindow("kept", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) return;
        drawing = std::make_unique<SdlRenderer>(renderer.get(), fonts, SdlRenderer::Output::Window);
        drawing->SetKeepsFrame(keepsFrame);
    }
    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> out(static_cast<size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4);
        return out;
    }
};

// Pixels whose colour differs by more than a few levels: smoothing may differ by a level or two
// between a shape drawn directly and its kept picture, a stale region by far more.
int Different(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                         static_cast<int>((b[i] >> shift) & 0xff)) > 24) {
                ++n;
                break;
            }
    return n;
}

class KeptFrameTest : public ::testing::Test {
protected:
    KeptFrameTest() {
        Resources::SetRoot(WORDGAME_TEST_FIXTURES "/sdl");
        Application::SetBackend(&runner.Platform(), &fonts, &runner.Audio());
        runner.Resize(kWidth, kHeight);
        root = scene.CreateCanvas();
        root->GetComponent<Canvas>()->SetClearColor({0.1f, 0.1f, 0.2f, 1});
        backdrop = AddImage("backdrop", root, {0, 0}, {1080, 1920}, Color::White());
        backdrop->GetComponent<Image>()->SetSprite("gradient");
        board = AddImage("board", root, {0, 400}, {800, 600}, {0.2f, 0.6f, 0.3f, 1});
        board->GetComponent<Image>()->SetShape(Image::Shape::Rounded);
        board->GetComponent<Image>()->SetCornerRadius(60);
        for (int i = 0; i < 4; ++i)
            cells.push_back(AddImage("cell" + std::to_string(i), board,
                                     {-300.f + 200.f * static_cast<float>(i), 0}, {160, 160},
                                     {0.9f, 0.9f, 0.9f, 1}));
        label = scene.CreateObject("label", root);
        label->Rect().Place({0.5f, 0.5f}, {800, 160}, {0, -300});
        label->AddComponent<Text>()->SetText("WHEEL");
        window = scene.CreateObject("window", root);
        window->Rect().Place({0.5f, 0.5f}, {600, 300}, {0, -700});
        window->AddComponent<RectMask>();
        slider = AddImage("slider", window, {-200, 0}, {300, 300}, {0.9f, 0.2f, 0.2f, 1});
        fade = AddImage("fade", root, {300, -300}, {200, 200}, {0.2f, 0.3f, 0.9f, 1});
        fade->AddComponent<AlphaGroup>();
    }
    Object* AddImage(const std::string& name, Object* parent, Vector2 position, Vector2 size, Color color) {
        Object* o = scene.CreateObject(name, parent);
        o->Rect().Place({0.5f, 0.5f}, size, position);
        o->AddComponent<Image>()->SetColor(color);
        return o;
    }
    void Frame(Window& w) {
        runner.Step();
        scene.Draw(*w.drawing);
    }
    // Draws until the pictures a window decodes aside have all arrived and been drawn.
    void Settle(Window& w) {
        scene.Draw(*w.drawing);  // asks for the pictures
        for (int i = 0; i < 5000 && w.drawing->PicturesPending(); ++i) {
            SDL_Delay(1);
            scene.Draw(*w.drawing);
        }
        scene.Draw(*w.drawing);
    }

    // SDL's dummy video driver, chosen before SDL starts: no display is needed, and none is probed.
    struct DummyVideo {
        DummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
        ~DummyVideo() { unsetenv("SDL_VIDEODRIVER"); }
    } dummyVideo;
    SdlInit sdl{SDL_INIT_VIDEO};
    SdlFonts fonts;
    Scene scene;
    HeadlessRunner runner{&scene};
    Object *root = nullptr, *backdrop = nullptr, *board = nullptr, *label = nullptr, *window = nullptr,
           *slider = nullptr, *fade = nullptr;
    std::vector<Object*> cells;
};

TEST_F(KeptFrameTest, EveryKindOfChangeShowsAsAWholeFrameWould) {
    Window kept(fonts, true), whole(fonts, false);
    ASSERT_TRUE(kept.drawing && whole.drawing) << SDL_GetError();
    ASSERT_TRUE(kept.drawing->KeepsFrame());
    ASSERT_FALSE(whole.drawing->KeepsFrame());
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    Frame(kept);
    Settle(kept);
    Settle(whole);
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"a cell moves",
         [&] {
             cells[1]->Rect().SetAnchoredPosition({-100, 60});
         }},
        {"a cell is recoloured",
         [&] {
             cells[2]->GetComponent<Image>()->SetColor({0.9f, 0.7f, 0.1f, 1});
         }},
        {"a cell is hidden", [&] { cells[0]->SetActive(false); }},
        {"it comes back", [&] { cells[0]->SetActive(true); }},
        {"a cell moves half over another",
         [&] {
             cells[3]->Rect().SetAnchoredPosition({180, 0});
         }},
        {"the two swap order, nothing else", [&] { cells[3]->SetAsFirstSibling(); }},
        {"the text changes", [&] { label->GetComponent<Text>()->SetText("WORD"); }},
        {"a masked child slides out of its mask",
         [&] {
             slider->Rect().SetAnchoredPosition({250, 0});
         }},
        {"a group fades", [&] { fade->GetComponent<AlphaGroup>()->SetAlpha(0.4f); }},
        {"the whole board scales",
         [&] {
             board->Rect().SetLocalScale({0.8f, 0.8f, 1});
         }},
        {"an object is destroyed", [&] { Destroy(cells[2]); }},
        {"the clear colour changes",
         [&] {
             root->GetComponent<Canvas>()->SetClearColor({0.3f, 0.1f, 0.1f, 1});
         }},
        {"nothing again", [] {}},
    };
    for (const Step& step : steps) {
        step.apply();
        Frame(kept);
        scene.Draw(*whole.drawing);
        // A shape stretched from a picture of another size is drawn again, exactly, in the next frame.
        for (int again = 0; again < 3 && kept.drawing->RoughlyDrawn(); ++again) scene.Draw(*kept.drawing);
        EXPECT_FALSE(kept.drawing->RoughlyDrawn()) << step.change;
        EXPECT_LE(Different(kept.Pixels(), whole.Pixels()), kWidth * kHeight / 500) << step.change;
    }
}

// A card scaling and fading in, as a popup does: a new size and opacity every frame, which a picture of
// its own per frame would make anew each time. Plain, or showing a picture (a popup's header).
class KeptCardTest : public KeptFrameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptCardTest, ACardThatZoomsAndFadesInIsStretchedWhileItMovesAndExactOnceItStops) {
    Object* card = AddImage("card", root, {0, 0}, {700, 900}, {0.95f, 0.9f, 0.8f, 1});
    card->GetComponent<Image>()->SetShape(Image::Shape::Rounded);
    card->GetComponent<Image>()->SetCornerRadius(80);
    if (GetParam()) card->GetComponent<Image>()->SetSprite("gradient");
    auto* group = card->AddComponent<AlphaGroup>();
    Window kept(fonts, true), whole(fonts, false);
    ASSERT_TRUE(kept.drawing && whole.drawing) << SDL_GetError();
    Frame(kept);
    Settle(kept);
    Settle(whole);
    constexpr int kFrames = 20;
    int rough = 0;
    for (int i = 1; i <= kFrames; ++i) {
        const float t = static_cast<float>(i) / kFrames;
        card->Rect().SetLocalScale({0.3f + 0.7f * t, 0.3f + 0.7f * t, 1});
        group->SetAlpha(t);
        Frame(kept);
        scene.Draw(*whole.drawing);
        rough += kept.drawing->RoughlyDrawn();
        // Stretched, it is a little soft at its edges, never somewhere else or of another colour. How
        // soft depends on which of the family's pictures is nearest, and so on which the cache still
        // holds at that frame: its sweeps fall on other frames of the zoom when settling took more
        // draws (a loaded machine), and the softest seen is 1.1 % of the window.
        EXPECT_LE(Different(kept.Pixels(), whole.Pixels()), kWidth * kHeight / 60) << "frame " << i;
    }
    EXPECT_GE(rough, kFrames / 2) << "a changing card is drawn from pictures of its family";
    for (int again = 0; again < 3 && kept.drawing->RoughlyDrawn(); ++again) scene.Draw(*kept.drawing);
    EXPECT_FALSE(kept.drawing->RoughlyDrawn()) << "at rest the card has a picture of its own";
    EXPECT_LE(Different(kept.Pixels(), whole.Pixels()), kWidth * kHeight / 500);
}

INSTANTIATE_TEST_SUITE_P(PlainAndPictured, KeptCardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Pictured" : "Plain";
                         });

TEST_F(KeptFrameTest, WhatADimmingVeilCoversIsShownAsAWholeFrameWouldWhileItFadesAndWhileItChanges) {
    // A popup's dim over the whole window, fading in under a card, while what it covers now stays put
    // and now changes: the veiled picture worked out from what lies under it must be what drawing it
    // all shows.
    Object* veil = AddImage("veil", root, {0, 0}, {1080, 1920}, {0.05f, 0.02f, 0.1f, 0.05f});
    Object* card = AddImage("card", root, {0, -500}, {400, 400}, {0.95f, 0.9f, 0.8f, 1});
    Window kept(fonts, true), whole(fonts, false);
    ASSERT_TRUE(kept.drawing && whole.drawing) << SDL_GetError();
    Frame(kept);
    Settle(kept);
    Settle(whole);
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    auto dim = [&](float alpha) {
        return [&, alpha] { veil->GetComponent<Image>()->SetColor({0.05f, 0.02f, 0.1f, alpha}); };
    };
    const std::vector<Step> steps = {
        {"the veil darkens", dim(0.2f)},
        {"and again", dim(0.35f)},
        {"a cell under it moves as it darkens",
         [&] {
             dim(0.5f)();
             cells[1]->Rect().SetAnchoredPosition({-100, 60});
         }},
        {"it darkens over what moved", dim(0.6f)},
        {"only the card moves",
         [&] {
             card->Rect().SetAnchoredPosition({0, -600});
         }},
        {"a cell under it moves, the veil stays",
         [&] {
             cells[3]->Rect().SetAnchoredPosition({180, -40});
         }},
        {"the card moves again",
         [&] {
             card->Rect().SetAnchoredPosition({100, -550});
         }},
        {"the clear colour changes as it lightens",
         [&] {
             dim(0.4f)();
             root->GetComponent<Canvas>()->SetClearColor({0.3f, 0.1f, 0.1f, 1});
         }},
        {"the veil goes", [&] { veil->SetActive(false); }},
        {"it comes back", [&] { veil->SetActive(true); }},
    };
    for (const Step& step : steps) {
        step.apply();
        Frame(kept);
        scene.Draw(*whole.drawing);
        for (int again = 0; again < 3 && kept.drawing->RoughlyDrawn(); ++again) scene.Draw(*kept.drawing);
        EXPECT_LE(Different(kept.Pixels(), whole.Pixels()), kWidth * kHeight / 500) << step.change;
    }
}

TEST_F(KeptFrameTest, OnlyWhatChangedIsDrawnAgain) {
    Window kept(fonts, true);
    ASSERT_TRUE(kept.drawing) << SDL_GetError();
    Frame(kept);
    EXPECT_EQ(kept.drawing->LastDrawnBox(), (PixelBox{0, 0, kWidth, kHeight})) << "the first frame is whole";
    Settle(kept);
    Frame(kept);
    EXPECT_TRUE(kept.drawing->LastDrawnBox().Empty()) << "an unchanged frame draws nothing";
    cells[1]->GetComponent<Image>()->SetColor({0.9f, 0.2f, 0.9f, 1});
    Frame(kept);
    const PixelBox box = kept.drawing->LastDrawnBox();
    // The cell is 40 x 40 pixels: what is drawn is that, give or take a margin.
    const Vector2 centre = RectTransform::WorldToScreenPoint(cells[1]->Rect().Position());
    EXPECT_FALSE(box.Empty());
    EXPECT_LE(box.width, 48);
    EXPECT_LE(box.height, 48);
    EXPECT_TRUE(box.Intersects({static_cast<int>(centre.x) - 2, static_cast<int>(centre.y) - 2, 4, 4}))
        << "drawn at " << box.x << "," << box.y << " for a cell at " << centre.x << "," << centre.y;
}

}  // namespace
}  // namespace Engine
