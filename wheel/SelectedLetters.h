#pragma once
// The pill above the wheel that shows the letters selected so far, and the ways it leaves once the
// word is judged: float up, fly into the extra-words counter, or say why the word did not count ("Not a
// word" after a shake, "Already found") long enough to read, and fade.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "framework/game/UIComponent.h"

namespace Engine {
class AlphaGroup;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace ZedovIrod {

class SelectedLetters : public UIComponent {
public:
    static constexpr float ShakeAmount = 10.0f;         // sideways offset of a shake step
    static constexpr float ShakeAnimDuration = 0.05f;   // seconds of one shake step
    static constexpr float FadeAnimDuration = 0.25f;    // seconds of every fade
    static constexpr float kFlyAnimDuration = 0.45f;    // seconds of an extra word's flight
    static constexpr float kVerdictHoldSeconds = 0.9f;  // a verdict stays this long before it fades
    static constexpr const char* kNotAWord = "Not a word";
    static constexpr const char* kAlreadyFound = "Already found";

    // Settings.
    Engine::Object* container = nullptr;  // the whole pill, faded through its alpha group
    Engine::Image* backgroundImage = nullptr;
    Engine::Text* selectedLettersText = nullptr;
    // The pill's colour while an invalid word shakes; a clear alpha keeps the pack colour.
    Engine::Color errorColor = Engine::Color::FromBytes(0xD6, 0x3A, 0x4A);
    // The letters in darkText where it reads better than lightText on the pill's colour; a clear
    // darkText keeps the label's own colour.
    Engine::Color lightText = Engine::Color::White();
    Engine::Color darkText = Engine::Color::Clear();
    // Sideways offset of a shake step; ShakeAmount unless the scene wants a livelier shake.
    float shakeAmount = ShakeAmount;
    // The rim of the letters flying to the extra-words counter, so they read over any picture.
    Engine::Color flightOutline = Engine::Color::FromBytes(0x3A, 0x33, 0x5E);

    // Shows the letters at full opacity, cancelling whatever leaving animation is running.
    void SetSelectedLetters(const std::string& selectedLetters, Engine::Color packColor);
    void FadeOutBackground();
    void FadeUpText();
    void FadeTextTo(Engine::RectTransform& animateTo);
    void FadeOutContainer();
    // Shakes the pill, says "Not a word", then fades it out; run it with StartRoutine on this component.
    Engine::Routine Shake();
    // The verdict in place of the letters, held, then the pill fades.
    Engine::Routine ShowVerdict(std::string words);

    void SetCorrect();
    void SetExtraWord(Engine::RectTransform& animateTo);
    void SetAlreadyFound();
    void SetWrong();

    void ShakeLeft(float animDuration);
    void ShakeRight(float animDuration);
    // A throwaway copy of the letters label that carries the letters away; removed when its fade ends.
    Engine::Text* CopyTextComponent();

    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::AlphaGroup* ContainerGroup();
    // An invalid word: the pill takes the error colour at once (the shake and the sound say it too).
    void ShowError();
    float CurrentShakeAmount() const;
    // The letters' colour on a background, keeping their current alpha.
    void ReadableTextOn(Engine::Color background);
};

}  // namespace ZedovIrod
