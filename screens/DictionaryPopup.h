#pragma once
// The dictionary: the explanations of a level's words as rich text under the title "DEFINITION". Shown
// with {ActiveLevel} it lists every word of the level in its stored order, the ones not found yet as
// clues (their letter count and explanation, never their letters); with {ActiveLevel, const WordData*}
// only that word, and only when the player has found it.
#include <memory>
#include <string>

#include "framework/Popup.h"

namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine

namespace ZedovIrod {

struct ActiveLevel;
class WordData;

class DictionaryPopup : public Tolvik::Popup {
public:
    static constexpr const char* kLogTag = "[DictionaryPopup]";
    static constexpr const char* kTitle = "DEFINITION";

    // Settings.
    Engine::Text* title = nullptr;
    Engine::Text* description = nullptr;           // rich text
    Engine::ScrollView* textScrollView = nullptr;  // holds the description

    void OnShowing(const Tolvik::PopupData& inData) override;

    // One word's entry: the word bold and large, its explanation below.
    static std::string FormatEntry(const WordData& word);
    // A word not found yet: "? ? ? (3 letters)" over its clue (else its explanation), the word masked.
    static std::string FormatClue(const WordData& word);
    // The whole text shown for the input (before the closing line break); empty for input it cannot use.
    static std::string DescriptionFor(const Tolvik::PopupData& inData);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace ZedovIrod
