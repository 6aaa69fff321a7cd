/*
 * Plays a range of levels through the driver and writes one JSON line per level, followed by a
 * summary. Each level is started if needed, its words not yet found are spelled, completion and
 * its popup are awaited, and the popups are then cleared away so the next level can begin.
 * Completion is learned from the game's log, while found words are read from the level's save
 * data. A failed level does not stop the run; it only changes the exit status.
 */
#include "app/driver/Autoplay.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/driver/Driver.h"
#include "app/scene/ButtonNames.h"
#include "engine/Log.h"
#include "framework/Popup.h"
#include "framework/PopupManager.h"
#include "framework/game/PopupIds.h"
#include "game/GameController.h"
#include "screens/LevelCompletePopup.h"

namespace ZedovIrod {

namespace {
constexpr int kCompletionFrames = 180;  // the level-complete popup follows the last word after 0.5 s
}

Autoplay::Result Autoplay::PlayLevel(int number) {
    Result result;
    GameScene& game = driver.Game();
    GameController* gc = game.managers.gameController;
    const ActiveLevel* current = gc ? gc->CurrentActiveLevel() : nullptr;
    // Pressing "next" on the previous level may already have started this one.
    if (!current || !current->levelData || current->levelData->GameLevelNumber() != number) {
        if (const Engine::Expected<void> started = driver.StartLevel(number); !started) {
            result.error = started.Error();
            return result;
        }
    }
    ActiveLevel level = *gc->CurrentActiveLevel();  // the record stays shared after completion
    const LevelData& data = *level.levelData;
    if (data.Words().empty()) {
        result.error = "the level has no target words";
        return result;
    }

    bool completed = false;
    // Compared for equality with each log message, so it must match the game's completion line
    // exactly, tag included.
    const std::string completeLine =
        std::string(GameController::kLogTag) + " Level " + std::to_string(number) + " complete";
    Engine::Subscription completion = Engine::Log::OnMessage().Subscribe(
        [&](const std::string& message, const std::string&, Engine::Log::Type) {
            if (message == completeLine) completed = true;
        });
    auto found = [&](const std::string& word) {
        auto& words = level.levelSaveData->foundWords;
        return std::find(words.begin(), words.end(), word) != words.end();
    };

    for (const WordData& w : data.Words()) {
        if (found(w.Word())) continue;  // revealed through crossing words
        // Completion with a word still missing is an error of its own, and spelling further would
        // act on a finished level.
        if (completed) {
            result.error = "the level completed before \"" + w.Word() + "\" was found";
            break;
        }
        if (const Engine::Expected<void> spelled = driver.Spell(w.Word()); !spelled) {
            result.error = "\"" + w.Word() + "\": " + spelled.Error();
            break;
        }
        if (!found(w.Word())) {
            result.error = "\"" + w.Word() + "\" was spelled but not taken as a target word";
            break;
        }
    }
    // Counted afresh after the loop, so words revealed by crossings are included and a failed
    // level still reports how far it got.
    for (const WordData& w : data.Words()) result.words += found(w.Word()) ? 1 : 0;

    if (result.error.empty()) {
        auto* popups = game.managers.popupManager;
        // The condition needs both completion and the popup, so completed is tested first below to
        // tell which of the two was missing.
        bool shown = driver.StepUntil(
            [&] { return completed && (!popups || popups->IsPopupActive(PopupId::kLevelComplete)); },
            kCompletionFrames);
        if (!completed) {
            result.error = "every word was found but the level did not complete";
        } else if (!shown) {
            result.error = "the level-complete popup did not show";
        } else {
            result.ok = true;
        }
    }
    // The callback refers to locals of this call and has done its work, so it is dropped before
    // more frames run.
    completion.Reset();

    // Move on as a player does: the popup's next button, then wait until the popup has gone.
    if (auto* popup = game.popups.levelCompletePopup; popup && popup->IsShowing()) {
        // If the button cannot be pressed, the popup is hidden directly so that it does not stay
        // over the next level.
        if (!driver.Press(ButtonName::kNext)) popup->Hide(Tolvik::Popup::Cancelled::Yes);
        driver.StepUntil([popup] { return !popup->GameObject().ActiveSelf(); }, kCompletionFrames);
    }
    // The rate prompt follows every thirtieth level once the popup has gone: "later", as a player in a
    // hurry would.
    if (auto* popups = game.managers.popupManager) {
        driver.StepFrames(2);
        if (popups->IsPopupActive("rate_app")) {
            driver.Press("rate_later_button");  // when it has gone already, as good
            Tolvik::Popup* rate = popups->GetPopupById("rate_app");
            driver.StepUntil([rate] { return !rate->GameObject().ActiveSelf(); }, kCompletionFrames);
        }
    }
    return result;
}

int Autoplay::Run(int first, int last, std::ostream& out) {
    int passed = 0, failed = 0;
    for (int n = first; n <= last; ++n) {
        Result r = PlayLevel(n);
        nlohmann::ordered_json line;
        line["level"] = n;
        line["ok"] = r.ok;
        line["words"] = r.words;
        if (!r.ok) line["error"] = r.error;
        // Bytes that are not valid UTF-8 are replaced, where the default handling would throw and
        // end the run.
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        (r.ok ? passed : failed)++;
    }
    out << passed << " passed, " << failed << " failed\n" << std::flush;
    return failed == 0 ? 0 : 1;
}

}  // namespace ZedovIrod
