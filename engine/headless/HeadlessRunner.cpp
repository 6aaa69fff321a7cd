/*
 * Drives a scene frame by frame from code, with headless services in place of real ones. Time
 * moves only through Step; the longer gestures and waits are built from it and the single input
 * calls. Input and resizing do nothing when there is no scene.
 */
#include "engine/headless/HeadlessRunner.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Scene.h"

namespace Engine {

// The backend gets pointers to this object's own members, so the destructor must take them out
// again before they die.
HeadlessRunner::HeadlessRunner(Scene* scene_) : scene(scene_) {
    Application::SetBackend(&platform, &fonts, &audio);
}

HeadlessRunner::~HeadlessRunner() {
    Application::SetBackend(nullptr, nullptr, nullptr);
}

Scene* HeadlessRunner::GetScene() const {
    return scene ? scene : Scene::Current();
}

void HeadlessRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Looked up anew each frame, because a step may change the current scene.
        Scene* s = GetScene();
        // Audio time runs on even with no scene.
        audio.Advance(kFrameSeconds);
        if (!s) continue;
        s->Step(kFrameSeconds);
        if (renderer) s->Draw(*renderer);
    }
}

void HeadlessRunner::RunFor(float seconds) {
    // The small tolerance keeps float noise from adding a frame: a quotient of 30.00001 gives 30,
    // not 31.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3f)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    int frames = static_cast<int>(std::ceil(maxSeconds / kFrameSeconds));
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Step();
    }
    // One last check, so a condition met by the final frame still counts.
    return condition();
}

void HeadlessRunner::Resize(int width, int height) {
    platform.SetScreenSize(width, height);
    if (Scene* s = GetScene()) s->OnScreenResized(platform.ScreenWidth(), platform.ScreenHeight());
}

void HeadlessRunner::PointerDown(Vector2 screen, int pointerId) {
    if (Scene* s = GetScene()) s->Events().PointerDown(pointerId, screen);
}
void HeadlessRunner::PointerMove(Vector2 screen, int pointerId) {
    if (Scene* s = GetScene()) s->Events().PointerMove(pointerId, screen);
}
void HeadlessRunner::PointerUp(Vector2 screen, int pointerId) {
    if (Scene* s = GetScene()) s->Events().PointerUp(pointerId, screen);
}

void HeadlessRunner::Tap(Vector2 screen, int pointerId) {
    PointerDown(screen, pointerId);
    Step();
    PointerUp(screen, pointerId);
    Step();
}

void HeadlessRunner::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    // With fewer than one step the loop would send no move at all.
    if (steps < 1) steps = 1;
    PointerDown(from, pointerId);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Four steps land at 0.25, 0.5, 0.75 and 1 of the way, so the last move is at the target.
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
        Step();
    }
    PointerUp(to, pointerId);
    Step();
}

void HeadlessRunner::Scroll(Vector2 screen, Vector2 delta) {
    if (Scene* s = GetScene()) s->Events().Scroll(screen, delta);
}

void HeadlessRunner::PressKey(const KeyEvent& key) {
    // Both events go out with no frame stepped between them.
    if (Scene* s = GetScene()) {
        s->Events().KeyDown(key);
        s->Events().KeyUp(key);
    }
}

void HeadlessRunner::PressKey(Key key) {
    KeyEvent e;
    e.key = key;
    PressKey(e);
}

void HeadlessRunner::TypeLetter(char letter) {
    KeyEvent e;
    e.key = Key::Letter;
    e.letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    PressKey(e);
}

Vector2 HeadlessRunner::ScreenCenterOf(const Object& object) {
    const RectTransform& r = object.Rect();
    return RectTransform::WorldToScreenPoint(r.LocalToWorld(r.GetRect().Center()));
}

}  // namespace Engine
