#pragma once
// The maker screen "maker": the player types the words of a puzzle one by one (each checked as it is
// entered, a refusal said in words), may name it, and presses MAKE; the puzzle made shows as a small
// board with its share code, which the copy button puts on the clipboard and the play button plays. A
// code typed or pasted into the code field opens the puzzle it holds and plays it; a bad code is
// refused with the reason and changes nothing. Every puzzle made or opened is kept in My puzzles.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/RuntimeState.h"
#include "game/MyPuzzlesManager.h"

namespace Engine {
class Button;
class Object;
class Text;
class TextField;
}  // namespace Engine

namespace ZedovIrod {

class PuzzlePreview;
class UIController;

class MakerScreen : public Engine::Component {
public:
    static constexpr int kMostWords = 12;
    static constexpr int kFewestWords = 3;
    static constexpr const char* kScreenId = "maker";

    // One entered word: its chip and the button that takes it out.
    struct WordChip {
        Engine::Object* root = nullptr;
        Engine::Text* label = nullptr;
        Engine::Button* remove = nullptr;
    };

    // Settings, set by the scene builder.
    MyPuzzlesManager* puzzles = nullptr;
    UIController* notices = nullptr;
    Engine::TextField* nameField = nullptr;
    Engine::TextField* wordField = nullptr;
    Engine::TextField* codeField = nullptr;
    Engine::Text* messageText = nullptr;
    Engine::Text* countText = nullptr;
    std::array<WordChip, kMostWords> chips{};
    Engine::Button* addButton = nullptr;
    Engine::Button* makeButton = nullptr;
    Engine::Button* copyCodeButton = nullptr;
    Engine::Button* playButton = nullptr;
    Engine::Button* openCodeButton = nullptr;
    Engine::Object* resultPanel = nullptr;
    Engine::Text* resultTitle = nullptr;
    Engine::Text* codeText = nullptr;
    PuzzlePreview* preview = nullptr;
    Engine::Color messageColor = Engine::Color::FromBytes(0x6B, 0x64, 0x90);
    Engine::Color refusalColor = Engine::Color::FromBytes(0xC6, 0x28, 0x3C);

    // The player's steps, as the buttons and fields take them (the driver calls them through those).
    // Adds the word field's word, or each word of a list in it (parted by spaces, commas, semicolons or
    // line breaks); false (the reasons shown, the refused words left in the field) when one is refused.
    bool AddWord();
    // A list of words pasted into the word field: each added as though typed and entered, the refused
    // said and left in the field to be mended. False, and nothing done, for a text of one word or none,
    // which the field takes as typed.
    bool PasteWords(std::string_view text);
    void RemoveWord(int index);
    // Makes the puzzle of the words entered; false (the maker's message shown) when it cannot.
    bool MakePuzzle();
    void CopyCode();
    bool PlayMade();
    // Opens the code field's code and plays it; false (the reason shown, nothing changed) when bad.
    bool OpenCode();
    // Empties the words, the fields and the result, for a new puzzle.
    void Reset();

    // What the screen shows now.
    const std::vector<std::string>& Words() const { return runtime->words; }
    const std::string& Error() const { return runtime->error; }
    // The puzzle made or opened last, or nothing.
    const MyPuzzlesManager::Puzzle* Result() const { return runtime->result ? &*runtime->result : nullptr; }

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;

private:
    // Adds one word (lower case); why not, when it is refused.
    std::optional<std::string> Enter(const std::string& word);
    // Adds each word; false when one is refused (said, with the words added).
    bool EnterList(const std::vector<std::string>& list, const std::string& kept);
    void ShowWords();
    void ShowMessage(const std::string& text, bool refusal);
    void ShowResult();

    struct Runtime {
        std::vector<std::string> words;
        std::string error;
        std::optional<MyPuzzlesManager::Puzzle> result;
        Engine::Subscriptions subscriptions;
    };
    Tolvik::RuntimeState<Runtime> runtime;
};

}  // namespace ZedovIrod
