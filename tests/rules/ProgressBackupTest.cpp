// The progress backup: what a sound file is, and that importing one replaces the progress whole while a
// bad one changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/SaveManager.h"
#include "rules/ProgressBackup.h"
#include "tests/support/TempFolder.h"

using namespace ZedovIrod;
using Json = nlohmann::ordered_json;

namespace {

// A player a few levels in: the blocks the game writes, as it writes them.
Json SampleSave() {
    // The file's own top level has a block called "save". Inside a backup, which keeps the whole
    // file under "save" as well, the coins are therefore at /save/save/coins while the streak is
    // at /save/daily_puzzle/streak.
    return Json::parse(R"({
      "save": {"version": 2, "coins": 340, "game_points": 12, "num_levels_till_ad_shown": 3,
               "last_completed_level_number": 2,
               "levels": [{"id": "1", "data": {"completed": true, "found_words": ["CAT", "ACT"],
                           "hint_indices": [{"key": "CAT", "value": [true, false, false]}],
                           "character_grid": [[67, 65, 84]], "extra_words": 1,
                           "found_extra_words": ["TA"]}}]},
      "daily_puzzle": {"streak": 2, "best": 5, "last_day": "20270101", "history": ["20261231", "20270101"]},
      "player_stats": {"coins_earned": 400, "hints": {"letter": 2}, "words_by_day": [{"day": "20270101", "words": 9}]},
      "sound_manager": {"music": true}
    })");
}

// The default argument is evaluated on every call, so each backup starts from a new sample and may
// be altered freely. The preferences hold a number and a text, the two kinds of value a sound
// backup is shown with here.
Json Backup(const Json& save = SampleSave()) {
    return Json{{"format", ProgressBackup::kFormat},
                {"version", ProgressBackup::kVersion},
                {"exported", "20270102-101010"},
                {"save", save},
                {"prefs", {{"larger_text", 1}, {"name", "A"}}}};
}

// The backup with the value at the JSON pointer replaced.
std::string With(const std::string& pointer, const Json& value) {
    // Indexing with a pointer replaces the value it leads to, or adds the last member when it is
    // not there yet, as the "deep" case below needs.
    Json b = Backup();
    b[Json::json_pointer(pointer)] = value;
    return b.dump();
}

// A passing check hands back the save and the preferences as two separate texts, ready to be
// written as two files. They are compared after parsing, so spacing does not matter.
TEST(ProgressBackup, ASoundBackupPassesWhole) {
    const ProgressBackup::Checked checked = ProgressBackup::Check(Backup().dump());
    ASSERT_TRUE(checked.contents) << checked.error;
    EXPECT_EQ(Json::parse(checked.contents->saveText), SampleSave());
    EXPECT_EQ(Json::parse(checked.contents->prefsText)["larger_text"], 1);
}

// Apart from the texts that are no backup at all, each case starts from the sound backup and
// alters one thing, so the reason must be about that one thing. Most reasons carry the path to the
// value, such as levels[0].data.found_words[1], and the expected part is chosen to pin that path
// where it can.
TEST(ProgressBackup, EveryFaultIsFoundAndNamed) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // a part of the reason given
    };
    // 200 lists inside each other are still valid JSON, and this test parses them itself. The
    // refusal must therefore come from the check's own depth limit, not from a parse failure.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // Several values sit just outside a rule: 1 << 40 and 1 << 33 do not fit 32 bits, 70000 is
    // over the 65535 a 16-bit cell can hold, and 20270230 has the eight digits of a day but
    // February has no 30th. The last text is one byte over the file limit.
    const Case cases[] = {
        {"not JSON", "{\"format\": ", "not JSON"},
        {"truncated", Backup().dump().substr(0, 120), "not JSON"},
        {"deep", With("/save/player_stats/deep", Json::parse(deep)), "nested deeper"},
        {"a list, not an object", "[]", "not a progress backup"},
        {"another format", With("/format", "something-else"), "not a progress backup"},
        {"no version",
         [] {
             // With() can set a value but not take a member away, so the cases for missing members
             // erase it from a backup of their own.
             Json b = Backup();
             b.erase("version");
             return b.dump();
         }(),
         "no format version"},
        {"a newer version", With("/version", 2), "format version 2"},
        {"no save",
         [] {
             Json b = Backup();
             b.erase("save");
             return b.dump();
         }(),
         "lacks"},
        {"save not an object", With("/save", Json::array()), "save: not an object"},
        {"a block not an object", With("/save/sound_manager", 3), "save.sound_manager: not an object"},
        {"negative coins", With("/save/save/coins", -5), "save.save.coins: out of range"},
        {"coins past 32 bits", With("/save/save/coins", 1LL << 40), "save.save.coins: out of range"},
        {"coins as text", With("/save/save/coins", "340"), "save.save.coins: not a whole number"},
        {"coins fractional", With("/save/save/coins", 3.5), "not a whole number"},
        {"levels not a list", With("/save/save/levels", Json::object()), "save.save.levels: not a list"},
        {"level without id", With("/save/save/levels/0", {{"data", Json::object()}}), "no level id"},
        {"level id a number", With("/save/save/levels/0/id", 1), "levels[0].id: not a text"},
        {"found word a number", With("/save/save/levels/0/data/found_words/1", 7),
         "levels[0].data.found_words[1]: not a text"},
        {"hint flag not a bool", With("/save/save/levels/0/data/hint_indices/0/value/1", "no"),
         "hint_indices[0].value[1]: not true or false"},
        {"grid cell past 16 bits", With("/save/save/levels/0/data/character_grid/0/0", 70000),
         "out of range"},
        {"a huge text", With("/save/save/levels/0/data/found_words/0", std::string(5000, 'A')), "too long"},
        {"a bad streak day", With("/save/daily_puzzle/history/0", "20270230"), "history[0]: not a day"},
        {"a negative streak", With("/save/daily_puzzle/streak", -1), "out of range"},
        {"a negative statistic", With("/save/player_stats/hints/letter", -2), "player_stats.hints.letter"},
        {"a preference object", With("/prefs/larger_text", Json::object()), "prefs.larger_text"},
        {"a preference past 32 bits", With("/prefs/larger_text", 1LL << 33), "prefs.larger_text"},
        {"huge", std::string(Tolvik::SaveManager::kMaxFileBytes + 1, ' '), "more than"},
    };
    for (const Case& c : cases) {
        // A refusal gives no contents at all, so a caller cannot go on with a half-checked backup,
        // and the error says why.
        const ProgressBackup::Checked checked = ProgressBackup::Check(c.text);
        EXPECT_FALSE(checked.contents) << c.what;
        EXPECT_NE(checked.error.find(c.reason), std::string::npos) << c.what << ": " << checked.error;
    }
}

// Three folders play three parts: data belongs to a player with progress, fresh to one without
// any, and elsewhere holds the backup files. gtest builds a new fixture for each test, so what one
// test writes is not seen by the next.
class ProgressBackupFiles : public ::testing::Test {
protected:
    void SetUp() override {
        data.Write("save.json", SampleSave().dump());
        data.Write("prefs.json", R"({"larger_text": 1})");
    }
    Testing::TempFolder data{"backup-data"};
    Testing::TempFolder fresh{"backup-fresh"};
    Testing::TempFolder elsewhere{"backup-elsewhere"};
};

// Takes the whole path from one data folder to another: export writes both files into one, and
// import splits them into save.json and prefs.json again.
TEST_F(ProgressBackupFiles, ExportThenImportOnAFreshFolderGivesTheSameProgress) {
    const std::string file = elsewhere.File("sub/progress.json");
    const ProgressBackup::Outcome exported = ProgressBackup::Export(data.Path(), file);
    ASSERT_TRUE(exported.ok) << exported.message;
    EXPECT_NE(exported.message.find(file), std::string::npos);
    EXPECT_EQ(Json::parse(elsewhere.Read("sub/progress.json"))["format"], ProgressBackup::kFormat);

    const ProgressBackup::Outcome imported = ProgressBackup::Import(fresh.Path(), file);
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(Json::parse(fresh.Read("save.json")), SampleSave());
    EXPECT_EQ(Json::parse(fresh.Read("prefs.json")), Json::parse(R"({"larger_text": 1})"));
    // The exact list also shows that the import leaves no working file of its own behind.
    EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"prefs.json", "save.json"}));  // nothing to move aside
}

// The old save is read before the import, because afterwards save.json holds the new progress. The
// imported coins, 9 instead of 340, tell the two apart.
TEST_F(ProgressBackupFiles, AnImportKeepsTheCurrentSaveAsideWithATimestamp) {
    const std::string before = data.Read("save.json");
    elsewhere.Write("b.json", With("/save/save/coins", 9));
    const ProgressBackup::Outcome imported = ProgressBackup::Import(data.Path(), elsewhere.File("b.json"));
    ASSERT_TRUE(imported.ok) << imported.message;
    EXPECT_EQ(Json::parse(data.Read("save.json"))["save"]["coins"], 9);
    std::string aside;
    // The name ends in the time of the import, which the test cannot know, so the file is found by
    // its fixed beginning.
    for (const std::string& name : data.Names())
        if (name.starts_with("save.before-import-")) aside = name;
    ASSERT_FALSE(aside.empty());
    // Compared as raw text, not parsed: the old save must be kept exactly as it was. The message
    // has to name the file, or the player would not know where the earlier progress went.
    EXPECT_EQ(data.Read(aside), before);
    EXPECT_NE(imported.message.find(aside), std::string::npos);
}

// The list of names is compared as well as the contents, so a refused import may not even leave a
// copy of the old save behind. The backup must therefore be checked whole before any file is
// touched.
TEST_F(ProgressBackupFiles, ABadFileChangesNothingAndSaysWhy) {
    const std::vector<std::string> names = data.Names();
    const std::string save = data.Read("save.json"), prefs = data.Read("prefs.json");
    // Good JSON with the right format and version, and a single text where a list belongs, deep
    // inside a level. An import that looked only at the outer members would let it through.
    elsewhere.Write("broken.json", With("/save/save/levels/0/data/found_words", "CAT"));
    struct Case {
        std::string file;
        const char* reason;
    };
    const Case cases[] = {
        {elsewhere.File("broken.json"), "found_words: not a list"},
        {elsewhere.File("missing.json"), "cannot open"},
        {elsewhere.Path(), "not a regular file"},
    };
    // All cases run against the same folder, so a change left by one of them would fail the checks
    // of those that follow too.
    for (const Case& c : cases) {
        const ProgressBackup::Outcome outcome = ProgressBackup::Import(data.Path(), c.file);
        EXPECT_FALSE(outcome.ok) << c.file;
        EXPECT_NE(outcome.message.find(c.reason), std::string::npos) << outcome.message;
        EXPECT_EQ(data.Names(), names);
        EXPECT_EQ(data.Read("save.json"), save);
        EXPECT_EQ(data.Read("prefs.json"), prefs);
    }
}

// The save breaks off in the middle, so export refuses it with the same "not JSON" reason the
// check gives. No file is written, so the player is not left with a backup that could not be
// imported.
TEST_F(ProgressBackupFiles, ASaveTheGameCouldNotReadIsNotExported) {
    data.Write("save.json", "{\"save\": ");
    const ProgressBackup::Outcome exported = ProgressBackup::Export(data.Path(), elsewhere.File("p.json"));
    EXPECT_FALSE(exported.ok);
    EXPECT_NE(exported.message.find("not JSON"), std::string::npos) << exported.message;
    EXPECT_FALSE(elsewhere.Has("p.json"));
}

// A missing save is not a fault, unlike a broken one: the export succeeds and its "save" is an
// empty object.
TEST_F(ProgressBackupFiles, AFolderWithNoProgressYetExportsAnEmptyOne) {
    const ProgressBackup::Outcome exported = ProgressBackup::Export(fresh.Path(), elsewhere.File("p.json"));
    ASSERT_TRUE(exported.ok) << exported.message;
    EXPECT_EQ(Json::parse(elsewhere.Read("p.json"))["save"], Json::object());
}

// Stage checks the backup and puts it by in the data folder without touching save.json. A running
// game still holds its own progress and could write it over an import made now, so the replacement
// waits for ApplyStaged.
TEST_F(ProgressBackupFiles, AnImportCheckedInAGameIsAppliedAtTheNextStart) {
    elsewhere.Write("b.json", With("/save/save/coins", 9));
    const ProgressBackup::Outcome staged = ProgressBackup::Stage(data.Path(), elsewhere.File("b.json"));
    ASSERT_TRUE(staged.ok) << staged.message;
    EXPECT_EQ(Json::parse(data.Read("save.json")), SampleSave()) << "nothing replaced under a running game";
    // An empty optional means nothing was waiting, which differs from an outcome that failed, so
    // the test asks for both a value and ok.
    const std::optional<ProgressBackup::Outcome> applied = ProgressBackup::ApplyStaged(data.Path());
    ASSERT_TRUE(applied && applied->ok) << (applied ? applied->message : "nothing applied");
    EXPECT_EQ(Json::parse(data.Read("save.json"))["save"]["coins"], 9);
    // The staged file has to go once it is applied. Left in place, it would put the same backup
    // over newer progress at each later start.
    EXPECT_FALSE(data.Has(ProgressBackup::kStagedFileName));
    EXPECT_FALSE(ProgressBackup::ApplyStaged(data.Path())) << "once";

    // A backup that fails the check is refused while staging and leaves no staged file, so the
    // next start finds nothing to apply.
    elsewhere.Write("broken.json", "{\"format\":");
    EXPECT_FALSE(ProgressBackup::Stage(data.Path(), elsewhere.File("broken.json")).ok);
    EXPECT_FALSE(data.Has(ProgressBackup::kStagedFileName));
}

}  // namespace
