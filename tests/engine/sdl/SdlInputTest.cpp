// SDL events become the scene's input: pointer positions in drawing pixels, fingers as their own
// pointers, keys as the engine's keys, and window events as actions for the loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Scene.h"
#include "engine/TextEntry.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/SdlInput.h"

namespace Engine {
namespace {

// Records the pointer events that reach it.
class Pad : public Component,
            public IPointerDownHandler,
            public IDragHandler,
            public IPointerUpHandler,
            public IScrollHandler {
public:
    // Entries are kept in arrival order, so a test can check sequence, pointer id and position
    // together.
    struct Hit {
        std::string kind;
        int pointer;
        Vector2 at;
    };
    std::vector<Hit> hits;
    void OnPointerDown(PointerEventData& e) override { hits.push_back({"down", e.pointerId, e.position}); }
    void OnDrag(PointerEventData& e) override { hits.push_back({"drag", e.pointerId, e.position}); }
    void OnPointerUp(PointerEventData& e) override { hits.push_back({"up", e.pointerId, e.position}); }
    void OnScroll(PointerEventData& e) override {
        hits.push_back({"scroll", e.pointerId, e.position});
        scrolled = e.scrollDelta;
    }
    // Holds only the latest wheel amount; the scroll entry in the list records where it happened.
    Vector2 scrolled;
};

// SDL keeps motion and button data in different members of one union, so the type decides which is
// filled. Any type other than motion is built as a left button event. A test passes
// SDL_TOUCH_MOUSEID as the source to imitate the mouse events SDL makes from touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// A 1080 x 1920 screen whose window is half as many points: two pixels per point.
class SdlInputTest : public ::testing::Test {
protected:
    // The pad is stretched over the whole canvas, so a pointer anywhere on the screen can reach
    // it. The scene is stepped once before any input is sent.
    SdlInputTest() {
        runner.Resize(1080, 1920);
        Object* canvas = scene.CreateCanvas();
        Object* o = scene.CreateObject("Pad", canvas);
        o->Rect().Stretch();
        o->AddComponent<Image>();
        pad = o->AddComponent<Pad>();
        runner.Step();
        // The first pair turns mouse points into pixels, the second is the screen size that finger
        // fractions are multiplied by.
        input.SetWindowScale({2, 2}, {1080, 1920});
    }
    // Hands the event straight to the handler without SDL's queue, so its effects can be checked
    // as soon as this returns.
    SdlInput::Action Send(const SDL_Event& e) { return input.Handle(e, scene.Events()); }

    Scene scene;
    // Takes the scene's address, so the scene must stay declared above it: members are built in
    // order and destroyed in reverse.
    HeadlessRunner runner{&scene};
    SdlInput input;
    Pad* pad = nullptr;
};

TEST_F(SdlInputTest, MouseDragArrivesInDrawingPixels) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Send(Mouse(SDL_MOUSEMOTION, 150, 200));
    Send(Mouse(SDL_MOUSEMOTION, 200, 260));
    Send(Mouse(SDL_MOUSEBUTTONUP, 200, 260));
    // A lower bound, since the test does not fix how many drags two moves produce. It also stops
    // the test before front() and back() are used on an empty list.
    ASSERT_GE(pad->hits.size(), 3u);
    EXPECT_EQ(pad->hits.front().kind, "down");
    // Two pixels per point: (100, 200) in the window becomes (200, 400).
    EXPECT_EQ(pad->hits.front().at, (Vector2{200, 400}));
    EXPECT_EQ(pad->hits.front().pointer, SdlInput::kMousePointer);
    EXPECT_EQ(pad->hits.back().kind, "up");
    EXPECT_EQ(pad->hits.back().at, (Vector2{400, 520}));
    bool dragged = false;
    for (auto& h : pad->hits) dragged = dragged || h.kind == "drag";
    EXPECT_TRUE(dragged);
}

TEST_F(SdlInputTest, WheelScrollsWhereThePointerIsInWheelSteps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    // The event carries its own pointer position, so no mouse move is needed first. The position
    // is scaled, (100, 300) to (200, 600), but the wheel amount is not: 1.5 steps stay 1.5.
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 300;
    Send(e);
    ASSERT_EQ(pad->hits.size(), 1u);
    EXPECT_EQ(pad->hits[0].kind, "scroll");
    EXPECT_EQ(pad->hits[0].at, (Vector2{200, 600}));
    EXPECT_EQ(pad->scrolled, (Vector2{0, 1.5f}));
    // With "natural" scrolling the system reverses the values itself: they are passed on unchanged.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.preciseY = -1.5f;
    Send(e);
    EXPECT_EQ(pad->scrolled, (Vector2{0, -1.5f}));
}

TEST_F(SdlInputTest, StrayAndSynthesisedMouseEventsAreIgnored) {
    Send(Mouse(SDL_MOUSEBUTTONUP, 10, 10));                       // an up with no down
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // a finger seen as a mouse
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    Send(right);
    EXPECT_TRUE(pad->hits.empty());
}

TEST_F(SdlInputTest, FingersAreSeparatePointersScaledToTheScreen) {
    Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
    Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.1f));      // takes the freed pointer id
    Send(Finger(SDL_FINGERMOTION, 555, 0.5f, 0.5f));  // never went down: ignored
    // Two downs, one up and one more down; the move of the unknown finger would have made a fifth.
    ASSERT_EQ(pad->hits.size(), 4u);
    // A quarter of 1080 is 270 and half of 1920 is 960.
    EXPECT_EQ(pad->hits[0].at, (Vector2{270, 960}));
    // SDL's finger ids can be any number, so each finger gets a small pointer id while it is down:
    // 9001 becomes 1 and 42 becomes 2. Once 9001 lifts, finger 7 gets 1, because 2 is still held.
    EXPECT_EQ(pad->hits[0].pointer, 1);
    EXPECT_EQ(pad->hits[1].pointer, 2);
    EXPECT_EQ(pad->hits[1].at, (Vector2{810, 960}));
    EXPECT_EQ(pad->hits[2].kind, "up");
    EXPECT_EQ(pad->hits[3].pointer, 1);
    EXPECT_NE(pad->hits[3].pointer, SdlInput::kMousePointer);
}

TEST_F(SdlInputTest, LosingFocusLiftsHeldPointers) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    Send(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // The lifting happens inside the input handler, so the loop is given nothing to do.
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_FOCUS_LOST)), SdlInput::Action::None);
    int ups = 0;
    for (auto& h : pad->hits) ups += h.kind == "up";
    EXPECT_EQ(ups, 2);
    EXPECT_FALSE(scene.Events().IsPointerDown(SdlInput::kMousePointer));
    Send(Mouse(SDL_MOUSEBUTTONUP, 100, 100));  // the late real up changes nothing
    EXPECT_EQ(pad->hits.back().kind, "up");
    // Two downs and the two ups made by the focus loss; the real mouse up adds no fifth entry.
    EXPECT_EQ(pad->hits.size(), 4u);
}

TEST_F(SdlInputTest, KeysBecomeEngineKeysAndEscapeIsTheBackKey) {
    int backs = 0;
    std::vector<KeyEvent> keys;
    const Engine::Subscription backKey = scene.Events().OnBackKey.Subscribe([&] { ++backs; });
    const Engine::Subscription keyDown =
        scene.Events().OnKeyDown.Subscribe([&](const KeyEvent& k) { keys.push_back(k); });
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        // The helper function Key hides the enum's plain name here, so the type has to be
        // qualified. Key::Letter still works, because a name before :: is looked up among types
        // and namespaces only.
        Engine::Key key;
        char letter;
    };
    // The modifier can change the result for the same key: v alone is a letter, with Ctrl it is
    // Paste. Shift leaves the letter in lower case, and keys that are not letters carry 0.
    const Case cases[] = {{SDLK_q, 0, Key::Letter, 'q'},
                          {SDLK_a, KMOD_LSHIFT, Key::Letter, 'a'},
                          {SDLK_BACKSPACE, 0, Key::Backspace, 0},
                          {SDLK_RETURN, 0, Key::Enter, 0},
                          {SDLK_KP_ENTER, 0, Key::Enter, 0},
                          {SDLK_SPACE, 0, Key::Space, 0},
                          {SDLK_ESCAPE, 0, Key::Escape, 0},
                          {SDLK_v, KMOD_LCTRL, Key::Paste, 0},
                          {SDLK_v, 0, Key::Letter, 'v'},
                          {SDLK_HOME, 0, Key::Home, 0},
                          {SDLK_END, 0, Key::End, 0},
                          {SDLK_DELETE, 0, Key::Delete, 0}};
    for (const auto& c : cases) {
        keys.clear();
        Send(Key(SDL_KEYDOWN, c.sym, c.mod));
        Send(Key(SDL_KEYUP, c.sym, c.mod));
        // Down and up are both sent, so exactly one entry shows that the release is not reported
        // as a second press.
        ASSERT_EQ(keys.size(), 1u) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(keys[0].key, c.key) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(keys[0].letter, c.letter) << SDL_GetKeyName(c.sym);
    }
    // Escape is the one case that raises the back key, and it does so in addition to arriving as
    // Key::Escape.
    EXPECT_EQ(backs, 1);
    keys.clear();
    Send(Key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL));  // a shortcut, not typing
    Send(Key(SDL_KEYDOWN, SDLK_F5));             // not a game key
    EXPECT_TRUE(keys.empty());
}

TEST_F(SdlInputTest, TypedTextGoesToTheFocusedTextEntryOnly) {
    // Text is appended, not replaced, so anything delivered too early or twice would show up in
    // the result.
    struct Entry : Component, ITextEntry {
        std::string typed;
        bool TakeKey(const KeyEvent&) override { return false; }
        void TakeText(std::string_view text) override { typed += text; }
        std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    };
    auto* entry = pad->GameObject().AddComponent<Entry>();
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event; the size keeps the copy within it and ends
    // it with a zero.
    SDL_strlcpy(e.text.text, "ab", sizeof e.text.text);
    Send(e);
    EXPECT_EQ(entry->typed, "") << "no focus: nobody types";
    // Focus is given to the object, not to the component, so the entry has to sit on that same
    // object.
    scene.Events().SetFocus(&pad->GameObject());
    Send(e);
    EXPECT_EQ(entry->typed, "ab");
}

TEST_F(SdlInputTest, WindowEventsBecomeActionsForTheLoop) {
    using A = SdlInput::Action;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Send(quit), A::Quit);
    EXPECT_EQ(Send(Key(SDL_KEYDOWN, SDLK_F11)), A::ToggleFullscreen);
    // Enter without Alt is an ordinary game key, so the modifier must be looked at before the key
    // is passed to the scene.
    EXPECT_EQ(Send(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)), A::ToggleFullscreen);
    EXPECT_EQ(Send(Key(SDL_KEYDOWN, SDLK_F12)), A::Screenshot);
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), A::Resized);
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_EXPOSED)), A::Redraw);
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_RESTORED)), A::Redraw) << "not minimised: nothing to resume";
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_MINIMIZED)), A::Pause);
    // The order of these last checks matters. The same restore event gave Redraw above and gives
    // Resume now, because the handler remembers that the window was minimised in between.
    EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_RESTORED)), A::Resume);
}

}  // namespace
}  // namespace Engine
