#include "app/scene/GameScreenLayout.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "game/GameController.h"
#include "levels/LevelData.h"
#include "rules/ActiveLevel.h"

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
// The least a portrait wheel shrinks to, for a tall grid: its letters stay easy to hit.
constexpr float kMinPortraitWheelScale = 0.78f;
constexpr float kMargin = 50;
// Cells of the grid board: the gap between them (layout units), as the scene builder sets it.
constexpr float kCellSpacing = 12;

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
    gameController = map.Remap(gameController);
    for (auto* list : {&leftButtons, &rightButtons})
        for (Engine::Object*& o : *list) o = map.Remap(o);
}

float GameScreenLayout::CellSize(Engine::Rect board, Grid grid, const Theme& t) {
    if (grid.rows <= 0 || grid.cols <= 0) return t.cellSize;
    const auto rows = static_cast<float>(grid.rows), cols = static_cast<float>(grid.cols);
    return std::max(0.f, std::min({t.cellSize, (board.height - kCellSpacing * (rows - 1)) / rows,
                                   (board.width - kCellSpacing * (cols - 1)) / cols}));
}

GameScreenLayout::Areas GameScreenLayout::Compute(Vector2 size, const Theme& t, Grid grid) {
    Areas a;
    const float w = size.x, h = size.y;
    a.landscape = w > h * kLandscapeAspect;
    if (!a.landscape) {
        // Portrait: the wheel's group stands on the bottom edge; the board fills the band between it
        // and the reward button under the top bar. The group shrinks, standing where it stood, while
        // that gives a tall grid larger cells.
        const float foot = t.wheelCenterY - kReachDown;  // the lowest button's edge
        const float top = h - t.boardTopInsetUnderReward;
        const float width = std::max(0.f, w - 2 * t.boardSideInset);
        auto boardAt = [&](float scale) {
            const float bottom = foot + (t.boardBottom - foot) * scale;
            return Engine::Rect{t.boardSideInset, bottom, width, std::max(0.f, top - bottom)};
        };
        float scale = 1;
        if (grid.rows > 0 && grid.cols > 0) {
            // The cell the width allows; the wheel shrinks until the height allows it too, or its least.
            const float widest = CellSize({0, 0, width, 1e6f}, grid, t);
            const auto rows = static_cast<float>(grid.rows);
            const float needed = rows * widest + kCellSpacing * (rows - 1);
            scale = std::clamp((top - needed - foot) / (t.boardBottom - foot), kMinPortraitWheelScale, 1.f);
        }
        a.board = boardAt(scale);
        a.wheelScale = scale;
        a.wheelCentre = {w / 2, foot + kReachDown * scale};
        a.pillCentre = {w / 2, a.wheelCentre.y + (t.pillY - t.wheelCenterY) * scale};
        a.sideButtonOffset = t.sideButtonX * std::max(scale, 0.9f);
        for (float row : t.sideButtonRows)
            a.sideButtonRows.push_back(a.wheelCentre.y + (row - t.wheelCenterY) * scale);
        a.hintOverlay = {0, 0, w, a.board.y - 30};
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

void GameScreenLayout::Start() {
    if (gameController)
        runtime->levelStarted = gameController->OnLevelStarted.Subscribe([this](const ActiveLevel& level) {
            const bool isGrid = level.levelData && level.levelData->LevelType() == LevelData::Type::Grid;
            grid = isGrid ? Grid{level.levelData->BoardRows(), level.levelData->BoardCols()} : Grid{};
            Apply();
        });
    Apply();
}

void GameScreenLayout::Apply() {
    current = Compute(Rect().Size(), *theme, grid);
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
