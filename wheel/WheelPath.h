#pragma once
// Finger paths over the letter wheel in screen pixels, for the driver and the keyboard. A path from one
// letter to the next runs through the wheel's centre, which no letter's reach covers, so no other letter
// is touched on the way.
#include <string>
#include <vector>

#include "engine/Expected.h"
#include "engine/Math.h"

namespace ZedovIrod {

class LetterUI;
class LetterWheel;

class WheelPath {
public:
    // Longest step between two pointer samples, in screen pixels.
    static constexpr float kStep = 20;

    static Engine::Vector2 ScreenPoint(const LetterUI& letter);
    static Engine::Vector2 CentreScreenPoint(const LetterWheel& wheel);
    // The wheel's letters in slot order: slot 0 straight above the centre, then counter-clockwise.
    static std::vector<const LetterUI*> SlotOrder(const LetterWheel& wheel);
    // The label of a letter in capitals (an accented letter too), so that any case of it matches.
    static std::string LetterOf(const LetterUI& letter);

    // Picks, for each character of word (any letter case), an unselected wheel letter showing it, in
    // order and without repeats; a failure that says which when one is missing.
    [[nodiscard]] static Engine::Expected<std::vector<const LetterUI*>> PickLetters(const LetterWheel& wheel,
                                                                                    const std::string& word);
    // Samples of a finger moving from `from` to `to` through the centre; the first sample is not
    // `from`, the last is `to`.
    static std::vector<Engine::Vector2> Moves(Engine::Vector2 from, Engine::Vector2 centre,
                                              Engine::Vector2 to);
    // The whole drag spelling word: the first point is the pointer down, the last the pointer up.
    [[nodiscard]] static Engine::Expected<std::vector<Engine::Vector2>> Spell(const LetterWheel& wheel,
                                                                              const std::string& word);
    // Whether a pointer going down at the screen point lands on the wheel (and not, say, on a popup
    // over it). Empty `blocker` when it does; else the name of what is on top.
    static bool ReachesWheel(const LetterWheel& wheel, Engine::Vector2 screen, std::string& blocker);
    // Straight samples from a to b (b included, a not).
    static void AppendLine(std::vector<Engine::Vector2>& out, Engine::Vector2 a, Engine::Vector2 b);
};

}  // namespace ZedovIrod
