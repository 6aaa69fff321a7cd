/*
 * Runs the puzzle maker: words are typed or pasted, checked and collected, then made into a
 * puzzle, or a finished puzzle is opened from its code. The word list and the current puzzle live
 * in runtime, and the Show methods redraw the widgets from there after a change. Enter is the
 * single way into the list, used by both AddWord and EnterList, while puzzles judges words and
 * makes, opens and plays puzzles. Refusals go through ShowMessage, which also records them in
 * runtime->error.
 */
#include "screens/MakerScreen.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "levels/LevelData.h"
#include "screens/PuzzlePreview.h"
#include "screens/UIController.h"

namespace ZedovIrod {

namespace {

// A character missing from this set stays part of the word, so "cat.dog" is read as one entry.
constexpr std::string_view kListSeparators = " ,;\t\r\n";

// The code as it is read aloud: its groups, three to a line, so that no group is broken in two.
std::string CodeLines(const std::string& code) {
    // The break goes after every third dash: "AB-CD-EF-GH" becomes "AB-CD-EF-" and "GH" on two
    // lines. This form is for display; CopyCode uses the plain code.
    std::string out;
    int groups = 0;
    for (char c : code) {
        out += c;
        if (c == '-' && ++groups % 3 == 0) out += '\n';
    }
    return out;
}

// The words of a list as typed or pasted: parted by spaces, commas, semicolons, tabs or line breaks.
std::vector<std::string> ListedWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = text.find_first_not_of(kListSeparators, i);
        if (start == std::string_view::npos) break;
        // The last word may have no separator after it; the search then returns npos, which min
        // cuts to the text's length. In " cat, dog" the words span 1 to 4 and 6 to 9.
        const size_t end = std::min(text.find_first_of(kListSeparators, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        i = end;
    }
    return words;
}

// A to Z lowered; letters beyond ASCII kept as they are, for the maker to refuse by name.
std::string Lowered(std::string word) {
    // Works byte by byte, which leaves UTF-8 letters whole because their bytes lie outside A to Z.
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

}  // namespace

void MakerScreen::RemapReferences(const Engine::CloneMap& map) {
    puzzles = map.Remap(puzzles);
    notices = map.Remap(notices);
    nameField = map.Remap(nameField);
    wordField = map.Remap(wordField);
    codeField = map.Remap(codeField);
    messageText = map.Remap(messageText);
    countText = map.Remap(countText);
    // The chips are changed in place, so the loop must take them by reference.
    for (WordChip& chip : chips) {
        chip.root = map.Remap(chip.root);
        chip.label = map.Remap(chip.label);
        chip.remove = map.Remap(chip.remove);
    }
    addButton = map.Remap(addButton);
    makeButton = map.Remap(makeButton);
    copyCodeButton = map.Remap(copyCodeButton);
    playButton = map.Remap(playButton);
    openCodeButton = map.Remap(openCodeButton);
    resultPanel = map.Remap(resultPanel);
    resultTitle = map.Remap(resultTitle);
    codeText = map.Remap(codeText);
    preview = map.Remap(preview);
}

void MakerScreen::Start() {
    ShowWords();
    ShowResult();
    ShowMessage("", false);
}

// The error is recorded even when there is no message label, and an ordinary message clears it.
void MakerScreen::ShowMessage(const std::string& text, bool refusal) {
    runtime->error = refusal ? text : std::string();
    if (!messageText) return;
    messageText->SetText(text);
    messageText->SetColor(refusal ? refusalColor : messageColor);
}

// Chips are matched to words by position, and those past the end of the list are hidden. Words
// beyond the number of chips stay in the list and in the count without being shown.
void MakerScreen::ShowWords() {
    const std::vector<std::string>& words = runtime->words;
    for (size_t i = 0; i < chips.size(); ++i) {
        const WordChip& chip = chips[i];
        if (!chip.root) continue;
        chip.root->SetActive(i < words.size());
        if (chip.label && i < words.size()) chip.label->SetText(words[i]);
    }
    if (countText)
        countText->SetText(std::to_string(words.size()) + " of " + std::to_string(kMostWords) + " words");
    if (makeButton) makeButton->SetInteractable(static_cast<int>(words.size()) >= kFewestWords);
}

// Without a result the preview is cleared as well as the panel hidden. A puzzle with no name gets
// a general title.
void MakerScreen::ShowResult() {
    const auto& result = runtime->result;
    if (resultPanel) resultPanel->SetActive(result.has_value());
    if (!result) {
        if (preview) preview->Clear();
        return;
    }
    if (resultTitle) resultTitle->SetText(result->name.empty() ? std::string("Your puzzle") : result->name);
    if (codeText) codeText->SetText(CodeLines(result->code));
    if (preview && result->level) preview->Show(result->level);
}

// Returns the reason for a refusal, or nothing once the word is in the list. The word must already
// be lowered, because the duplicate test compares exact text. The size limit comes first, so a
// full list gives that reason even for a repeated word. The display is left to the caller, which
// lets EnterList add many words and redraw once.
std::optional<std::string> MakerScreen::Enter(const std::string& word) {
    if (static_cast<int>(runtime->words.size()) >= kMostWords)
        return "A puzzle takes at most " + std::to_string(kMostWords) + " words";
    if (std::find(runtime->words.begin(), runtime->words.end(), word) != runtime->words.end())
        return "\"" + word + "\" is in the list already";
    if (!puzzles) return std::string("The maker is not ready");
    if (std::optional<std::string> refusal = puzzles->CheckWord(word, runtime->words)) return refusal;
    runtime->words.push_back(word);
    return std::nullopt;
}

bool MakerScreen::AddWord() {
    if (!wordField) return false;
    const std::vector<std::string> list = ListedWords(wordField->Value());
    if (list.empty()) {
        ShowMessage("Type a word first", true);
        return false;
    }
    // The field itself held the list, so there is no other text to keep and EnterList rewrites the
    // field with what was refused.
    if (list.size() > 1) return EnterList(list, "");
    const std::string word = Lowered(list[0]);
    if (const std::optional<std::string> refusal = Enter(word)) {
        ShowMessage(*refusal, true);
        return false;
    }
    // Reached after acceptance; a refused word stays in the field to be corrected.
    wordField->Clear();
    ShowWords();
    // Counted after the word has gone in. With a minimum of 3, the first word leaves 2 to add;
    // zero or less drops the hint.
    const int left = kFewestWords - static_cast<int>(runtime->words.size());
    ShowMessage(left > 0 ? "\"" + word + "\" added: " + std::to_string(left) + " more to make a puzzle"
                         : "\"" + word + "\" added",
                false);
    return true;
}

// True means the text was handled as a list, even if its words were refused. Fewer than two words
// returns false with nothing changed, leaving the paste to the caller.
bool MakerScreen::PasteWords(std::string_view text) {
    const std::vector<std::string> list = ListedWords(text);
    if (list.size() < 2 || !wordField) return false;
    EnterList(list, wordField->Value());
    return true;
}

// Accepted words enter the list at once, so a repeat later in the same paste is refused, and so is
// everything after the list fills up. Returns true when nothing was refused.
bool MakerScreen::EnterList(const std::vector<std::string>& list, const std::string& kept) {
    std::vector<std::string> refused, reasons;
    int added = 0;
    for (const std::string& word : list) {
        if (std::optional<std::string> refusal = Enter(Lowered(word))) {
            refused.push_back(word);
            reasons.push_back(std::move(*refusal));
        } else {
            ++added;
        }
    }
    // The refused words stay in the field, after what it held, for the player to mend and enter again.
    std::string field = ListedWords(kept).empty() ? std::string() : kept;
    // The words go back as typed, not lowered: with "sun" kept and "Cat" and "x1" refused, the
    // field reads "sun Cat x1".
    for (const std::string& word : refused) field += (field.empty() ? "" : " ") + word;
    wordField->SetValue(field);
    ShowWords();
    const std::string counted = added == 1 ? "1 word added" : std::to_string(added) + " words added";
    if (refused.empty()) {
        const int left = kFewestWords - static_cast<int>(runtime->words.size());
        ShowMessage(left > 0 ? counted + ": " + std::to_string(left) + " more to make a puzzle" : counted,
                    false);
        return true;
    }
    // The first few reasons, so that the message stays readable.
    constexpr size_t kReasonsSaid = 3;
    std::string said = (added > 0 ? counted + ". " : std::string()) + "Not added: ";
    // Five refusals give three reasons joined by semicolons, then "; and 2 more".
    for (size_t i = 0; i < reasons.size() && i < kReasonsSaid; ++i) said += (i > 0 ? "; " : "") + reasons[i];
    if (reasons.size() > kReasonsSaid)
        said += "; and " + std::to_string(reasons.size() - kReasonsSaid) + " more";
    ShowMessage(said, true);
    return false;
}

void MakerScreen::RemoveWord(int index) {
    if (index < 0 || index >= static_cast<int>(runtime->words.size())) return;
    // Copied before the erase, since the message still needs the word.
    const std::string word = runtime->words[static_cast<size_t>(index)];
    runtime->words.erase(runtime->words.begin() + index);
    ShowWords();
    ShowMessage("\"" + word + "\" taken out", false);
}

// A failure leaves the previous result on screen. Success keeps the words in the list, so they can
// be changed and made into another puzzle.
bool MakerScreen::MakePuzzle() {
    if (!puzzles) return false;
    if (static_cast<int>(runtime->words.size()) < kFewestWords) {
        ShowMessage("A puzzle needs at least " + std::to_string(kFewestWords) + " words", true);
        return false;
    }
    const Engine::Expected<MyPuzzlesManager::Puzzle> made =
        puzzles->Make(nameField ? nameField->Value() : std::string(), runtime->words);
    if (!made) {
        ShowMessage(made.Error(), true);
        return false;
    }
    runtime->result = *made;
    ShowResult();
    ShowMessage("Made and kept in My puzzles: share its code", false);
    return true;
}

void MakerScreen::CopyCode() {
    if (!runtime->result) return;
    Engine::Application::SetClipboardText(runtime->result->code);
    if (notices) notices->ShowNotice("Code copied: paste it anywhere");
}

// False when there is no puzzle or no manager; otherwise the answer is that of Play.
bool MakerScreen::PlayMade() {
    return runtime->result && puzzles && puzzles->Play(*runtime->result);
}

// The code field is cleared once the code has opened, so a mistyped one stays for correction. The
// return value is that of Play: a puzzle can be opened and shown while this still returns false.
bool MakerScreen::OpenCode() {
    if (!puzzles || !codeField) return false;
    const std::string code = codeField->Value();
    if (code.empty()) {
        ShowMessage("Type or paste a code first", true);
        return false;
    }
    const Engine::Expected<MyPuzzlesManager::Puzzle> opened = puzzles->Open(code);
    if (!opened) {
        ShowMessage("That code does not open a puzzle: " + opened.Error(), true);
        return false;
    }
    codeField->Clear();
    runtime->result = *opened;
    ShowResult();
    ShowMessage("Opened and kept in My puzzles", false);
    return puzzles->Play(*opened);
}

// The stored state is emptied before the Show calls, which draw from it. The last call also clears
// the recorded error. The manager is not called.
void MakerScreen::Reset() {
    runtime->words.clear();
    runtime->result.reset();
    if (wordField) wordField->Clear();
    if (nameField) nameField->Clear();
    if (codeField) codeField->Clear();
    ShowWords();
    ShowResult();
    ShowMessage("", false);
}

}  // namespace ZedovIrod
