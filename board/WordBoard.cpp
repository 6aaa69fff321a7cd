/*
 * Turns progress in a level into changes of cell state, and plays the animations and raises the
 * events that go with them. Found words and hint letters, whether new or restored from a save,
 * pass through SetWordBoardState, which changes the state at once and then lets AnimateCell choose
 * effects by the old and new state. Coins are gathered before that change, because only a blank
 * cell pays. The animated reveal that completes the board starts a wave, whose remaining time
 * Update counts down. Shaking and flashing leave the cell states alone.
 */
#include "board/WordBoard.h"

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "framework/game/Contrast.h"
#include "framework/game/MotionSettings.h"
#include "framework/game/UIAnimation.h"
#include "rules/ActiveLevel.h"

namespace ZedovIrod {

using State = WordBoardCell::State;

Engine::AnimationCurve WordBoard::DefaultAnimationCurve() {
    // Rises fast, passes 1 by a little at two thirds of the way, settles at 1.
    return Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 3.2f}, {0.62f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

namespace {

// Up to the top quickly, back to the rest value by the end.
Engine::AnimationCurve Bump() {
    return Engine::AnimationCurve({{0, 0, 0, 5}, {0.3f, 1, 0, 0}, {1, 0, -1.5f, 0}});
}

// Grows a rectangle by a factor and settles it back. The rest scale is the cell's own (grid cells are
// scaled to fit), or where a bump still running started.
void BumpScale(Engine::RectTransform* rect, float factor, float duration, float startDelay) {
    Engine::Vector3 scale = rect->LocalScale();
    // Starting from the scale of the moment would make bumps add up: a tile resting at 1 and
    // caught at 1.1 would settle at 1.1 for good. The running animation's start value is the true
    // rest scale.
    auto rest = [&](UIAnimation::Type type, float current) {
        auto* running = UIAnimation::GetAnimation(&rect->GameObject(), type);
        return running && running->IsPlaying() ? running->fromValue : current;
    };
    const float restX = rest(UIAnimation::Type::ScaleX, scale.x);
    const float restY = rest(UIAnimation::Type::ScaleY, scale.y);
    for (auto* a : {UIAnimation::ScaleX(rect, restX, restX * factor, duration),
                    UIAnimation::ScaleY(rect, restY, restY * factor, duration)}) {
        a->style = UIAnimation::Style::Custom;
        a->animationCurve = Bump();
        a->startDelay = startDelay;
        a->Play();
    }
}

}  // namespace

// The callback captures this board, so it must not be called after the board is gone.
std::function<void(int, int)> WordBoard::CellClickCallback() {
    return [this](int row, int col) { OnWordBoardCellClicked.Raise(row, col); };
}

void WordBoard::ResetPooledCell(WordBoardCell& cell) {
    // A cell taken back from the pool may have been cut off in the middle of a reveal or a shake.
    UIAnimation::DestroyAllAnimations(&cell.GameObject());
    // Zero is the rest offset that ShakeWordOnBoard moves a cell around.
    cell.Rect().SetAnchoredPosition({0, 0});
    if (cell.letterText) {
        UIAnimation::DestroyAllAnimations(&cell.letterText->GameObject());
        Engine::Vector3 scale = cell.letterText->Rect().LocalScale();
        // Only x is put back, since ScaleLetterText unfolds a letter along x alone; y and z keep
        // their values.
        cell.letterText->Rect().SetLocalScale({1, scale.y, scale.z});
    }
    if (cell.letterBackground) UIAnimation::DestroyAllAnimations(&cell.letterBackground->GameObject());
}

Engine::Color WordBoard::FoundTextColorOn(Engine::Color packColor, Engine::Color templateColor) const {
    // A clear override means none was set, so the template's colour stands without a contrast
    // check.
    if (foundTextOnLightTiles.a <= 0) return templateColor;
    return Contrast::ReadableOn(packColor, templateColor, foundTextOnLightTiles);
}

void WordBoard::ShowWord(const WordData& levelWordData) {
    ShowWord(levelWordData, Animate::Yes, PayCoins::Yes);
}

void WordBoard::ShowLetterForHint(const WordData& levelWordData, int index) {
    ShowLetterForHint(levelWordData, index, Animate::Yes, PayCoins::Yes);
}

// Both effects can run at once because the flash changes the tile's colour and the shake its
// position.
void WordBoard::ShakeWord(const WordData& levelWordData) {
    FlashWord(levelWordData);
    StartRoutine(ShakeWordOnBoard(levelWordData));
}

void WordBoard::FlashWord(const WordData& word) {
    for (WordBoardCell* cell : GetWordGridCells(word)) {
        if (Engine::Image* tile = cell->letterBackground) {
            // The rest colour is where a running fade or flash is heading, not where it is now.
            Engine::Color rest = tile->GetColor();
            if (auto* running = UIAnimation::GetAnimation(&tile->GameObject(), UIAnimation::Type::Color);
                running && running->IsPlaying())
                rest = running->toColor;
            // Each channel moves flashLightness of the way to white, so 0.2 becomes 0.2 + 0.8 *
            // 0.55 = 0.64. The alpha stays at its rest value, so a transparent tile does not
            // appear.
            Engine::Color lit =
                Engine::Color::Lerp(rest, Engine::Color::White().WithAlpha(rest.a), flashLightness);
            // Starts lit and eases down to rest. Ending on the rest colour is what lets a second
            // flash read toColor and not drift towards white.
            auto* flash = UIAnimation::Color(tile, lit, rest, flashDuration);
            flash->style = UIAnimation::Style::EaseOut;
            flash->Play();
        }
        // No growing with it: the word shakes as well, and tiles at a new size every frame would have
        // their letters drawn again each frame, which made a repeated word cost a quarter more per frame.
    }
}

// The empty check matters because all_of is true for no cells, and a board without cells would
// count as solved. Hinted letters do not count as found.
bool WordBoard::IsSolved() const {
    std::vector<WordBoardCell*> cells = AllCells();
    return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const WordBoardCell* c) {
        return c->CurrentState() == State::Found;
    });
}

void WordBoard::Celebrate() {
    std::vector<WordBoardCell*> cells = AllCells();
    if (cells.empty()) return;
    // Set before the reduced motion check, so IsCelebrating holds for the same time, 0.22 + 0.32 =
    // 0.54 seconds by default, whether or not the tiles move.
    celebrationEnds = celebrationSpread + celebrationDuration;
    if (MotionSettings::ReducedMotion()) return;
    // The wave runs from left to right across the board, a touch lower rows later.
    float left = 1e9f, right = -1e9f;
    for (const WordBoardCell* c : cells) {
        left = std::min(left, c->Rect().Position().x);
        right = std::max(right, c->Rect().Position().x);
    }
    // The lower bound avoids a division by zero when all the cells stand in one column; t is then
    // 0 and they rise together.
    const float width = std::max(right - left, 1e-3f);
    for (WordBoardCell* c : cells) {
        float t = (c->Rect().Position().x - left) / width;
        // With the default spread the leftmost tile starts after 0.08 seconds, one halfway across
        // after 0.19 and the rightmost after 0.30.
        BumpScale(c->RectT(), celebrationScale, celebrationDuration, 0.08f + t * celebrationSpread);
    }
}

void WordBoard::Update() {
    if (celebrationEnds > 0) celebrationEnds = std::max(0.0f, celebrationEnds - Engine::Time::DeltaTime());
}

// The order of the words does not matter where they cross: a found cell ignores a later hint, and
// a hinted cell still turns found.
void WordBoard::ShowFoundWords(const ActiveLevel& level) {
    if (!level.levelData || !level.levelSaveData) return;
    LevelSaveData& save = *level.levelSaveData;
    for (const WordData& word : level.levelData->Words()) {
        if (save.IsFound(word.Word())) {
            ShowWord(word, Animate::No, PayCoins::No);
            continue;
        }
        if (const auto* flags = save.HintIndices(word.Word()))
            for (size_t i = 0; i < flags->size(); ++i)
                if ((*flags)[i]) ShowLetterForHint(word, static_cast<int>(i), Animate::No, PayCoins::No);
    }
}

namespace {

// A cell without a coin object of its own offers its whole rectangle as the place the coin flies
// from.
Engine::RectTransform* CoinRect(WordBoardCell& cell) {
    return cell.coinObject ? &cell.coinObject->Rect() : &cell.Rect();
}

}  // namespace

void WordBoard::ShowWord(const WordData& levelWordData, Animate animate, PayCoins awardCoins) {
    std::vector<WordBoardCell*> cells = GetWordGridCells(levelWordData);
    std::vector<Engine::RectTransform*> coins;
    bool revealed = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        WordBoardCell& cell = *cells[i];
        // Checked before the state changes below. A hinted cell is no longer blank, so a coin paid
        // with the hint is not paid again with the word.
        if (awardCoins == PayCoins::Yes && cell.HasCoin() && cell.CurrentState() == State::Blank)
            coins.push_back(CoinRect(cell));
        revealed = revealed || cell.CurrentState() != State::Found;
        // Each letter starts a little after the one before: with the default delay the fifth waits
        // 0.04 seconds.
        SetWordBoardState(cell, State::Found, animate, delayBetweenCells * static_cast<float>(i));
    }
    if (!coins.empty()) AwardCoins(coins);
    // Only the call that finds the last hidden tiles celebrates; restoring a level never does.
    if (revealed && animate == Animate::Yes && animateInCells && IsSolved()) Celebrate();
}

void WordBoard::ShowLetterForHint(const WordData& levelWordData, int index, Animate animate,
                                  PayCoins awardCoins) {
    std::vector<WordBoardCell*> cells = GetWordGridCells(levelWordData);
    // Checked before the index is used, since it may come from saved hint flags that are longer
    // than the word.
    if (index < 0 || index >= static_cast<int>(cells.size())) {
        Engine::Log::Error("[WordBoard] The word " + levelWordData.Word() + " has no letter " +
                           std::to_string(index) + "; nothing is revealed.");
        return;
    }
    WordBoardCell& cell = *cells[static_cast<size_t>(index)];
    if (awardCoins == PayCoins::Yes && cell.HasCoin() && cell.CurrentState() == State::Blank)
        AwardCoins({CoinRect(cell)});
    SetWordBoardState(cell, State::Hint, animate, 0);
}

void WordBoard::AwardCoins(const std::vector<Engine::RectTransform*>& rects) {
    OnCoinsCollected.Raise(rects);
}

void WordBoard::SetWordBoardState(WordBoardCell& cell, State state, Animate animate, float startDelay) {
    // Read before SetState overwrites it, because AnimateCell needs both ends of the change.
    State from = cell.CurrentState();
    // A found cell never changes again: a cell shared by two words keeps its first reveal.
    if (from == State::Found) return;
    cell.SetState(state);
    if (animateInCells && animate == Animate::Yes) AnimateCell(cell, from, state, startDelay);
}

// Other pairs play nothing, such as a second hint on a hinted cell. From hint to found the letter
// is already visible, so only its tile fades in and its colour changes.
void WordBoard::AnimateCell(WordBoardCell& cell, State fromState, State toState, float startDelay) {
    if (fromState == State::Blank && toState == State::Hint) {
        FadeInLetterText(cell, startDelay);
        ScaleLetterText(cell, startDelay);
    } else if (fromState == State::Blank && toState == State::Found) {
        FadeInLetterText(cell, startDelay);
        FadeInLetterBackground(cell, startDelay);
        ScaleLetterText(cell, startDelay);
    } else if (fromState == State::Hint && toState == State::Found) {
        FadeInLetterBackground(cell, startDelay);
        FadeLetterTextColor(cell, startDelay);
    }
}

void WordBoard::FadeInLetterText(WordBoardCell& cell, float startDelay) {
    if (!cell.letterText) return;
    Engine::Color c = cell.letterText->GetColor();
    SetupAndPlay(*UIAnimation::Color(cell.letterText, c.WithAlpha(0), c.WithAlpha(1), animationDuration),
                 startDelay);
}

void WordBoard::FadeInLetterBackground(WordBoardCell& cell, float startDelay) {
    if (!cell.letterBackground) return;
    Engine::Color c = cell.letterBackground->GetColor();
    SetupAndPlay(
        *UIAnimation::Color(cell.letterBackground, c.WithAlpha(0), c.WithAlpha(1), animationDuration),
        startDelay);
}

void WordBoard::FadeLetterTextColor(WordBoardCell& cell, float startDelay) {
    if (!cell.letterText) return;
    // Both colours are given outright because the cell has already been set to found, so its
    // current colour is no reliable start.
    SetupAndPlay(
        *UIAnimation::Color(cell.letterText, cell.normalTextColor, cell.foundTextColor, animationDuration),
        startDelay);
}

void WordBoard::ScaleLetterText(WordBoardCell& cell, float startDelay) {
    if (!cell.letterText || MotionSettings::ReducedMotion()) return;  // its colour shows it arrive
    SetupAndPlay(*UIAnimation::ScaleX(&cell.letterText->Rect(), 0, 1, animationDuration), startDelay);
}

// Common timing of the reveal effects. With the default curve and duration, a letter unfolding
// from 0 to 1 peaks at 1.08 after 0.62 * 0.5 = 0.31 seconds, then settles at 1.
void WordBoard::SetupAndPlay(UIAnimation& animation, float startDelay) {
    animation.style = UIAnimation::Style::Custom;
    animation.animationCurve = animationCurve;
    animation.startDelay = startDelay;
    animation.startOnFirstFrame = true;
    animation.Play();
}

// The cells are looked up once and used again after each wait, so they must stay alive until the
// last pass.
Engine::Routine WordBoard::ShakeWordOnBoard(const WordData& word) {
    std::vector<WordBoardCell*> cells = GetWordGridCells(word);
    // The shake runs across the word: a vertical word moves along x, a horizontal one along y.
    const bool sideways = word.IsVerticalOnBoard();
    const float amount = MotionSettings::ReducedMotion() ? 0.0f : shakeAmount;
    float direction = 1;
    for (int pass = 0; pass < numShakes; ++pass) {
        for (size_t j = 0; j < cells.size(); ++j) {
            // Neighbouring letters move in opposite directions and swap on each pass: the first
            // letter goes to 10, -10, 10, -10, and the last pass brings every letter back to 0.
            float target = pass == numShakes - 1 ? 0.0f : (j % 2 == 0 ? 1.0f : -1.0f) * direction * amount;
            Engine::RectTransform* rect = cells[j]->RectT();
            UIAnimation* move = sideways ? UIAnimation::PositionX(rect, target, shakeSpeed)
                                         : UIAnimation::PositionY(rect, target, shakeSpeed);
            move->style = UIAnimation::Style::Linear;
            move->startDelay = 0;
            move->Play();
        }
        direction = -direction;
        // Waits as long as one move lasts, so a pass can finish before the next begins; five
        // passes take about a quarter of a second.
        co_await Engine::Wait{shakeSpeed};
    }
}

}  // namespace ZedovIrod
