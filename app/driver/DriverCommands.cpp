/*
 * Holds the table of script commands, with the functions that check their arguments and the
 * lambdas that carry them out. A row's parser turns the raw words into numbers, text or a flag on
 * the command, and its run function later reads those without checking them again, so the two must
 * agree on what is stored and in which order. Rows without a parser take no arguments or pass the
 * raw words on. Running goes through the driver's building blocks or helper classes, and a failure
 * travels back as an error text.
 */
#include "app/driver/DriverCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ostream>

#include "app/driver/AdsDriver.h"
#include "app/driver/GameStateJson.h"
#include "app/driver/LayoutJson.h"
#include "app/driver/MakerDriver.h"
#include "app/scene/ButtonNames.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/UtcClock.h"
#include "framework/game/PopupIds.h"
#include "game/DailyPuzzleManager.h"
#include "game/GameController.h"
#include "screens/DailyCalendarPopup.h"
#include "wheel/LetterUI.h"
#include "wheel/LetterWheel.h"
#include "wheel/WheelPath.h"

namespace ZedovIrod {

namespace {

using Outcome = Driver::Outcome;
using Engine::Vector2;

// ---- Reading the arguments.

bool ParseFloat(const std::string& s, float& out) {
    // from_chars ignores the locale and skips no leading blanks. The end check refuses leftovers,
    // as in "1.5x", and isfinite refuses "inf" and "nan", which from_chars accepts. After a
    // refusal out may already have been changed, so callers must go by the result.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Whole numbers are kept as floats: only those a float holds exactly are taken.
bool ParseWholeNumber(const std::string& s, float& out) {
    // Read as an integer first, so "7" is taken while "7.5" stops at the point and is refused. A
    // number too big for long long sets ec and fails as well. Here out is written only on success.
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < -ScriptCommand::kMaxWholeNumber ||
        v > ScriptCommand::kMaxWholeNumber)
        return false;
    out = static_cast<float>(v);
    return true;
}

// The limit itself is allowed, on both sides of zero, and fractions of a pixel are accepted.
bool ParseCoordinate(const std::string& s, float& out) {
    return ParseFloat(s, out) && std::fabs(out) <= ScriptCommand::kMaxCoordinate;
}

// Lets the messages show limits as whole numbers: callers cast a float limit first, since
// to_string on a float would add six decimals.
std::string Whole(long long n) {
    return std::to_string(n);
}

// Letters of any language: ASCII letters, and every character beyond ASCII (the wheel decides whether
// it has them); no digits, punctuation or broken bytes.
bool IsWord(const std::string& s) {
    // An empty text is no word. In "cat5" the 5 is a single byte that isalpha refuses, while a
    // letter such as é takes two bytes and passes as long as it decodes to something other than
    // the replacement character.
    const std::vector<std::string> characters = Engine::Utf8::Characters(s);
    return !characters.empty() && std::all_of(characters.begin(), characters.end(), [](const std::string& c) {
        const char32_t code = Engine::Utf8::Decode(c, 0);
        return c.size() == 1 ? std::isalpha(static_cast<unsigned char>(c[0])) != 0
                             : code != Engine::Utf8::kReplacement;
    });
}

// Asks the same function that Driver::Key uses, so a name accepted here is one the key press will
// understand.
bool IsKeyName(const std::string& s) {
    return Engine::KeyFromName(s).key != Engine::Key::Unknown;
}

// For parsers shared by several rows, so that the message names the command actually given.
std::string Quoted(const ScriptCommand& c) {
    return "'" + c.name + "'";
}

// Reads args[0] without looking at the count, as the other parsers do, so the row's minimum number
// of arguments must have been enforced before a parser is called.
Engine::Expected<void> ParseLevelNumber(ScriptCommand& c, const std::string&) {
    float v = 0;
    if (!ParseWholeNumber(c.args[0], v) || v < 1)
        return Engine::Failure("'start' wants a level number from 1 to " +
                               Whole(ScriptCommand::kMaxWholeNumber) + ", not '" + c.args[0] + "'");
    c.numbers.push_back(v);
    return {};
}

// Only checks the day and keeps it as text. The calendar command parses it again and relies on
// this check having passed.
Engine::Expected<void> ParseDay(ScriptCommand& c, const std::string&) {
    if (!Tolvik::UtcDate::Parse(c.args[0]))
        return Engine::Failure(Quoted(c) + " wants a day written yyyyMMdd, not '" + c.args[0] + "'");
    c.text = c.args[0];
    return {};
}

// Checks only that these are letters; whether the wheel has them is found out when the command
// runs.
Engine::Expected<void> ParseWord(ScriptCommand& c, const std::string&) {
    if (!IsWord(c.args[0]))
        return Engine::Failure(Quoted(c) + " wants a word of letters, not '" + c.args[0] + "'");
    c.text = c.args[0];
    return {};
}

// Shared by drag, tap and hover. The numbers are stored flat as X, Y, X, Y, so their count must be
// even: "drag 10 20 30 40 50" has five and is refused before any value is read.
Engine::Expected<void> ParsePoints(ScriptCommand& c, const std::string&) {
    const size_t n = c.args.size();
    if (n % 2 != 0) return Engine::Failure(Quoted(c) + " wants " + c.command->wants);
    // The limit is in points and each point takes two numbers, hence the factor of two.
    if (n > 2 * ScriptCommand::kMaxDragPoints)
        return Engine::Failure(Quoted(c) + " takes at most " + Whole(ScriptCommand::kMaxDragPoints) +
                               " points");
    for (auto& a : c.args) {
        float v = 0;
        if (!ParseCoordinate(a, v))
            return Engine::Failure(Quoted(c) + " wants pixel coordinates from -" +
                                   Whole(static_cast<long>(ScriptCommand::kMaxCoordinate)) + " to " +
                                   Whole(static_cast<long>(ScriptCommand::kMaxCoordinate)) + ", not '" + a +
                                   "'");
        c.numbers.push_back(v);
    }
    return {};
}

// Takes any name; whether something with that name can be pressed is known only when the command
// runs.
Engine::Expected<void> ParseName(ScriptCommand& c, const std::string&) {
    c.text = c.args[0];
    return {};
}

Engine::Expected<void> ParseKey(ScriptCommand& c, const std::string&) {
    if (!IsKeyName(c.args[0])) return Engine::Failure("'key' does not know the key '" + c.args[0] + "'");
    c.text = c.args[0];
    return {};
}

// Row and column count from 0, unlike the numbers of ParseNumbersFromOne, and are stored in the
// order given: row first.
Engine::Expected<void> ParseCell(ScriptCommand& c, const std::string&) {
    for (auto& a : c.args) {
        float v = 0;
        if (!ParseWholeNumber(a, v) || v < 0)
            return Engine::Failure("'cell' wants a row and a column from 0 to " +
                                   Whole(ScriptCommand::kMaxWholeNumber) + ", not '" + a + "'");
        c.numbers.push_back(v);
    }
    return {};
}

// Fractions are allowed. The upper limit also bounds the frame count: 86400 s at 60 frames a
// second is 5,184,000 frames, which fits an int.
Engine::Expected<void> ParseWait(ScriptCommand& c, const std::string&) {
    float v = 0;
    if (!ParseFloat(c.args[0], v) || v < 0 || v > 86400)
        return Engine::Failure("'wait' wants seconds from 0 to 86400, not '" + c.args[0] + "'");
    c.numbers.push_back(v);
    return {};
}

// Serves rows with one number and rows with two; the values are passed on counting from 1, with
// nothing subtracted here.
Engine::Expected<void> ParseNumbersFromOne(ScriptCommand& c, const std::string&) {
    for (auto& a : c.args) {
        float v = 0;
        if (!ParseWholeNumber(a, v) || v < 1)
            return Engine::Failure(Quoted(c) + " wants numbers from 1 to " +
                                   Whole(ScriptCommand::kMaxWholeNumber) + ", not '" + a + "'");
        c.numbers.push_back(v);
    }
    return {};
}

// Fractions and negative distances are allowed, since the sign gives the direction.
Engine::Expected<void> ParseScroll(ScriptCommand& c, const std::string&) {
    float v = 0;
    if (!ParseFloat(c.args[0], v) || std::fabs(v) > 10000)
        return Engine::Failure("'scroll' wants a distance in wheel steps, not '" + c.args[0] + "'");
    c.numbers.push_back(v);
    return {};
}

// The file name is the rest of the line, so that it may hold blanks.
Engine::Expected<void> ParseRestOfLine(ScriptCommand& c, const std::string& line) {
    // Cuts as many bytes as the name has, so the line must begin with the command's name. For
    // "screenshot my shot.png" that leaves " my shot.png", and dropping the leading blank gives
    // "my shot.png". Blanks inside and at the end are kept.
    std::string rest = line.substr(c.name.size());
    const size_t first = rest.find_first_not_of(" \t\r\n");
    // With nothing but blanks after the name the text is empty, where substr with npos would
    // throw.
    c.text = first == std::string::npos ? std::string() : rest.substr(first);
    return {};
}

// Both words are checked before anything is stored. The format goes to text and the switch to on,
// which is true only for "on".
Engine::Expected<void> ParseAdFill(ScriptCommand& c, const std::string&) {
    const std::string& format = c.args[0];
    if (format != "banner" && format != "interstitial" && format != "reward")
        return Engine::Failure("'adfill' wants banner, interstitial or reward, not '" + format + "'");
    if (c.args[1] != "on" && c.args[1] != "off")
        return Engine::Failure("'adfill' wants on or off, not '" + c.args[1] + "'");
    c.text = format;
    c.on = c.args[1] == "on";
    return {};
}

// ---- Running.

using Result = Engine::Expected<Outcome>;

// Continue when the step worked, else its failure.
Result Check(const Engine::Expected<void>& step) {
    // Bridges the two result types: the driver's steps return no value, while a command has to say
    // whether the script goes on.
    if (!step) return Engine::Failure(step.Error());
    return Outcome::Continue;
}

// The cast loses nothing for values from ParseWholeNumber, which takes only whole numbers that a
// float holds exactly. The index is not checked, so the row's argument count must cover it.
int Number(const ScriptCommand& c, size_t i) {
    return static_cast<int>(c.numbers[i]);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. The lambdas stand inside a member function of Driver, which is what lets them use
// its private members, such as the scene, the host and WaitForWheel.
const std::vector<DriverCommand>& Driver::Commands() {
    constexpr int kAny = ScriptCommand::kAnyCount;
    // A row gives the name, the fewest and most arguments, what the command wants (used in error
    // messages), its usage, a help text, the parser and the run function. The order matters, as
    // the fields are filled by position. A null parser leaves only the raw arguments.
    static const std::vector<DriverCommand> commands{
        {"start", 1, 1, "a level number: start N", "start N", "start level N", ParseLevelNumber,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             return Check(d.StartLevel(Number(c, 0)));
         }},
        {"daily", 0, 0, "no arguments", "daily", "start today's daily puzzle", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             DailyPuzzleManager* puzzles = d.game.daily.puzzleManager;
             // Both a scene without the puzzle manager and a puzzle that would not start end in
             // the same message.
             if (!puzzles || !puzzles->StartTodaysPuzzle())
                 return Engine::Failure("there is no daily puzzle to start (see the log)");
             // Places the new board and wheel now, so that positions read by the next command are
             // up to date.
             d.scene.RunLayout();
             return Outcome::Continue;
         }},
        {"calendar", 1, 1, "a day written yyyyMMdd: calendar D", "calendar D",
         "play day D's daily puzzle through the daily calendar", ParseDay,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             DailyCalendarPopup* calendar = d.game.record.calendarPopup;
             DailyPuzzleManager* puzzles = d.game.daily.puzzleManager;
             Tolvik::PopupManager* popups = d.game.managers.popupManager;
             // All the parts are checked before anything is opened, so a failure here leaves the
             // screen as it was.
             if (!calendar || !puzzles || !popups || !puzzles->HasPuzzles())
                 return Engine::Failure("there is no daily calendar (the content has no daily set)");
             // Dereferenced without a check because ParseDay has already refused any text that
             // does not parse.
             const Tolvik::UtcDate day = *Tolvik::UtcDate::Parse(c.text);
             using Mark = DailyPuzzleManager::DayMark;
             const Mark mark = puzzles->Mark(day, Tolvik::UtcClock::Today());
             // A day can be marked Solved and still lie ahead of today's UTC date, so the mark
             // alone is not enough: tomorrow marked Solved is refused just like tomorrow marked
             // Future.
             if (mark == Mark::Future || (mark == Mark::Solved && day > Tolvik::UtcClock::Today()))
                 return Engine::Failure("the day " + c.text + " is still to come");
             if (mark == Mark::Unavailable)
                 return Engine::Failure("the day " + c.text + " is before the first daily puzzle played");
             // As a player does it: open the calendar, page to the day's month, tap the day.
             if (!calendar->IsShowing()) popups->Show(PopupId::kDailyCalendar);
             // Half a second at 60 frames a second for the popup to come up. The frames pass even
             // when the calendar was already showing.
             d.StepFrames(30);
             // The month must be turned before the press, because a day button's name holds only
             // the day of the month and would otherwise pick that day in whichever month is shown.
             calendar->ShowMonth(day);
             d.scene.RunLayout();
             // The day is added without a leading zero, so the fifth is the prefix followed by
             // "5". A day whose button is missing or disabled fails here with the message from
             // Press.
             if (const auto pressed = d.Press(DailyCalendarPopup::kDayPrefix + std::to_string(day.day));
                 !pressed)
                 return Check(pressed);
             // Another half second for what the tap set off, then a layout pass so that the next
             // command finds things in place.
             d.StepFrames(30);
             d.scene.RunLayout();
             return Outcome::Continue;
         }},
        {"maker", 1, kAny, "the words of a puzzle: maker WORD WORD ...", "maker WORD WORD ...",
         "make a puzzle of the words on the maker screen (state \"maker\")", nullptr,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Gets the raw words, as this row has no parser; checking them is left to
             // MakerDriver.
             return Check(MakerDriver::Make(d, c.args));
         }},
        {"code", 1, kAny, "a share code: code CODE", "code CODE",
         "open a share code on the maker screen and play its puzzle", ParseRestOfLine,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Uses the rest of the line and not the first argument, so a code written with blanks
             // arrives whole.
             return Check(MakerDriver::Open(d, c.text));
         }},
        {"spell", 1, 1, "one word of letters", "spell WORD", "drag it across the wheel", ParseWord,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result { return Check(d.Spell(c.text)); }},
        {"type", 1, 1, "one word of letters", "type WORD", "type it on the keyboard", ParseWord,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Waits first, so that the letters are looked up on a wheel at rest, as Spell does.
             d.WaitForWheel();
             // The same checks as spell: every letter must be there to type.
             LetterWheel* wheel = d.game.play.letterWheel;
             GameController* gc = d.game.managers.gameController;
             if (!wheel) return Engine::Failure("there is no letter wheel");
             if (!gc || !gc->CurrentActiveLevel()) return Engine::Failure("no level has been started");
             // Compares characters with bytes: "é" is one character but two bytes, so it is
             // refused. This keeps Driver::Type, which goes byte by byte, from sending half a
             // character as a key.
             if (Engine::Utf8::Length(c.text) != c.text.size())
                 return Engine::Failure(
                     "the keyboard has keys for a to z only: spell a word of other letters");
             // Typing does not need the letters' positions, but a word that the wheel cannot spell
             // should fail here with a reason instead of being typed to no effect.
             const Engine::Expected<std::vector<const LetterUI*>> letters =
                 WheelPath::PickLetters(*wheel, c.text);
             if (!letters) return Engine::Failure(letters.Error());
             std::string blocker;
             // The first letter exists because ParseWord refuses empty words. Only this letter's
             // point is tested, to find out whether something such as a popup lies over the wheel.
             if (!WheelPath::ReachesWheel(*wheel, WheelPath::ScreenPoint(*(*letters)[0]), blocker))
                 return Engine::Failure("the wheel is covered by '" + blocker + "'");
             d.Type(c.text);
             return Outcome::Continue;
         }},
        {"text", 1, kAny, "the text to type: text TEXT", "text TEXT",
         "type TEXT (any characters) into the text field with the focus", ParseRestOfLine,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Goes in as one piece of text with no key events, so it may hold characters that
             // have no key name.
             d.TypeText(c.text);
             return Outcome::Continue;
         }},
        {"paste", 1, kAny, "the text to paste: paste TEXT", "paste TEXT",
         "put TEXT on the clipboard and press Ctrl+V", ParseRestOfLine,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             d.Paste(c.text);
             return Outcome::Continue;
         }},
        {"drag", 4, kAny, "two or more points: drag X1 Y1 X2 Y2 ...", "drag X1 Y1 X2 Y2 ...",
         "a pointer path through window pixels", ParsePoints,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             std::vector<Vector2> points;
             // Pairs the flat numbers: 10 20 30 40 becomes the points (10, 20) and (30, 40). The
             // row's minimum of four numbers gives at least two points.
             for (size_t i = 0; i + 1 < c.numbers.size(); i += 2)
                 points.push_back({c.numbers[i], c.numbers[i + 1]});
             d.Drag(points);
             return Outcome::Continue;
         }},
        {"tap", 2, 2, "one point: tap X Y", "tap X Y", "tap a window pixel", ParsePoints,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             d.Tap({c.numbers[0], c.numbers[1]});
             return Outcome::Continue;
         }},
        {"hover", 2, 2, "one point: hover X Y", "hover X Y",
         "move the mouse (no button down) to a window pixel", ParsePoints,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             d.Hover({c.numbers[0], c.numbers[1]});
             return Outcome::Continue;
         }},
        {"press", 1, 1, "a button name: press NAME", "press NAME",
         "click the button (or text field) named NAME", ParseName,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result { return Check(d.Press(c.text)); }},
        {"key", 1, 1,
         "a key: escape, backspace, delete, enter, space, tab, up, down, left, right, home, end, f11, "
         "ctrl+v or one letter, each optionally after shift+",
         "key NAME",
         "escape, backspace, delete, enter, space, tab, shift+tab, up, down, left, right, home, end, ctrl+v "
         "or a letter",
         ParseKey,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Apart from escape, no frame passes after a key; a script that needs to see a later
             // effect has to wait for it.
             d.Key(c.text);
             // The back key is looked at by the screen manager in its frame.
             if (Engine::KeyFromName(c.text).key == Engine::Key::Escape) d.StepFrames(1);
             return Outcome::Continue;
         }},
        {"cell", 2, 2, "a row and a column: cell R C", "cell R C", "tap a board cell", ParseCell,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Row first, then column, both from 0, as ParseCell stored them.
             return Check(d.TapCell(Number(c, 0), Number(c, 1)));
         }},
        {"hint", 0, 0, "no arguments", "hint", "press the hint button", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             // Goes through Press like the other button commands, so it fails when the button is
             // hidden or disabled, as it would for a player.
             return Check(d.Press(ButtonName::kHint));
         }},
        {"multihint", 0, 0, "no arguments", "multihint", "press the multi-hint button", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             return Check(d.Press(ButtonName::kMultiHint));
         }},
        {"targethint", 0, 0, "no arguments", "targethint", "press the targeted-hint button", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             return Check(d.Press(ButtonName::kTargetHint));
         }},
        {"shuffle", 0, 0, "no arguments", "shuffle", "press the shuffle button", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             return Check(d.Press(ButtonName::kShuffle));
         }},
        {"wait", 1, 1, "a number of seconds: wait S", "wait S", "let S seconds of game time pass", ParseWait,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Rounds to the nearest frame, because dividing by a float 1/60 may land just below a
             // whole number and a plain cast would then lose a frame. 0.5 s gives 30 frames, 0.01
             // s gives 0.6 and so one frame, and 0.005 s gives 0.3 and so none.
             d.StepFrames(static_cast<int>(std::lround(c.numbers[0] / kFrameSeconds)));
             // Seconds of play are long for the disk: the save writer catches up, as it would in them.
             if (Tolvik::SaveManager::Exists()) Tolvik::SaveManager::Instance()->FlushWrites();
             return Outcome::Continue;
         }},
        {"pause", 0, 0, "no arguments", "pause", "send the game to the background", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             d.scene.Pause(true);
             return Outcome::Continue;
         }},
        {"resume", 0, 0, "no arguments", "resume", "bring it back", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             d.scene.Pause(false);
             return Outcome::Continue;
         }},
        {"quit", 0, 0, "no arguments", "quit", "end the run (the save file is written)", nullptr,
         [](Driver&, const ScriptCommand&, std::ostream&) -> Result { return Outcome::Quit; }},
        {"state", 0, 0, "no arguments", "state", "print the game as one line of JSON", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream& out) -> Result {
             // Layout and save both come before the answer, so a script that reads the state may
             // rely on the save file matching it.
             d.scene.RunLayout();
             d.FlushSaves();  // what is answered is on the disk
             // Flushed at once, since a program reading through a pipe may wait for this line
             // before it sends the next command.
             out << GameStateJson::Write(d.game) << '\n' << std::flush;
             return Outcome::Continue;
         }},
        {"layout", 0, 0, "no arguments", "layout",
         "print every element on screen (rect, text, colours, layer) as one line of JSON", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream& out) -> Result {
             // The host's sampler supplies the colours behind the elements. The output is flushed
             // as for state, so that a waiting reader gets its answer.
             out << LayoutJson::Write(d.scene, d.game, d.host.paper) << '\n' << std::flush;
             return Outcome::Continue;
         }},
        {"back", 0, 0, "no arguments", "back", "press the top bar's back button", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result { return Check(d.Back()); }},
        {"category", 2, 2, "a pack and a category, both from 1: category P C", "category P C",
         "tap category C of pack P on the pack list", ParseNumbersFromOne,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Taps the entry on the list as a player would, so the pack list has to be on screen.
             return Check(d.TapCategory(Number(c, 0), Number(c, 1)));
         }},
        {"level", 1, 1, "a level number: level N", "level N", "tap level N on the level list",
         ParseNumbersFromOne,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Unlike start, which goes straight to the game controller, this needs the level list
             // on screen and an entry that takes taps.
             return Check(d.TapLevel(Number(c, 0)));
         }},
        {"scroll", 1, 1, "a distance: scroll DY", "scroll DY",
         "turn the mouse wheel DY steps over the list or popup (up is positive)", ParseScroll,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Passed on as a float, so part of a wheel step is possible.
             return Check(d.Scroll(c.numbers[0]));
         }},
        {"screenshot", 1, kAny, "a file name: screenshot FILE", "screenshot FILE",
         "save the frame as PNG (the rest of the line)", ParseRestOfLine,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Brings the elements to their current places before the picture is taken; no game
             // time passes.
             d.scene.RunLayout();
             // The host may leave this callback empty, and calling an empty std::function would
             // throw.
             if (!d.host.screenshot)
                 return Engine::Failure("screenshots need the software renderer, which is not available");
             return Check(d.host.screenshot(c.text));
         }},
        {"adfill", 2, 2, "a format and on or off: adfill banner|interstitial|reward on|off",
         "adfill FORMAT on|off", "whether the next advert loads of that format are filled", ParseAdFill,
         [](Driver& d, const ScriptCommand& c, std::ostream&) -> Result {
             // Changes how later loads are answered and shows nothing by itself.
             return Check(AdsDriver::Fill(d.game, c.text, c.on));
         }},
        {"adclose", 0, 0, "no arguments", "adclose", "close the advert on screen", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             // Takes the driver as well as the game, unlike the other two advert commands, which
             // work on the game alone.
             return Check(AdsDriver::Close(d, d.game));
         }},
        {"removeads", 0, 0, "no arguments", "removeads", "remove adverts for good", nullptr,
         [](Driver& d, const ScriptCommand&, std::ostream&) -> Result {
             return Check(AdsDriver::RemoveAds(d.game));
         }},
    };
    return commands;
}

}  // namespace ZedovIrod
