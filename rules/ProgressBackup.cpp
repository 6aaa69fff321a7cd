/*
 * Packs the save and the preferences into one JSON document and puts such a document back in their
 * place. Whatever comes in passes through Check, which walks the values with a Checker and hands
 * on the two file texts only when no fault was found; Export runs its own output through the same
 * test before writing. Import applies a file at once, while Stage only stores a checked copy that
 * ApplyStaged later feeds to Import. Apply is the one step that replaces the live files, and it
 * undoes its work when a move or a write fails.
 */
#include "rules/ProgressBackup.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/FileIo.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "framework/SaveManager.h"
#include "framework/UtcClock.h"

namespace ZedovIrod {

namespace {

using Json = nlohmann::ordered_json;

// The default upper bound of Count, so a number that passes it fits an int.
constexpr long long kMaxCount = std::numeric_limits<int>::max();
constexpr size_t kMaxTextBytes = 4096;  // no text of ours is longer; a longer one is not a save's
// The save blocks with rules of their own; CheckSave asks of a block under another key only that
// it is an object.
constexpr const char* kSaveBlock = "save";
constexpr const char* kDailyBlock = "daily_puzzle";
constexpr const char* kStatsBlock = "player_stats";

// The first fault found, with the path of the value it is in ("save.save.levels[3].data").
class Checker {
public:
    const std::string& Fault() const { return fault; }
    bool Failed() const { return !fault.empty(); }

    // Returns false so that a check can be written as "test || Fail(...)". Only the first fault is
    // kept; later calls leave it as it is, and an empty fault means that everything passed so far.
    bool Fail(const std::string& where, const std::string& what) {
        if (fault.empty()) fault = where + ": " + what;
        return false;
    }
    bool Object(const Json& v, const std::string& where) {
        return v.is_object() || Fail(where, "not an object");
    }
    bool Array(const Json& v, const std::string& where) { return v.is_array() || Fail(where, "not a list"); }
    bool Text(const Json& v, const std::string& where) {
        if (!v.is_string()) return Fail(where, "not a text");
        return v.get_ref<const std::string&>().size() <= kMaxTextBytes || Fail(where, "a text too long");
    }
    // The JSON library holds whole numbers as signed or unsigned, and each kind is compared in its
    // own type: an unsigned value above the long long range would otherwise turn negative. With
    // the default limit 3000000000 and -1 are out of range, and 2.0 is refused earlier because it
    // is stored as a floating-point number.
    bool Count(const Json& v, const std::string& where, long long most = kMaxCount) {
        if (!v.is_number_integer()) return Fail(where, "not a whole number");
        if (v.is_number_unsigned() ? v.get<unsigned long long>() > static_cast<unsigned long long>(most)
                                   : (v.get<long long>() < 0 || v.get<long long>() > most))
            return Fail(where, "out of range (0 to " + std::to_string(most) + ")");
        return true;
    }
    bool Bool(const Json& v, const std::string& where) {
        return v.is_boolean() || Fail(where, "not true or false");
    }
    enum class Empty { Refused, Allowed };  // whether "" stands for no day
    bool Day(const Json& v, const std::string& where, Empty empty) {
        // Text comes first because get_ref below needs the value to be a string.
        if (!Text(v, where)) return false;
        const std::string& text = v.get_ref<const std::string&>();
        if (text.empty() && empty == Empty::Allowed) return true;
        return Tolvik::UtcDate::Parse(text).has_value() || Fail(where, "not a day (yyyyMMdd)");
    }
    // Each present member checked by the rule given for it.
    template <typename Rule>
    void Member(const Json& object, const char* key, const std::string& where, Rule rule) {
        // An absent key passes, so a member that must be there needs its own test, as "id" has in
        // CheckGameBlock. After a fault no further rule runs.
        if (!Failed() && object.contains(key)) rule(object.at(key), where + "." + key);
    }
    template <typename Rule>
    void Each(const Json& list, const std::string& where, Rule rule) {
        // The index goes into the path, so a fault names the exact element, and the loop ends at
        // the first one.
        if (!Array(list, where)) return;
        for (size_t i = 0; i < list.size() && !Failed(); ++i)
            rule(list[i], where + "[" + std::to_string(i) + "]");
    }
    void Texts(const Json& list, const std::string& where) {
        Each(list, where, [&](const Json& v, const std::string& at) { Text(v, at); });
    }

private:
    std::string fault;
};

// No member is required and unknown ones are ignored; only the types and ranges of the known ones
// are checked.
void CheckLevelRecord(Checker& c, const Json& data, const std::string& where) {
    if (!c.Object(data, where)) return;
    c.Member(data, "completed", where, [&](const Json& v, const std::string& at) { c.Bool(v, at); });
    c.Member(data, "found_words", where, [&](const Json& v, const std::string& at) { c.Texts(v, at); });
    c.Member(data, "found_extra_words", where, [&](const Json& v, const std::string& at) { c.Texts(v, at); });
    c.Member(data, "extra_words", where, [&](const Json& v, const std::string& at) { c.Count(v, at); });
    // A list of objects, each with a text under "key" and a list of true or false under "value".
    c.Member(data, "hint_indices", where, [&](const Json& v, const std::string& at) {
        c.Each(v, at, [&](const Json& entry, const std::string& e) {
            if (!c.Object(entry, e)) return;
            c.Member(entry, "key", e, [&](const Json& k, const std::string& a) { c.Text(k, a); });
            c.Member(entry, "value", e, [&](const Json& flags, const std::string& a) {
                c.Each(flags, a, [&](const Json& f, const std::string& fa) { c.Bool(f, fa); });
            });
        });
    });
    // A list of rows, each a list of numbers from 0 to 65535. A bad cell is reported with its full
    // path, such as "save.save.levels[0].data.character_grid[1][2]".
    c.Member(data, "character_grid", where, [&](const Json& v, const std::string& at) {
        c.Each(v, at, [&](const Json& row, const std::string& r) {
            c.Each(row, r, [&](const Json& cell, const std::string& a) { c.Count(cell, a, 0xFFFF); });
        });
    });
}

void CheckGameBlock(Checker& c, const Json& block, const std::string& where) {
    for (const char* key :
         {"version", "coins", "game_points", "num_levels_till_ad_shown", "last_completed_level_number"})
        c.Member(block, key, where, [&](const Json& v, const std::string& at) { c.Count(v, at); });
    c.Member(block, "levels", where, [&](const Json& v, const std::string& at) {
        c.Each(v, at, [&](const Json& entry, const std::string& e) {
            if (!c.Object(entry, e)) return;
            // Member would let a missing id pass, so it is tested here; an entry without "data" is
            // accepted.
            if (!entry.contains("id")) {
                c.Fail(e, "no level id");
                return;
            }
            c.Member(entry, "id", e, [&](const Json& id, const std::string& a) { c.Text(id, a); });
            c.Member(entry, "data", e,
                     [&](const Json& data, const std::string& a) { CheckLevelRecord(c, data, a); });
        });
    });
}

// The two single days may be "", standing for no day yet, but an entry of the day lists must be a
// real day.
void CheckDailyBlock(Checker& c, const Json& block, const std::string& where) {
    for (const char* key : {"streak", "best"})
        c.Member(block, key, where, [&](const Json& v, const std::string& at) { c.Count(v, at); });
    c.Member(block, "last_day", where,
             [&](const Json& v, const std::string& at) { c.Day(v, at, Checker::Empty::Allowed); });
    for (const char* key : {"history", "solved_days"})
        c.Member(block, key, where, [&](const Json& v, const std::string& at) {
            c.Each(v, at,
                   [&](const Json& day, const std::string& a) { c.Day(day, a, Checker::Empty::Refused); });
        });
    c.Member(block, "first_played", where,
             [&](const Json& v, const std::string& at) { c.Day(v, at, Checker::Empty::Allowed); });
}

// Every number in the statistics is a count; every text a day.
void CheckStatsValue(Checker& c, const Json& v, const std::string& where) {
    // Walks objects and lists to any depth without knowing their keys, so a new counter or list of
    // days in the statistics needs no new rule here.
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end() && !c.Failed(); ++it)
            CheckStatsValue(c, it.value(), where + "." + it.key());
    } else if (v.is_array()) {
        c.Each(v, where, [&](const Json& e, const std::string& a) { CheckStatsValue(c, e, a); });
    } else if (v.is_string()) {
        c.Day(v, where, Checker::Empty::Allowed);
    } else if (!v.is_boolean()) {
        // Null and fractions end up here too and are refused as not whole numbers; true and false
        // pass unchecked.
        c.Count(v, where);
    }
}

// The loop stops at the first fault. A block under an unknown key still has to be an object, and
// its contents are then carried over as they are.
void CheckSave(Checker& c, const Json& save) {
    if (!c.Object(save, "save")) return;
    for (auto it = save.begin(); it != save.end() && !c.Failed(); ++it) {
        const std::string where = "save." + it.key();
        if (!c.Object(it.value(), where)) return;
        if (it.key() == kSaveBlock) CheckGameBlock(c, it.value(), where);
        if (it.key() == kDailyBlock) CheckDailyBlock(c, it.value(), where);
        if (it.key() == kStatsBlock) CheckStatsValue(c, it.value(), where);
    }
}

// Preferences are flat: a nested object or list, true, false and null are refused here. Texts keep
// to the same length limit as in the save.
void CheckPrefs(Checker& c, const Json& prefs) {
    if (!c.Object(prefs, "prefs")) return;
    for (auto it = prefs.begin(); it != prefs.end() && !c.Failed(); ++it) {
        const std::string where = "prefs." + it.key();
        if (it.value().is_string())
            c.Text(it.value(), where);
        else if (!it.value().is_number_integer() ||
                 it.value().get<long long>() < std::numeric_limits<int>::min() ||
                 it.value().get<long long>() > std::numeric_limits<int>::max())
            c.Fail(where, "neither a text nor a whole number");
    }
}

// The time is UTC, in a form like "20270102-201500".
std::string TimestampNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A file of the data folder as JSON: an object, null when it is missing, nothing (with the reason) when
// the game could not use it either.
struct DataFile {
    std::optional<Json> json;
    std::string error;
};
DataFile ReadDataFile(const std::string& path, size_t maxBytes) {
    // Two layers of result: the outer one tells whether reading worked, the inner one whether
    // there was a file at all.
    const Engine::Expected<std::optional<std::string>> read = Engine::FileIo::ReadAll(path, maxBytes);
    // A missing file counts as an empty object, so progress can be exported before both files
    // exist.
    if (read && !*read) return {Json::object(), {}};
    if (!read) return {std::nullopt, read.Error()};
    const Engine::Expected<Engine::JsonNode> parsed = Engine::JsonNode::Read(**read);
    if (!parsed) return {std::nullopt, path + " is not JSON (" + parsed.Error() + ")"};
    if (!parsed->IsObject()) return {std::nullopt, path + " is not a JSON object"};
    return {*parsed->Raw(), {}};
}

}  // namespace

std::string ProgressBackup::DocumentsFile() {
    return Engine::Application::DocumentsPath() + "/" + kDocumentsFileName;
}

ProgressBackup::Checked ProgressBackup::Check(std::string_view text) {
    // The size is tested before parsing, so an oversized text costs no parse.
    if (text.size() > Tolvik::SaveManager::kMaxFileBytes)
        return {std::nullopt, "it holds " + std::to_string(text.size()) + " bytes, more than the " +
                                  std::to_string(Tolvik::SaveManager::kMaxFileBytes) + " a save may"};
    const Engine::Expected<Engine::JsonNode> parsed = Engine::JsonNode::Read(text);
    if (!parsed) return {std::nullopt, "it is not JSON (" + parsed.Error() + ")"};
    const Json& root = *parsed->Raw();
    // The tests run in this order because each relies on the one before: indexing a const object
    // by a key it lacks is undefined in the JSON library, so contains has to come first.
    if (!root.is_object() || !root.contains("format") || root["format"] != kFormat)
        return {std::nullopt,
                std::string("it is not a progress backup (no \"format\": \"") + kFormat + "\")"};
    if (!root.contains("version") || !root["version"].is_number_integer())
        return {std::nullopt, "it has no format version"};
    // Only an equal version is read; an older or a newer one is refused and its number is shown in
    // the message.
    if (root["version"] != kVersion)
        return {std::nullopt, "it is of format version " + root["version"].dump() +
                                  "; this game reads version " + std::to_string(kVersion)};
    if (!root.contains("save") || !root.contains("prefs"))
        return {std::nullopt, "it lacks \"save\" or \"prefs\""};
    Checker checker;
    CheckSave(checker, root["save"]);
    // The preferences are looked at only when the save is sound, so the error names the first
    // fault in document order of the checks.
    if (!checker.Failed()) CheckPrefs(checker, root["prefs"]);
    if (checker.Failed()) return {std::nullopt, checker.Fault()};
    // Measured on the compact text, since that is what Apply writes to the preferences file.
    if (root["prefs"].dump().size() > Engine::Prefs::kMaxFileBytes)
        return {std::nullopt, "its preferences are larger than the game reads"};
    // The two parts are written out again without indentation. The envelope, with "exported" and
    // any other key beside them, is dropped here.
    return {Contents{root["save"].dump(), root["prefs"].dump()}, {}};
}

// The reasons from Check start with "it" or with a path, so the file's name is put in front of
// them.
ProgressBackup::Checked ProgressBackup::Read(const std::string& file) {
    const Engine::Expected<std::optional<std::string>> read =
        Engine::FileIo::ReadAll(file, Tolvik::SaveManager::kMaxFileBytes);
    if (!read) return {std::nullopt, read.Error()};
    if (!*read) return {std::nullopt, Engine::FileIo::MissingReason(file)};
    Checked checked = Check(**read);
    if (!checked.contents) checked.error = file + " is not a sound backup: " + checked.error;
    return checked;
}

// Nothing is written until both files were read and the finished text passed Check, so a failure
// up to there leaves an earlier export at this path untouched.
ProgressBackup::Outcome ProgressBackup::Export(const std::string& dataDir, const std::string& file) {
    const DataFile save =
        ReadDataFile(dataDir + "/" + Tolvik::SaveManager::kFileName, Tolvik::SaveManager::kMaxFileBytes);
    if (!save.json) return {false, "The save cannot be exported: " + save.error};
    const DataFile prefs =
        ReadDataFile(dataDir + "/" + Engine::Prefs::kFileName, Engine::Prefs::kMaxFileBytes);
    if (!prefs.json) return {false, "The preferences cannot be exported: " + prefs.error};
    Json backup = Json::object();
    backup["format"] = kFormat;
    backup["version"] = kVersion;
    backup["exported"] = TimestampNow();
    backup["save"] = *save.json;
    backup["prefs"] = *prefs.json;
    // Indented by two spaces to be readable. Check then measures this indented text, so the size
    // limit applies to the export and not just to the save inside it.
    const std::string text = backup.dump(2);
    // What could not be read back is no backup: say so now rather than on the day it is needed.
    if (const Checked checked = Check(text); !checked.contents)
        return {false, "The progress cannot be exported: " + checked.error};
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare file name has no parent and needs no folder. An error here is not looked at, because
    // the write that follows reports its own failure.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (const Engine::Expected<void> written = Engine::FileIo::WriteAtomically(file, text + "\n"); !written)
        return {false, "The progress cannot be exported: " + written.Error()};
    return {true, "Progress exported to " + file};
}

// Each file is moved aside and then replaced, the save before the preferences. The contents are
// taken as already checked; nothing is validated here.
ProgressBackup::Outcome ProgressBackup::Apply(const std::string& dataDir, const Contents& contents) {
    struct Target {
        std::string path;
        // Points into contents, which outlives the call.
        const std::string* text;
        std::string aside;  // where the old file went; empty when there was none
        bool written = false;
    };
    Target targets[] = {{dataDir + "/" + Tolvik::SaveManager::kFileName, &contents.saveText, {}},
                        {dataDir + "/" + Engine::Prefs::kFileName, &contents.prefsText, {}}};
    // Brings both targets back to where they were. One with an old file gets it renamed over
    // whatever is there now; one that had none loses the file just written; one not yet reached is
    // left alone. If writing the preferences fails, for example, both the save and the preferences
    // return from their aside names.
    auto restore = [&] {
        for (Target& t : targets) {
            std::error_code ec;
            if (!t.aside.empty())
                std::filesystem::rename(t.aside, t.path, ec);
            else if (t.written)
                std::filesystem::remove(t.path, ec);
        }
    };
    for (Target& t : targets) {
        if (Engine::FileIo::Exists(t.path)) {
            Engine::Expected<std::string> aside = Engine::FileIo::MoveAside(t.path, kAsideReason);
            if (!aside) {
                restore();
                return {false,
                        "Nothing was imported: " + t.path + " cannot be moved aside (" + aside.Error() + ")"};
            }
            // Recorded before the write, so that restore can bring the old file back if the write
            // fails.
            t.aside = std::move(*aside);
        }
        if (const Engine::Expected<void> written = Engine::FileIo::WriteAtomically(t.path, *t.text);
            !written) {
            restore();
            return {false, "Nothing was imported: " + written.Error()};
        }
        // Set only after a successful write, so restore removes just the files this call created.
        t.written = true;
    }
    std::string message = "Progress imported";
    // Left out when there was no save before; the preferences' aside name is not mentioned.
    if (!targets[0].aside.empty()) message += "; the previous save is kept as " + targets[0].aside;
    return {true, message};
}

// A failed check returns before Apply, so the data folder is not touched.
ProgressBackup::Outcome ProgressBackup::Import(const std::string& dataDir, const std::string& file) {
    const Checked checked = Read(file);
    if (!checked.contents) return {false, "Nothing was imported: " + checked.error};
    Outcome outcome = Apply(dataDir, *checked.contents);
    if (outcome.ok) outcome.message += " (from " + file + ")";
    return outcome;
}

// Reads the file itself instead of calling Read, because the copy needs the raw text and Read
// hands back only the two parts. The envelope therefore stays in the staged file, and Import can
// check it again like any other backup.
ProgressBackup::Outcome ProgressBackup::Stage(const std::string& dataDir, const std::string& file) {
    const Engine::Expected<std::optional<std::string>> read =
        Engine::FileIo::ReadAll(file, Tolvik::SaveManager::kMaxFileBytes);
    if (!read) return {false, "Nothing was imported: " + read.Error()};
    if (!*read) return {false, "Nothing was imported: " + Engine::FileIo::MissingReason(file)};
    if (const Checked checked = Check(**read); !checked.contents)
        return {false, "Nothing was imported: " + file + " is not a sound backup: " + checked.error};
    if (const Engine::Expected<void> written =
            Engine::FileIo::WriteAtomically(dataDir + "/" + kStagedFileName, **read);
        !written)
        return {false, "Nothing was imported: " + written.Error()};
    return {true, "Progress checked from " + file + ": it becomes yours when the game starts again"};
}

// The staged copy goes through the full Import, since it may have changed on disk after Stage
// checked it.
std::optional<ProgressBackup::Outcome> ProgressBackup::ApplyStaged(const std::string& dataDir) {
    const std::string staged = dataDir + "/" + kStagedFileName;
    if (!Engine::FileIo::Exists(staged)) return std::nullopt;
    Outcome outcome = Import(dataDir, staged);
    std::error_code ec;
    // The copy is removed only once its contents are in place. After a failure of any kind it is
    // renamed, so the next start does not try it again; if even that fails, the message says that
    // it stays.
    if (outcome.ok)
        std::filesystem::remove(staged, ec);
    else if (const Engine::Expected<std::string> aside = Engine::FileIo::MoveAside(staged, "refused"); !aside)
        outcome.message += "; the staged file stays (" + aside.Error() + ")";
    return outcome;
}

}  // namespace ZedovIrod
