#pragma once
// Runs a scene without a window: installs the headless services, steps a fixed 1/60 s clock, and
// feeds synthetic pointer and key input through the scene's event system.
#include <functional>

#include "engine/Backend.h"
#include "engine/HeadlessAudio.h"
#include "engine/HeadlessFonts.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace Engine {

class Scene;
class Object;

class HeadlessRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // With no scene, each call works on Scene::Current().
    explicit HeadlessRunner(Scene* scene = nullptr);
    ~HeadlessRunner();  // puts the default services back
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    HeadlessPlatform& Platform() { return platform; }
    HeadlessFonts& Fonts() { return fonts; }
    HeadlessAudio& Audio() { return audio; }
    void SetScene(Scene* s) { scene = s; }
    Scene* GetScene() const;
    // When set, the scene is drawn into it after every frame.
    void SetRenderer(IRenderer* r) { renderer = r; }

    void Step(int frames = 1);
    void RunFor(float seconds);  // whole frames, rounded up
    // Steps until the condition holds (checked before each frame) or the time runs out; true when it held.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    void Resize(int width, int height);

    // Pointer input in screen pixels (y down), delivered at once.
    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // Down, a frame, up, a frame.
    void Tap(Vector2 screen, int pointerId = 0);
    // Down, moves in even steps (a frame after each), up, a frame.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int pointerId = 0);
    void Scroll(Vector2 screen, Vector2 delta);
    // Key down and up.
    void PressKey(const KeyEvent& key);
    void PressKey(Key key);
    void TypeLetter(char letter);

    // The screen point of the centre of an object's rectangle.
    static Vector2 ScreenCenterOf(const Object& object);
    void TapObject(const Object& object) { Tap(ScreenCenterOf(object)); }

private:
    HeadlessPlatform platform;
    HeadlessFonts fonts;
    HeadlessAudio audio;
    Scene* scene;
    IRenderer* renderer = nullptr;
};

}  // namespace Engine
