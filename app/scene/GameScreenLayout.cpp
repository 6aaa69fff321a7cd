#include "app/scene/GameScreenLayout.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace ZedovIrod {

using Engine::Rect;
using Engine::Vector2;

namespace {

// Wider than this (width over height) the board goes beside the wheel.
constexpr float kLandscapeAspect = 1.2f;
// The board's share of a landscape screen's width.
constexpr float kBoardShare = 0.54f;
// How far the wheel's group reaches around the wheel's centre at scale 1, in reference units: down to
// the lowest button's edge, up to the pill's top, and sideways to the button columns' outer edges.
constexpr float kReachDown = 300, kReachUp = 560, kHalfWidth = 560;
constexpr float kMaxWheelScale = 1.35f;
constexpr float kMargin = 50;

// Places a rectangle anchored at its parent's bottom left, in bottom-left coordinates.
void PlaceAt(Engine::Object* o, Rect r) {
    if (!o) return;
    auto& t = o->Rect();
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0, 0});
    t.SetSizeDelta({r.width, r.height});
    t.SetAnchoredPosition({r.x, r.y});
}

// Moves a centred element to a point of its parent, measured from the bottom left, at a scale.
void CentreAt(Engine::Object* o, Vector2 p, float scale) {
    if (!o) return;
    auto& t = o->Rect();
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition(p);
    Engine::Vector3 s = t.LocalScale();
    t.SetLocalScale({scale, scale, s.z});
}

}  // namespace

void GameScreenLayout::RemapReferences(const Engine::CloneMap& map) {
    boardArea = map.Remap(boardArea);
    wheel = map.Remap(wheel);
    pill = map.Remap(pill);
    coachCaption = map.Remap(coachCaption);
    hintOverlay = map.Remap(hintOverlay);
    for (auto* list : {&leftButtons, &rightButtons})
        for (Engine::Object*& o : *list) o = map.Remap(o);
}

GameScreenLayout::Areas GameScreenLayout::Compute(Vector2 size, const Theme& t) {
    Areas a;
    const float w = size.x, h = size.y;
    a.landscape = w > h * kLandscapeAspect;
    if (!a.landscape) {
        // Portrait: the board fills the band under the top bar, the wheel sits at the bottom.
        a.board = {t.boardSideInset, t.boardBottom, std::max(0.f, w - 2 * t.boardSideInset),
                   std::max(0.f, h - t.boardBottom - t.boardTopInset)};
        a.wheelCentre = {w / 2, t.wheelCenterY};
        a.pillCentre = {w / 2, t.pillY};
        a.sideButtonOffset = t.sideButtonX;
        a.sideButtonRows = t.sideButtonRows;
        a.hintOverlay = {0, 0, w, t.boardBottom - 30};
        return a;
    }
    // Landscape: the board on the left, as tall as the screen under the top bar.
    const float split = w * kBoardShare;
    a.board = {kMargin + t.boardSideInset, kMargin * 1.6f, split - kMargin - t.boardSideInset,
               h - t.boardTopInset - kMargin * 1.6f};
    // The wheel with its pill and buttons, centred in the room on the right and grown to fill it.
    const float right = w - split;
    const float tall = h - t.topBarHeight - kMargin * 2;
    const float scale = std::clamp(
        std::min(tall / (kReachDown + kReachUp), (right - kMargin) / (2 * kHalfWidth)), 0.5f, kMaxWheelScale);
    const float bottom = kMargin + (tall - (kReachDown + kReachUp) * scale) / 2;
    a.wheelScale = scale;
    a.wheelCentre = {split + right / 2, bottom + kReachDown * scale};
    a.pillCentre = {a.wheelCentre.x, a.wheelCentre.y + (t.pillY - t.wheelCenterY) * scale};
    a.sideButtonOffset = t.sideButtonX * scale;
    for (float row : t.sideButtonRows)
        a.sideButtonRows.push_back(a.wheelCentre.y + (row - t.wheelCenterY) * scale);
    a.hintOverlay = {split, 0, right, h - t.topBarHeight};
    return a;
}

void GameScreenLayout::Apply() {
    current = Compute(Rect().Size(), *theme);
    PlaceAt(boardArea, current.board);
    CentreAt(wheel, current.wheelCentre, current.wheelScale);
    CentreAt(pill, current.pillCentre, current.wheelScale);
    CentreAt(coachCaption, current.pillCentre, current.wheelScale);
    PlaceAt(hintOverlay, current.hintOverlay);
    for (size_t i = 0; i < current.sideButtonRows.size(); ++i) {
        const float y = current.sideButtonRows[i];
        if (i < leftButtons.size())
            CentreAt(leftButtons[i], {current.wheelCentre.x - current.sideButtonOffset, y},
                     current.wheelScale);
        if (i < rightButtons.size())
            CentreAt(rightButtons[i], {current.wheelCentre.x + current.sideButtonOffset, y},
                     current.wheelScale);
    }
}

}  // namespace ZedovIrod
