/*
 * Turns the input of a showing into one rich text string. OnShowing hands it to DescriptionFor,
 * which chooses FormatEntry or FormatClue for a word by whether the save data lists it as found,
 * then fills the labels and scrolls to the top. The text builders are static and use no popup
 * state. Input that cannot be used is logged and gives an empty text.
 */
#include "screens/DictionaryPopup.h"

#include <any>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "levels/LevelData.h"
#include "levels/WordData.h"
#include "rules/ActiveLevel.h"

namespace ZedovIrod {

namespace {

void LogError(const std::string& message) {
    Engine::Log::Error(std::string(DictionaryPopup::kLogTag) + " " + message);
}

}  // namespace

void DictionaryPopup::RemapReferences(const Engine::CloneMap& map) {
    Popup::RemapReferences(map);
    title = map.Remap(title);
    description = map.Remap(description);
    textScrollView = map.Remap(textScrollView);
}

std::string DictionaryPopup::FormatEntry(const WordData& word) {
    return "\r\n\r\n<b><size=76>" + word.Word() + "</size></b>\r\n\r\n" + word.explain;
}

std::string DictionaryPopup::FormatClue(const WordData& word) {
    // Counted in UTF-8 characters, not bytes, so an accented letter gets one mark: a word of three
    // letters shows "? ? ?".
    const size_t letters = Engine::Utf8::Length(word.Word());
    std::string hidden;
    for (size_t i = 0; i < letters; ++i) hidden += i == 0 ? "?" : " ?";
    // The level's own clue, else the explanation; the word itself never shows, not even inside it.
    std::string clue = word.clue.empty() ? word.explain : word.clue;
    const std::string lowerWord = LevelData::ToLower(word.Word());
    if (!lowerWord.empty())
        for (size_t at = LevelData::ToLower(clue).find(lowerWord); at != std::string::npos;
             at = LevelData::ToLower(clue).find(lowerWord, at + letters))
            clue.replace(at, lowerWord.size(), std::string(letters, '?'));
    return "\r\n\r\n<b><size=76>" + hidden + "</size></b> (" + std::to_string(letters) + " letters)\r\n\r\n" +
           clue;
}

std::string DictionaryPopup::DescriptionFor(const Tolvik::PopupData& inData) {
    const ActiveLevel* level = inData.empty() ? nullptr : std::any_cast<ActiveLevel>(&inData[0]);
    if (!level || !level->levelData) {
        LogError("shown without a level");
        return {};
    }
    if (inData.size() >= 2) {
        // The cast needs exactly a const WordData*; another type, even a plain WordData*, gives
        // null and is reported as no word.
        const WordData* const* word = std::any_cast<const WordData*>(&inData[1]);
        if (!word || !*word) {
            LogError("shown without a word");
            return {};
        }
        // Only a found word is explained.
        if (!level->levelSaveData || !level->levelSaveData->IsFound((*word)->Word())) return {};
        return FormatEntry(**word);
    }
    // Every word of the level: found ones explained, the others as clues that do not give them away.
    std::string text;
    // Without save data no word counts as found, so the whole list is clues.
    for (const WordData& word : level->levelData->Words())
        text += level->levelSaveData && level->levelSaveData->IsFound(word.Word()) ? FormatEntry(word)
                                                                                   : FormatClue(word);
    return text;
}

void DictionaryPopup::OnShowing(const Tolvik::PopupData& inData) {
    Popup::OnShowing(inData);
    std::string text = DescriptionFor(inData);
    if (title) title->SetText(kTitle);
    if (description) description->SetText(text + "\r\n");
    if (textScrollView && textScrollView->content) {
        // Stopped first, or movement left from an earlier scroll could carry the text away from
        // the top again.
        textScrollView->StopMovement();
        textScrollView->content->Rect().SetAnchoredPosition({0, 0});
    }
}

}  // namespace ZedovIrod
