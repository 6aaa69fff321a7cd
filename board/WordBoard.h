#pragma once
// What the two word boards share: revealing words and hint letters with their animations,
// collecting the coins that lie on cells, the shake of a word found again, restoring a level's progress
// and forwarding cell clicks. The layout of the cells is left to the grid and the list boards.
#include <functional>
#include <vector>

#include "board/WordBoardCell.h"
#include "engine/AnimationCurve.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "framework/game/UIComponent.h"

namespace Engine {
class RectTransform;
}

namespace ZedovIrod {

struct ActiveLevel;
class WordData;
class UIAnimation;

class WordBoard : public UIComponent {
public:
    // Settings.
    bool animateInCells = true;
    float animationDuration = 0.5f;   // seconds, every reveal effect
    float delayBetweenCells = 0.01f;  // seconds of extra delay per letter of a revealed word
    Engine::AnimationCurve animationCurve = DefaultAnimationCurve();

    // Raised with (row, col) when a cell of this board is clicked.
    Engine::Event<int, int> OnWordBoardCellClicked;
    // Raised with one rectangle per coin cell newly shown (by a found word or a hint letter): whoever keeps
    // the balance pays them, and the coins fly from the rectangles.
    Engine::Event<const std::vector<Engine::RectTransform*>&> OnCoinsCollected;

    // Shake of a word found again: passes, seconds per pass, amplitude in layout units.
    static constexpr int numShakes = 5;
    static constexpr float shakeSpeed = 0.05f;
    static constexpr float shakeAmount = 10.0f;

    // Letters of found tiles in this colour instead of the cell's own where it reads better on the pack
    // colour (a light pack colour under white letters); clear keeps the cell's colour everywhere.
    Engine::Color foundTextOnLightTiles = Engine::Color::Clear();

    // A word found again also flashes: its tiles light up and settle back, growing a little.
    float flashDuration = 0.45f;
    float flashLightness = 0.55f;  // how far towards white the tiles light up
    // The last word found sends a wave over every tile, just before the level is called complete.
    float celebrationSpread = 0.22f;    // seconds between the wave reaching the first and last column
    float celebrationDuration = 0.32f;  // seconds of one tile's rise and fall
    float celebrationScale = 1.18f;

    // Whether a reveal plays its animation, and whether the coins of cells it shows are paid: a level's
    // saved progress is shown at once and pays nothing.
    enum class Animate { No, Yes };
    enum class PayCoins { No, Yes };

    virtual void Initialize() = 0;
    // Clears the board, builds the level's cells and shows its saved progress without animation. A level
    // completed before carries no coins on a grid.
    virtual void Setup(const ActiveLevel& level, bool levelCompleted) = 0;
    void Setup(const ActiveLevel& level) { Setup(level, false); }
    virtual void Clear() = 0;
    // The cells of a word in letter order; an error when the word is not on the board.
    virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) = 0;

    // Reveals a whole word, animated, paying the coins of its cells that were still hidden.
    virtual void ShowWord(const WordData& levelWordData);
    // Reveals one letter by a hint, animated, paying its coin.
    virtual void ShowLetterForHint(const WordData& levelWordData, int index);
    // Starts the shake routine on this board.
    virtual void ShakeWord(const WordData& levelWordData);

    void ShowFoundWords(const ActiveLevel& level);
    void ShowWord(const WordData& levelWordData, Animate animate, PayCoins awardCoins);
    void ShowLetterForHint(const WordData& levelWordData, int index, Animate animate, PayCoins awardCoins);
    Engine::Routine ShakeWordOnBoard(const WordData& word);
    void FlashWord(const WordData& word);
    // The wave over the solved board; played by ShowWord when it finds the board's last hidden tiles.
    void Celebrate();
    bool IsCelebrating() const { return celebrationEnds > 0; }

    void SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, Animate animate,
                           float startDelay);
    void AnimateCell(WordBoardCell& cell, WordBoardCell::State fromState, WordBoardCell::State toState,
                     float startDelay);
    void FadeInLetterText(WordBoardCell& cell, float startDelay);
    void FadeInLetterBackground(WordBoardCell& cell, float startDelay);
    void FadeLetterTextColor(WordBoardCell& cell, float startDelay);
    void ScaleLetterText(WordBoardCell& cell, float startDelay);
    void SetupAndPlay(UIAnimation& animation, float startDelay);
    // One coin per rectangle, raised as OnCoinsCollected.
    void AwardCoins(const std::vector<Engine::RectTransform*>& rects);

    // A soft overshoot: letters unfold a little past their size and settle.
    static Engine::AnimationCurve DefaultAnimationCurve();

    // Every cell on the board (nothing before the first setup).
    virtual std::vector<WordBoardCell*> AllCells() const { return {}; }

protected:
    // The click callback handed to every cell made from now on.
    std::function<void(int, int)> CellClickCallback();
    // Clears what a pooled cell may keep from an interrupted reveal or shake: its animations, its
    // offset and a half-unfolded letter.
    static void ResetPooledCell(WordBoardCell& cell);
    // The found-letter colour of a cell on a tile of the pack colour, from the template's colour.
    Engine::Color FoundTextColorOn(Engine::Color packColor, Engine::Color templateColor) const;

private:
    bool IsSolved() const;
    void Update() override;
    float celebrationEnds = 0;  // seconds left of the wave
};

}  // namespace ZedovIrod
