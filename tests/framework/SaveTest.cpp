/*
 * Checks how game state becomes JSON text and how that text is kept on disk. The first tests cover
 * the writer alone; the SaveFiles fixture then runs a SaveManager against a temporary folder, with
 * Counter as a small saveable that registers, loads its block and hands its state back on each
 * save. The manager reads the file once, merges registered state with blocks nobody has claimed,
 * and passes the text to a writer that works apart from the frame. Much of the rest makes sure
 * that a damaged, unreadable or unwritable file never costs the player the old data.
 */
#include <unistd.h>

#include <functional>

#include "engine/FileIo.h"
#include "framework/SaveManager.h"
#include "framework/SaveWriter.h"
#include "framework/SoundManager.h"
#include "framework/Utilities.h"
#include "framework/game/Utilities.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

using Engine::Log;
using FrameworkTests::SceneTest;
using Tolvik::SaveList;
using Tolvik::SaveMap;
using Tolvik::SaveValue;
using ZedovIrod::Testing::DataFolder;

std::string Json(const SaveValue& v, bool escapes = false) {
    return Tolvik::Utilities::ConvertToJsonString(v, escapes);
}

TEST(JsonWriter, WritesTheValueTreeWithoutWhitespace) {
    SaveMap ab;
    ab.Add("a", std::vector<int>{1, 2});
    ab.Add("b", "x");
    SaveMap nested;
    nested.Add("grid", std::vector<std::vector<int>>{{65, 84}, {0, 32}});
    nested.Add("words", std::vector<std::vector<std::string>>{{"AT"}, {}});
    nested.Add("flags", std::vector<bool>{true, false});
    nested.Add("inner", SaveMap{{"n", -7}, {"empty", SaveMap{}}});
    struct Case {
        SaveValue value;
        // The second text is the form with escaped quotes; leaving it empty skips that check for
        // the case.
        std::string plain, escaped;
    };
    const Case cases[] = {
        {ab, R"({"a":[1,2],"b":"x"})", R"({\"a\":[1,2],\"b\":\"x\"})"},
        {SaveValue("abc"), "\"abc\"", "\\\"abc\\\""},
        {SaveValue(true), "true", "true"},
        {SaveValue(false), "false", "false"},
        {SaveValue(-42), "-42", "-42"},
        {SaveValue(int64_t{1} << 40), "1099511627776", "1099511627776"},
        {SaveValue(0.5), "0.5", "0.5"},
        {SaveValue(SaveList{}), "[]", "[]"},
        {SaveValue(SaveMap{}), "{}", "{}"},
        {SaveValue(nested),
         R"({"grid":[[65,84],[0,32]],"words":[["AT"],[]],"flags":[true,false],"inner":{"n":-7,"empty":{}}})",
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Json(c.value), c.plain);
        if (!c.escaped.empty()) {
            EXPECT_EQ(Json(c.value, true), c.escaped);
        }
        // The other namespace has its own converter, which must give the same text for the same
        // value.
        EXPECT_EQ(ZedovIrod::Utilities::ConvertToJsonString(c.value, false), c.plain);
    }
    // Three letters and two quotes make 5 characters; escaping puts a backslash before each quote
    // and makes 7.
    EXPECT_EQ(Json(SaveValue("abc")).size(), 5u);
    EXPECT_EQ(Json(SaveValue("abc"), true).size(), 7u);
}

TEST(JsonWriter, TextsWithSpecialCharactersReadBackAsWritten) {
    // The text with the zero byte is given its length, 5, because building it from the bare
    // literal would stop at that byte. The accented text and the check mark are valid UTF-8 and
    // have to come through unchanged.
    const std::string texts[] = {"say \"hi\"",
                                 "back\\slash",
                                 "line\nbreak\ttab\r",
                                 std::string("nul\0x", 5),
                                 "\x01\x1f",
                                 "caf\xc3\xa9 \xe2\x9c\x93",
                                 "plain"};
    SaveMap map;
    // Each text serves as key and as value, so both paths through the escaping are covered.
    for (const std::string& t : texts) map.Add(t, t);
    const std::string written = Json(map);
    auto parsed = Engine::JsonNode::Parse(written);
    ASSERT_TRUE(parsed) << written;
    for (const std::string& t : texts) {
        ASSERT_TRUE(parsed->Has(t));
        EXPECT_EQ((*parsed)[t].AsString(), t);
    }
    EXPECT_NE(written.find("\"plain\":\"plain\""), std::string::npos);
    // The escaped form is the plain one as the body of a JSON string.
    auto asString = Engine::JsonNode::Parse("\"" + Json(map, true) + "\"");
    ASSERT_TRUE(asString);
    EXPECT_EQ(asString->AsString(), written);
}

// A text with a broken byte sequence (a cut letter, a stray byte) must not make the whole file unreadable:
// each broken byte is written as U+FFFD and the rest, keys and values, reads back as written.
TEST(JsonWriter, ABrokenByteSequenceIsWrittenAsAReplacementMarkAndTheFileStillReads) {
    // Each pair holds the text given and the text expected back. The mark stands for one byte, not
    // for one broken letter: the two bytes left of a cut three-byte letter become two marks.
    const std::pair<std::string, std::string> texts[] = {
        {"caf\xC3", "caf\xEF\xBF\xBD"},
        {"\x80x\xFF", "\xEF\xBF\xBDx\xEF\xBF\xBD"},
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80 \xEF\xBF\xBD", "\xF0\x9F\x98\x80 \xEF\xBF\xBD"},  // whole ones stay
    };
    SaveMap map;
    // The keys carry the same broken bytes, so they are looked up below in their repaired form.
    // The number added last shows that parsing continues past all of them.
    for (const auto& [text, read] : texts) map.Add("k" + text, text);
    map.Add("after", 7);
    const std::string written = Json(map);
    auto parsed = Engine::JsonNode::Parse(written);
    ASSERT_TRUE(parsed) << written;
    for (const auto& [text, read] : texts) EXPECT_EQ((*parsed)["k" + read].AsString(), read);
    EXPECT_EQ((*parsed)["after"].AsInt(), 7);
}

// A saveable with a settable state.
class Counter : public Engine::Component, public Tolvik::ISaveable {
public:
    std::string id = "counter";
    int value = 0;
    bool loaded = false;
    std::string SaveId() const override { return id; }
    SaveMap Save() override { return SaveMap{{"value", value}}; }
    // Registers first and then asks for the block, as a real saveable does. When the file has no
    // block for this id, loaded stays false and value keeps what the test had set.
    void Register() {
        Tolvik::SaveManager::Instance()->Register(this);
        Engine::JsonNode node = Tolvik::SaveManager::Instance()->LoadSave(this);
        loaded = !node.IsNull();
        if (loaded) value = static_cast<int>(node["value"].AsInt());
    }
};

class SaveFiles : public SceneTest {
protected:
    void TearDown() override { scene.Shutdown(); }
    // Created on first use, so a test can put a save.json in the folder before any manager looks
    // for one.
    Tolvik::SaveManager* Manager() {
        if (!manager) manager = Make("save_manager")->AddComponent<Tolvik::SaveManager>();
        return manager;
    }
    // The given value holds only if the file has no block for this id; otherwise Register replaces
    // it with the saved one.
    Counter* AddCounter(const std::string& id, int value = 0) {
        Manager();
        auto* c = Make(id)->AddComponent<Counter>();
        c->id = id;
        c->value = value;
        c->Register();
        return c;
    }
    DataFolder folder;
    Tolvik::SaveManager* manager = nullptr;
};

TEST_F(SaveFiles, FirstRunHasNoDataAndAPauseWritesEveryMemberInRegistrationOrder) {
    EXPECT_TRUE(Manager()->LoadSave("sound_manager").IsNull());
    auto* sound = Make("sound")->AddComponent<Tolvik::SoundManager>();
    EXPECT_TRUE(sound->IsMusicOn());
    EXPECT_TRUE(sound->IsSoundEffectsOn());
    sound->SetIsSoundEffectsOn(false);
    Frames();
    EXPECT_EQ(log.Count(Log::Type::Info, "Save file path: " + folder.File("save.json")), 1);
    EXPECT_EQ(manager->SaveFilePath(), folder.File("save.json"));
    // Changing a switch and running a frame has not produced a file. The pause is what writes
    // here, because a paused game may not get another chance.
    EXPECT_FALSE(folder.Has("save.json"));

    scene.Pause(true);
    EXPECT_EQ(folder.Read("save.json"),
              R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");

    AddCounter("counter", 3);
    scene.Pause(true);
    EXPECT_EQ(folder.Read("save.json"),
              R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false},"counter":{"value":3}})");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"save.json"}));  // no temporary file left
}

TEST_F(SaveFiles, ResumingWritesNothingAndNothingIsWrittenBeforeAnyRegistration) {
    folder.Write("save.json", R"({"other":{"value":1}})");
    // With nobody registered there is no state to save, so the existing file is left alone instead
    // of being replaced by an empty one.
    Manager()->Save();
    scene.Pause(true);
    EXPECT_EQ(folder.Read("save.json"), R"({"other":{"value":1}})");
    AddCounter("counter", 2);
    // Only going into the pause writes. The counter's 2 is still unsaved, and the file keeps its
    // old content.
    scene.Pause(false);
    EXPECT_EQ(folder.Read("save.json"), R"({"other":{"value":1}})");
}

TEST_F(SaveFiles, LoadSaveKeepsAnsweringFromTheFirstRead) {
    folder.Write("save.json", R"({"counter":{"value":1},"sound_manager":{"is_music_on":false}})");
    Counter* counter = AddCounter("counter");
    EXPECT_TRUE(counter->loaded);
    EXPECT_EQ(counter->value, 1);
    counter->value = 2;
    manager->Save();
    // The sound manager's block was not claimed yet: it is written back as it was read.
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":2},"sound_manager":{"is_music_on":false}})");
    // The file now says 2, but the answer is still 1: loaded data comes from the first read and
    // isn't refreshed by later saves. A saveable must therefore read its block once and keep its
    // own state afterwards.
    EXPECT_EQ(manager->LoadSave("counter")["value"].AsInt(), 1);
    EXPECT_TRUE(manager->LoadSave("missing").IsNull());

    auto* sound = Make("sound")->AddComponent<Tolvik::SoundManager>();
    EXPECT_FALSE(sound->IsMusicOn());
    EXPECT_FALSE(sound->IsSoundEffectsOn());  // a missing member reads as off
}

TEST_F(SaveFiles, AFileThatIsNotAJsonObjectIsMovedAsideAndTheGameStartsFromDefaults) {
    // Besides cut-off and empty text, the list holds valid JSON that is no object. All of it is
    // treated alike, since only an object can hold blocks by id.
    for (const std::string broken : {"{\"counter\":{\"value\":", "[1,2]", "null", "", "42", "\"text\""}) {
        SCOPED_TRACE("file: " + broken);
        folder.Write("save.json", broken);
        log.Clear();
        Tolvik::SaveManager* fresh = Make("save_manager")->AddComponent<Tolvik::SaveManager>();
        auto* counter = Make("counter")->AddComponent<Counter>();
        fresh->Register(counter);
        EXPECT_TRUE(fresh->LoadSave(counter).IsNull());
        EXPECT_FALSE(folder.Has("save.json"));
        auto names = folder.Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("save.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(names[0].substr(names[0].size() - 5), ".json");
        // The bad file is renamed with its content untouched, and the warning names the new file
        // so that it can be found.
        EXPECT_EQ(folder.Read(names[0]), broken);
        EXPECT_EQ(log.Count(Log::Type::Warning, "[SaveManager]"), 1);
        EXPECT_EQ(log.Count(Log::Type::Warning, names[0]), 1);

        counter->value = 9;
        fresh->Save();
        EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":9}})");
        std::filesystem::remove(folder.File(names[0]));
        std::filesystem::remove(folder.File("save.json"));
        // Destruction takes effect when a frame runs, so the old manager has to be gone before the
        // next round makes another.
        Engine::Destroy(&counter->GameObject());
        Engine::Destroy(&fresh->GameObject());
        Frames();
    }
}

TEST_F(SaveFiles, AFailedWriteKeepsTheOldFileAndSaysSo) {
    folder.Write("save.json", R"({"counter":{"value":1}})");
    Counter* counter = AddCounter("counter");
    EXPECT_EQ(counter->value, 1);
    counter->value = 5;
    // A folder where the file should be: the rename over it fails, whatever the user's rights.
    std::filesystem::rename(folder.File("save.json"), folder.File("kept.json"));
    std::filesystem::create_directories(folder.File("save.json/inside"));
    EXPECT_EQ(manager->SavingState(), Tolvik::SaveManager::Saving::Ok);
    manager->Save();
    EXPECT_EQ(log.Count(Log::Type::Error, "[SaveManager] Could not write the save file"), 1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kept.json", "save.json"}));  // no temporary left
    EXPECT_EQ(manager->SavingState(), Tolvik::SaveManager::Saving::Failing) << "for the player's notice";
    // Once the obstacle is removed, the next ordinary save succeeds and the state returns to Ok
    // without a restart. The counter's 5 was still in memory, so nothing was lost in between.
    std::filesystem::remove_all(folder.File("save.json"));
    manager->Save();
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":5}})");
    EXPECT_EQ(manager->SavingState(), Tolvik::SaveManager::Saving::Ok);
}

TEST_F(SaveFiles, AMemberTheGameNoLongerWritesIsKeptInACopyOfTheFileOnce) {
    // The counter's block has a member, valeu, that Counter::Save doesn't produce, so saving would
    // lose it. The block other has no owner, is written back whole, and therefore doesn't count as
    // dropped.
    const std::string read = R"({"counter":{"value":1,"valeu":7},"other":{"x":1}})";
    folder.Write("save.json", read);
    Counter* counter = AddCounter("counter");
    counter->value = 5;
    manager->Save();
    // The second save must not make another copy: the first already preserved the file as it was
    // read.
    manager->Save();
    std::vector<std::string> copies;
    for (const std::string& name : folder.Names())
        if (name.starts_with("save.dropped-") && name.ends_with(".json")) copies.push_back(name);
    ASSERT_EQ(copies.size(), 1u) << "one copy, before the first write";
    EXPECT_EQ(folder.Read(copies[0]), read);
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":5},"other":{"x":1}})");
    EXPECT_EQ(log.Count(Log::Type::Warning, "counter.valeu are not written again"), 1);
}

TEST_F(SaveFiles, DuplicateIdsKeepTheFirstAndLogTheSecond) {
    AddCounter("same", 1);
    // The second saveable with this id is refused with an error. If it were accepted, its 2 would
    // overwrite the first one's state in the shared block.
    AddCounter("same", 2);
    manager->Save();
    EXPECT_EQ(folder.Read("save.json"), R"({"same":{"value":1}})");
    EXPECT_EQ(log.Count(Log::Type::Error, "same"), 1);
}

TEST_F(SaveFiles, DestroyingTheManagerWritesTheFileWithEveryKnownState) {
    folder.Write("save.json", R"({"kept":{"value":4}})");
    AddCounter("first", 1);
    Counter* kept = AddCounter("kept");
    EXPECT_EQ(kept->value, 4);
    Counter* leaving = AddCounter("leaving", 6);
    AddCounter("last", 8);
    EXPECT_EQ(manager->Saveables().size(), 4u);

    // One hands over its state as it goes; another just goes: its loaded block stays in the file.
    leaving->value = 7;
    // Unregister takes the state at that moment, 7, and keeps it for later writes. The object
    // called kept leaves without this call, so the 4 read from the file is all that is known of
    // it.
    Tolvik::SaveManager::Unregister(leaving);
    Engine::Destroy(&leaving->GameObject());
    Engine::Destroy(&kept->GameObject());
    Frames();
    EXPECT_EQ(manager->Saveables().size(), 2u);

    scene.Shutdown();
    // Blocks appear in the order of registration, and those whose owners have left keep their
    // places.
    EXPECT_EQ(folder.Read("save.json"),
              R"({"first":{"value":1},"kept":{"value":4},"leaving":{"value":7},"last":{"value":8}})");
}

TEST_F(SaveFiles, RequestsAreCoalescedIntoOneWriteAFrameAndSpacedOut) {
    Counter* counter = AddCounter("counter", 1);
    Frames();
    EXPECT_EQ(manager->WritesDone(), 0);  // nothing asked, nothing written
    for (int i = 0; i < 5; ++i) Tolvik::SaveManager::RequestSave();
    Frames();
    // Text is written apart from the frame, so the test waits for the writer before it counts
    // writes or reads the file.
    manager->FlushWrites();
    EXPECT_EQ(manager->WritesDone(), 1);
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":1}})");

    // A change right after a write waits out the interval, then lands once.
    counter->value = 2;
    Tolvik::SaveManager::RequestSave();
    Frames();
    manager->FlushWrites();
    EXPECT_EQ(manager->WritesDone(), 1);
    EXPECT_TRUE(manager->SavePending());
    // The value changes while a save is still waiting. State is collected when the write takes
    // place and not when it is requested, so 3 reaches the file and 2 never does.
    counter->value = 3;
    Tolvik::SaveManager::RequestSave();
    RunFor(static_cast<float>(Tolvik::SaveManager::kMinSaveInterval) + 0.05f);
    manager->FlushWrites();
    EXPECT_EQ(manager->WritesDone(), 2);
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":3}})");
    EXPECT_FALSE(manager->SavePending());
}

// A run far faster than a player (autoplay) hands the writer a new text every millisecond or so: the
// burst is one file on the disk, or two, and waiting for the writer puts the newest there at once.
TEST(SaveWriterTest, ABurstOfTextsIsWrittenOnceOrTwiceAndAWaitWritesTheNewest) {
    ZedovIrod::Testing::TempFolder folder;
    Tolvik::SaveWriter writer(folder.Path() + "/save.json");
    for (int i = 0; i < 200; ++i) writer.Submit("{\"n\":" + std::to_string(i) + "}");
    writer.Wait();
    EXPECT_GE(writer.WritesDone(), 1);
    // The first text may already be on its way to the disk when the others arrive. Those replace
    // one another while they wait, so at most one more write follows, with the last text, 199.
    EXPECT_LE(writer.WritesDone(), 2);
    EXPECT_EQ(folder.Read("save.json"), R"({"n":199})");
    EXPECT_EQ(writer.TakeErrors(), "");
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsKeptAsideAndNeverWrittenOver) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;  // in the kept file's name
        const char* logged;
    };
    // The reason in the kept file's name tells the cases apart: "unreadable" when the content was
    // never taken in, "corrupt" when it was read but could not be parsed.
    const Case cases[] = {
        {"a folder in its place",
         [&] { std::filesystem::create_directories(folder.File("save.json/inner")); }, "unreadable",
         "cannot be read"},
        {"larger than any save",
         [&] {
             folder.Write("save.json", "{}");
             // The file starts as a valid empty object and is stretched to one byte over the
             // limit, so it is turned away for its size and not for its first characters.
             std::filesystem::resize_file(folder.File("save.json"), Tolvik::SaveManager::kMaxFileBytes + 1);
         },
         "unreadable", "more than"},
        {"nested 100,000 deep",
         [&] { folder.Write("save.json", std::string(100000, '[') + std::string(100000, ']')); }, "corrupt",
         "nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        auto* saveManager = Make("manager")->AddComponent<Tolvik::SaveManager>();
        auto* counter = Make("counter")->AddComponent<Counter>();
        counter->value = 9;
        counter->Register();
        EXPECT_FALSE(counter->loaded);
        EXPECT_EQ(log.Count(Log::Type::Warning, c.logged), 1);
        saveManager->Save();
        // Whatever was in the way has been moved aside, so saving works normally in the same
        // session, starting from the values set in code.
        EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":9}})");
        auto names = folder.Names();
        ASSERT_EQ(names.size(), 2u) << ::testing::PrintToString(names);
        const std::string kept = names[0] == "save.json" ? names[1] : names[0];
        EXPECT_TRUE(kept.starts_with(std::string("save.") + c.reason + "-")) << kept;
        // remove_all is needed because in the first case the kept item is a folder with another
        // folder inside.
        std::filesystem::remove_all(folder.File(kept));
        std::filesystem::remove(folder.File("save.json"));
        Engine::Destroy(&counter->GameObject());
        Engine::Destroy(&saveManager->GameObject());
        Frames();
        log.Clear();
    }
}

TEST_F(SaveFiles, AFileThatCannotBeReadNorMovedIsNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads and renames whatever the modes say";
    folder.Write("save.json", R"({"counter":{"value":4}})");
    // Without rights on the file it can't be read, and without write permission on the folder it
    // can't be renamed. Both are needed to reach the case in which the manager gives up writing.
    std::filesystem::permissions(folder.File("save.json"), std::filesystem::perms::none);
    std::filesystem::permissions(folder.path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Counter* counter = AddCounter("counter", 1);
    EXPECT_FALSE(counter->loaded);
    EXPECT_FALSE(manager->CanWrite());
    EXPECT_EQ(log.Count(Log::Type::Error, "will not write over it"), 1);
    // This save must leave the file alone. The permissions are restored next, the folder's first,
    // because otherwise the test itself could not read the file.
    manager->Save();
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
    std::filesystem::permissions(folder.File("save.json"), std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":4}})");
}

TEST_F(SaveFiles, BlocksOfSaveablesThatDidNotStartAreWrittenBackAsRead) {
    folder.Write("save.json",
                 R"({"game":{"coins":480,"levels":[1,2]},"counter":{"value":1},"old":{"x":true}})");
    // Registers, then fails before or after reading its block: either way it is never asked again.
    auto* failed = Make("failed")->AddComponent<Counter>();
    failed->id = "game";
    Manager()->Register(failed);
    // Withdraw differs from Unregister in that it doesn't ask for the current state. The failed
    // object still holds 0, and saving that would wipe out the coins and levels in the block it
    // registered for.
    Tolvik::SaveManager::Withdraw(failed);
    Counter* counter = AddCounter("counter");
    counter->value = 2;
    manager->Save();
    // Registered state comes first, followed by the untouched blocks in the order in which the
    // file had them.
    EXPECT_EQ(folder.Read("save.json"),
              R"({"counter":{"value":2},"game":{"coins":480,"levels":[1,2]},"old":{"x":true}})");
}

TEST_F(SaveFiles, AWriteBeforeAnyReadReadsTheFileFirst) {
    folder.Write("save.json", R"({"sound_manager":{"is_music_on":false}})");
    auto* counter = Make("counter")->AddComponent<Counter>();
    // Registers with the manager directly, because Counter::Register would also ask for the saved
    // block and so cause the read that this test wants to be absent. Without a read inside Save,
    // the sound settings would vanish from the file.
    Manager()->Register(counter);  // registered, but nobody asked for saved data yet
    counter->value = 3;
    manager->Save();
    EXPECT_EQ(folder.Read("save.json"), R"({"counter":{"value":3},"sound_manager":{"is_music_on":false}})");
}

TEST(SaveValues, VectorsOfAnyConvertibleKindBecomeLists) {
    SaveValue words = std::vector<std::string>{"A", "B"};
    ASSERT_TRUE(words.IsList());
    EXPECT_EQ(words.AsList()[1].AsText(), "B");
    SaveMap m;
    EXPECT_TRUE(m.Add("k", 1));
    // Add refuses a key that exists and returns false, leaving the 1 in place. Set replaces the
    // value but keeps the key's position, so k still comes before j in the text.
    EXPECT_FALSE(m.Add("k", 2));
    m.Set("k", 3);
    m.Set("j", 4);
    EXPECT_EQ(Json(m), R"({"k":3,"j":4})");
    EXPECT_EQ(m.Find("k")->AsInt(), 3);
    // A missing key gives a null pointer, so the result has to be checked before use.
    EXPECT_EQ(m.Find("nothing"), nullptr);
    EXPECT_TRUE(SaveValue().IsMap());
}

}  // namespace
