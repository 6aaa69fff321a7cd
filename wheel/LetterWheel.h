#pragma once
// The letter wheel: the level's letters on a circle; a drag across them spells a word. The wheel keeps
// the ordered selection (moving back onto the second-to-last letter takes the last one off), colours the
// selected letters, keeps the selection line in step and reports the selection through two events.
// It knows nothing of words or rules.
//
// The wheel's pivot is its centre. Letters are anchored at the wheel's centre, so their anchored
// positions are their centres in the wheel's space; the line is a child placed at the centre too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "framework/RuntimeState.h"
#include "framework/game/UIComponent.h"

namespace ZedovIrod {

struct ActiveLevel;
class LetterUI;
class ObjectPool;
class UILine;

class LetterWheel : public UIComponent,
                    public Engine::IPointerDownHandler,
                    public Engine::IDragHandler,
                    public Engine::IPointerUpHandler {
public:
    enum class State { Idle = 0, Selecting = 1 };

    // Wheel size and letter scale for one letter count.
    struct ScaleInfo {
        int letterCount = 0;
        float letterScale = 1;
        float rectangleSize = 0;  // width and height of the wheel's rectangle
    };

    // Settings.
    UILine* uiLine = nullptr;  // shares the wheel's local space (centred on it, unscaled)
    LetterUI* letterUITemplate = nullptr;
    float selectThreshold = 70;  // touch radius in the wheel's local units
    bool lineFollowsFinger = true;
    Engine::Color normalTextColor = Engine::Color::Black();
    Engine::Color selectedTextColor = Engine::Color::White();
    std::vector<ScaleInfo> scaleInfos;

    // Seconds of an animated scramble.
    static constexpr float kScrambleDuration = 0.35f;

    // Raised on pointer up with the selected word when it is not empty (before the selection clears).
    Engine::Event<const std::string&> OnWordSelected;
    // Raised after every letter added to or taken off the selection while dragging.
    Engine::Event<const std::string&> OnSelectedLettersUpdated;

    LetterWheel();
    LetterWheel(const LetterWheel& other);  // settings only (defaulted): Initialize builds the rest
    ~LetterWheel() override;

    void Initialize();
    void Setup(const ActiveLevel& level);
    // Moves the letters to new places at random: sliding there, or at once (a level being set up).
    enum class Animate { No, Yes };
    void Scramble();
    void Scramble(Animate animate);

    std::string GetSelectedWord() const;
    void ClearSelectedLetters();
    // Drops the letters a finger or the mouse is dragging through: its up submits nothing. False when
    // no drag is selecting.
    bool CancelSelection();
    void ResetLetterWheel();
    // The entry for a letter count, else the last entry; nothing when the table is empty.
    const ScaleInfo* GetScaleInfo(int letterCount) const;
    // Evenly spaced slots on the circle, counter-clockwise from straight above the centre.
    std::vector<Engine::Vector2> GetLetterPositions(int letterCount) const;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    const std::vector<LetterUI*>& LetterUIs() const { return runtime->letterUIs; }
    const std::vector<LetterUI*>& SelectedLetterUIs() const { return runtime->selectedLetterUIs; }
    State CurrentState() const { return runtime->state; }
    bool IsAnimatingLetters() const { return runtime->isAnimatingLetters; }

    // A table that suits a wheel of about 600 units on the reference canvas, for 2 to 10 letters.
    static std::vector<ScaleInfo> RecommendedScaleInfos();

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnDisable() override;

private:
    void CreateLetters(const std::string& letters, Engine::Color packColor, const ScaleInfo* scaleInfo);
    std::vector<Engine::Vector2> PickRandomPositionsForLetters() const;
    Engine::Routine AnimateLettersTo(std::vector<Engine::Vector2> slots);
    void UpdateDrag(Engine::Vector2 screenPoint);
    void UpdateSelectedLetters(Engine::Vector2 localPoint);
    void AddSelectedLetter(LetterUI* letter);
    void RemoveLastSelectedLetter();
    std::vector<Engine::Vector2> SelectedLetterPoints() const;
    void UpdateLine();
    void UpdateLine(Engine::Vector2 fingerPoint);
    void SetLetterSelected(LetterUI& letter, bool selected);

    // What Initialize, the setups and the finger make; a copy starts without it.
    struct Runtime {
        std::unique_ptr<ObjectPool> letterUIPool;
        std::vector<LetterUI*> letterUIs;
        std::vector<LetterUI*> selectedLetterUIs;
        State state = State::Idle;
        bool isAnimatingLetters = false;
        std::optional<int> activePointerId;  // the finger that is spelling
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
