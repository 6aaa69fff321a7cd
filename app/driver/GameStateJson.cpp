/*
 * Gathers the running game's state into one JSON object and returns it as a single line. Write
 * fills the keys in a fixed order, which ordered_json preserves, and leaves the level, the
 * calendar and the statistics to helpers that each return a finished value. Managers and widgets
 * may be null; their keys are then still written, with an empty, zero, false or null value, so a
 * reader can count on finding them. Today's date is taken once in Write and handed to the streak,
 * calendar and statistics, so they agree even when midnight passes during the call.
 */
#include "app/driver/GameStateJson.h"

#include <nlohmann/json.hpp>

#include "app/driver/AdsDriver.h"
#include "app/driver/MakerDriver.h"
#include "app/driver/ScreensStateJson.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "framework/PointerWording.h"
#include "framework/PopupManager.h"
#include "framework/ScreenManager.h"
#include "framework/UtcClock.h"
#include "framework/game/MotionSettings.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"
#include "game/StatsRecorder.h"
#include "screens/AccessibilitySwitches.h"
#include "screens/DailyCalendarPopup.h"
#include "screens/DailyGiftManager.h"
#include "screens/HintTooltips.h"
#include "screens/KeyboardFocus.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/SelectedLetters.h"
#include "wheel/WheelPath.h"

namespace ZedovIrod {

namespace {

using Json = nlohmann::ordered_json;

// Encodes one UTF-16 unit as one to three bytes. For example U+0416 takes the two-byte branch:
// 0x416 >> 6 is 0x10, giving 0xD0, and the low six bits 0x16 give 0x96.
void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {  // a lone surrogate half cannot be shown alone: it comes out as U+FFFD
        // Each unit is handled alone, so a surrogate pair comes out as two replacement characters,
        // each of them the bytes EF BF BD.
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// One grid row as text: '#' where no word passes, '_' for a hidden letter, else the letter shown.
std::string GridRow(const std::vector<char16_t>& row) {
    std::string out;
    for (char16_t c : row) {
        // The two marker values are tested before the letter branch, or they would be encoded as
        // if they were letters. A row of no cell, a hidden letter and a shown A gives "#_A", one
        // character for each cell, so a character's position is its column.
        if (c == LevelSaveData::kNoCell)
            out.push_back('#');
        else if (c == LevelSaveData::kHiddenLetter)
            out.push_back('_');
        else
            AppendUtf8(out, c);
    }
    return out;
}

Json LevelJson(const GameScene& scene, const ActiveLevel& level) {
    Json j = Json::object();
    // Requires levelData to be set; Write checks that before it calls.
    const LevelData& data = *level.levelData;
    j["number"] = data.GameLevelNumber();
    j["id"] = data.Id();
    j["type"] = data.LevelType() == LevelData::Type::Grid ? "grid" : "list";
    j["letters"] = data.Letters();
    std::string wheel;
    // Read from the wheel's own labels in slot order, so it tells what is on the wheel now, while
    // "letters" above comes from the level's data. Letters without a label are skipped.
    if (scene.play.letterWheel)
        for (const LetterUI* letter : WheelPath::SlotOrder(*scene.play.letterWheel))
            if (letter->letterText) wheel += letter->letterText->GetText();
    j["wheel"] = wheel;
    Json words = Json::array();
    for (auto& w : data.Words()) words.push_back(w.Word());
    j["words"] = words;

    // The save record may be missing. The keys below are then written as empty arrays, an empty
    // object or zero, so the level has the same shape either way.
    const LevelSaveData* record = level.levelSaveData.get();
    j["foundWords"] = record ? Json(record->foundWords) : Json::array();
    j["extraWords"] = record ? record->extraWords : 0;
    j["foundExtraWords"] = record ? Json(record->foundExtraWords) : Json::array();
    Json hints = Json::object();
    Json grid = Json::array();
    if (record) {
        // Keyed by word, with one boolean for each flag in index order: flags set at the first and
        // third place come out as [true, false, true].
        for (auto& [word, flags] : record->hintIndicesUsed) {
            Json f = Json::array();
            for (bool b : flags) f.push_back(b);
            hints[word] = f;
        }
        for (auto& row : record->characterGrid) grid.push_back(GridRow(row));
    }
    j["hintIndicesUsed"] = hints;
    j["characterGrid"] = grid;
    return j;
}

// The month the daily calendar shows (this one while it is closed), each day with its mark.
Json CalendarJson(const GameScene& scene, Tolvik::UtcDate today) {
    const DailyPuzzleManager* puzzles = scene.daily.puzzleManager;
    const DailyCalendarPopup* calendar = scene.record.calendarPopup;
    if (!puzzles) return nullptr;
    // A closed calendar may still hold a month looked at earlier, so its month is used only while
    // it is showing; otherwise the list starts on the first of today's month.
    const Tolvik::UtcDate first =
        calendar && calendar->IsShowing() ? calendar->Month() : Tolvik::UtcDate{today.year, today.month, 1};
    Json days = Json::array();
    // Needs no month length: it steps a day at a time until the month changes, so April gives 30
    // entries and a leap February 29.
    for (Tolvik::UtcDate day = first; day.month == first.month; day = day.AddDays(1))
        days.push_back(
            {{"day", day.Format()}, {"mark", DailyPuzzleManager::MarkName(puzzles->Mark(day, today))}});
    // Room for a four-digit year, a two-digit month and the terminator, which is seven of the
    // eight characters. March 2024 becomes "202403".
    char month[8];
    std::snprintf(month, sizeof month, "%04d%02d", first.year, first.month);
    // nlohmann turns a braced list into an object when each element is a pair starting with a
    // string. An element of another shape would make the whole list an array.
    return {{"month", month}, {"open", calendar && calendar->IsShowing()}, {"days", days}};
}

// The figures the statistics show, as numbers.
Json StatsJson(const GameScene& scene, Tolvik::UtcDate today) {
    const StatsRecorder* recorder = scene.record.statsRecorder;
    if (!recorder) return nullptr;
    const StatsRecorder::Figures f = recorder->Current(today);
    Json packs = Json::array();
    for (const StatsRecorder::PackFigure& p : f.packs)
        packs.push_back({{"name", p.name}, {"completed", p.completed}, {"total", p.total}});
    Json hints = Json::object();
    // Names and counts are joined by index, so the figures must keep the order of kHintKeys and
    // have an entry for each key.
    for (size_t i = 0; i < PlayerStats::kHintKeys.size(); ++i) hints[PlayerStats::kHintKeys[i]] = f.hints[i];
    return {{"levelsCompleted", f.levelsCompleted},
            {"levelsTotal", f.levelsTotal},
            {"packs", packs},
            {"wordsFound", f.wordsFound},
            {"extraWords", f.extraWords},
            {"hints", hints},
            {"coinsEarned", f.coinsEarned},
            {"coinsSpent", f.coinsSpent},
            {"streak", f.streak},
            {"bestStreak", f.bestStreak},
            {"daysPlayed", f.daysPlayed},
            {"wordsPerDay", f.wordsPerDay},
            {"solvedDays", f.solvedDays}};
}

}  // namespace

std::string GameStateJson::Write(const GameScene& scene) {
    Json j = Json::object();
    j["screen"] =
        scene.managers.screenManager ? scene.managers.screenManager->CurrentScreenId() : std::string();
    j["popups"] =
        scene.managers.popupManager ? Json(scene.managers.popupManager->ActivePopupIds()) : Json::array();
    const GameController* gc = scene.managers.gameController;
    j["coins"] = gc ? gc->Coins() : 0;
    j["gamePoints"] = gc ? gc->GamePoints() : 0;
    j["lastCompletedLevelNumber"] = gc ? gc->LastCompletedLevelNumber() : 0;
    j["selectingHint"] = gc ? gc->PlayerSelectingHint() : false;
    // What the pill shows: a word just found (or letters cleared) fades out and is no longer there.
    std::string pill;
    // The widget and its label may each be null, and the pill then reads as empty. So does a label
    // that is inactive or fully transparent, even if it still holds text.
    const Engine::Text* letters =
        scene.play.selectedLetters ? scene.play.selectedLetters->selectedLettersText : nullptr;
    if (letters && letters->GameObject().ActiveInHierarchy() && letters->GetColor().a > 0)
        pill = letters->GetText();
    j["selectedLetters"] = pill;
    const bool mouse =
        scene.play.pointerWording && scene.play.pointerWording->Current() == PointerWording::Pointer::Mouse;
    j["pointer"] = mouse ? "mouse" : "touch";
    // Hovered buttons that cannot be pressed are passed over. If several qualify, the last in the
    // scene's list gives the name; with none it stays an empty string, not null.
    std::string hovered;
    for (const Engine::Button* b :
         scene.canvas.root ? scene.canvas.root->GetScene().ActiveButtons() : std::vector<Engine::Button*>{})
        if (b->IsHovered() && b->IsInteractableInHierarchy()) hovered = b->GameObject().Name();
    j["hoveredButton"] = hovered;
    const Engine::Object* focus = scene.keyboard.focus ? scene.keyboard.focus->ActiveFocus() : nullptr;
    j["focus"] = focus ? Json(focus->Name()) : Json(nullptr);
    // The null test comes first, so this is false without a focus; with one, it tells whether the
    // event system currently shows focus.
    j["focusRing"] = focus && focus->GetScene().Events().FocusVisible();
    const HintTooltips* tips = scene.keyboard.hintTooltips;
    j["tooltip"] = tips && tips->Shown() ? Json(tips->ShownWords()) : Json(nullptr);
    j["largerText"] = scene.play.accessibilitySwitches && scene.play.accessibilitySwitches->LargerText();
    j["lessMotion"] = MotionSettings::ReducedMotion();
    const ActiveLevel* level = gc ? gc->CurrentActiveLevel() : nullptr;
    // Null when no level is active or the active one has no data, which also keeps LevelJson from
    // reading a null pointer.
    j["level"] = level && level->levelData ? LevelJson(scene, *level) : Json(nullptr);
    Json gift = Json::object();
    const DailyGiftManager* giftManager = scene.daily.giftManager;
    gift["timestamp"] = giftManager ? giftManager->LastGiftTimestamp() : std::string();
    gift["due"] = giftManager ? giftManager->CheckTimestamp() : false;
    j["dailyGift"] = gift;
    Json daily = Json::object();
    const Tolvik::UtcDate today = Tolvik::UtcClock::Today();
    const DailyPuzzleManager* puzzles = scene.daily.puzzleManager;
    daily["date"] = today.Format();
    daily["streak"] = puzzles ? puzzles->Streak().StreakOn(today) : 0;
    daily["best"] = puzzles ? puzzles->Streak().Best() : 0;
    daily["streakEnded"] = puzzles ? puzzles->Streak().EndedRunOn(today) : 0;
    daily["completedToday"] = puzzles ? puzzles->Streak().CompletedOn(today) : false;
    daily["calendar"] = CalendarJson(scene, today);
    j["daily"] = daily;
    j["stats"] = StatsJson(scene, today);
    j["maker"] = MakerDriver::State(scene);
    // Unlike its neighbours, this is given the object itself to add to, instead of returning a
    // value for one key.
    ScreensStateJson::Append(scene, j);
    j["ads"] = AdsDriver::State(scene);
    j["rewardButton"] = AdsDriver::RewardButtonVisible(scene);
    // Texts of levels and saves are trusted to be UTF-8; replace anything else rather than fail.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ZedovIrod
