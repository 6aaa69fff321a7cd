/*
 * Runs the level generator's command line inside the test process and checks its exit status, its
 * two output streams and the files it leaves. Each command goes through one helper that captures
 * both streams, and what was written is then read back from disk or parsed as JSON. The build test
 * needs installed word lists and is skipped without them, while the others use a small fixture,
 * literal arguments or lists written on the spot. Broken content is made by changing one piece of
 * text in a fresh copy of the fixture, so the fixture itself stays as it is.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levels/LevelKey.h"
#include "levels/XXTEA.h"
#include "tools/levelgen/CatalogueShape.h"
#include "tools/levelgen/Cli.h"
#include "tools/levelgen/ContentReader.h"
#include "tools/levelgen/ContentValidator.h"
#include "tools/levelgen/PacingStats.h"

using namespace LevelGen;
namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(WORDGAME_TEST_FIXTURES) / "levelgen" / "content";
// Relative to the content folder, so the same string finds the file in the fixture's copy and,
// joined to that copy's path, in the validator's messages.
const std::string kStage1 = "LevelFiles_List/Tiny Pack/First Steps/stage1";
const std::string kStage2 = "LevelFiles_List/Tiny Pack/First Steps/stage2";

// The tests expect status 0 for success, 1 for content or input that fails, and 2 for a command
// line that is wrong.
struct Outcome {
    int status;
    std::string out, err;
};

// Arguments go straight to Cli::Run with no shell between, so a path with spaces needs no quoting.
// The streams are local, so no output carries over from one call to the next.
Outcome Levelgen(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = Cli::Run(args, out, err);
    return {status, out.str(), err.str()};
}

// The same name gives the same path throughout one process, so a second call with that name wipes
// what the first one made. Use different names for folders that must exist side by side, as the
// three builds do.
fs::path FreshDir(const std::string& name) {
    // One folder per test process: suites of other checkouts may run on the same machine at once.
    fs::path dir = fs::temp_directory_path() / ("levelgen_test_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes as they are, which the comparison of whole builds relies on. A file
// that cannot be opened reads as no text rather than raising an error, so callers notice it only
// through their own checks.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the text is on hand for the command that runs next.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Every file under a folder by its relative path, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // Keys are relative to the folder, so builds in different places can be compared. Comparing
    // two such maps catches a missing file, an extra one and a single changed byte.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadFile(e.path());
    return files;
}

// Looks for one file in each input folder and takes it as the sign that the set is installed.
bool InputsInstalled() {
    return fs::exists(std::string(LEVELGEN_DEFAULT_WORDNET) + "/index.noun") &&
           fs::exists(std::string(LEVELGEN_DEFAULT_WORDLISTS) + "/english-words.10");
}

// Enciphers with the same key the fixture uses. The same text must give the same field each time,
// because the validation cases find a word in a stage file by searching for its enciphered form.
std::string Enc(const std::string& text) {
    return ZedovIrod::XXTEA::EncryptToBase64String(text, ZedovIrod::LevelKey());
}

}  // namespace

// The first two builds differ only in thread count and must match byte for byte; the third has
// another seed and must not. The first build is then read back level by level, so the rules below
// are checked on the files and not on the builder's own data.
TEST(LevelgenBuild, SameSeedGivesTheSameBytesWhateverTheThreadCount) {
    if (!InputsInstalled()) GTEST_SKIP() << "word lists or dictionary not installed";
    fs::path one = FreshDir("build1"), three = FreshDir("build3"), other = FreshDir("build_seed");
    ASSERT_EQ(
        Levelgen({"build", "--out", one.string(), "--levels", "400", "--seed", "7", "--threads", "1"}).status,
        0);
    ASSERT_EQ(Levelgen({"build", "--out", three.string(), "--levels", "400", "--seed", "7", "--threads", "3"})
                  .status,
              0);
    ASSERT_EQ(Levelgen({"build", "--out", other.string(), "--levels", "400", "--seed", "8", "--threads", "2"})
                  .status,
              0);
    auto a = Snapshot(one), b = Snapshot(three), c = Snapshot(other);
    // 400 level files plus at least the settings and the word list, hence more than 400.
    EXPECT_GT(a.size(), 400u);
    EXPECT_TRUE(a == b) << "output differs between one and three threads";
    EXPECT_FALSE(a == c) << "another seed should give other levels";

    // What was built passes every check, and its levels follow the rules of the catalogue.
    Outcome validate = Levelgen({"validate", one.string()});
    EXPECT_EQ(validate.status, 0) << validate.out;
    EXPECT_NE(validate.out.find("400 passed, 0 failed"), std::string::npos) << validate.out;
    ContentReader content(one.string(), ZedovIrod::LevelKey());
    ASSERT_EQ(content.Levels().size(), 400u);
    // A level is known by its sorted letters and its set of words, so shuffling the wheel or
    // listing the words in another order does not make it a new one.
    std::set<std::pair<std::string, std::set<std::string>>> seen;
    int lists = 0;
    for (const auto& level : content.Levels()) {
        // Must stop the test here, because the next line dereferences the data that an unread
        // level does not have.
        ASSERT_TRUE(level.Loaded()) << level.path << ": " << level.readError;
        const auto& data = *level.data;
        std::string letters = data.Letters();
        std::sort(letters.begin(), letters.end());
        std::set<std::string> words;
        bool hasBase = false;
        for (const auto& w : data.Words()) {
            words.insert(w.Word());
            hasBase |= w.Word().size() == data.Letters().size();
            EXPECT_GE(w.Word().size(), 3u);
        }
        EXPECT_TRUE(hasBase) << level.path << ": the word of all the wheel's letters is a target";
        EXPECT_GE(data.Words().size(), 3u) << level.path;
        EXPECT_TRUE(seen.insert({letters, words}).second) << level.path << " repeats a level";
        int coins = 0, coinWords = 0;
        for (const auto& w : data.Words())
            coins += static_cast<int>(w.CoinIndices().size()), coinWords += w.AwardCoins();
        if (level.number < 4) {
            EXPECT_EQ(coins + coinWords, 0) << level.path << ": no coins in the first levels";
        }
        if (data.LevelType() == ZedovIrod::LevelData::Type::List) {
            // Strictly fewer, so a list level always keeps at least one word without the award.
            // The board limits further down are for grids, which is why lists leave the loop
            // early.
            EXPECT_LT(coinWords, int(data.Words().size())) << level.path;
            EXPECT_LE(coinWords, 2) << level.path;
            ++lists;
            continue;
        }
        EXPECT_LE(coins, 4) << level.path;
        EXPECT_LE(data.BoardRows(), 10) << level.path;
        EXPECT_LE(data.BoardCols(), 10) << level.path;
        // A board may be at most one row taller than it is wide: 7 columns allow 8 rows but not 9.
        EXPECT_LE(data.BoardRows(), data.BoardCols() + 1) << level.path;
    }
    // Without a list level in the catalogue, the list checks above would pass without having
    // tested anything.
    EXPECT_GT(lists, 0);
    EXPECT_EQ(content.Levels().front().data->Letters().size(), 3u);  // the game opens with three letters

    // Played in order: the repeat rules hold, no look-alike stretches, and the ramp teaches, then grows.
    std::vector<LevelSummary> played;
    // The summaries keep the order of the levels, since both the pacing figures and the lookups by
    // level number below depend on it. The word list starts empty in the initializer and is filled
    // by the inner loop.
    for (const auto& level : content.Levels()) {
        LevelSummary s{
            level.data->Letters(), {}, level.data->LevelType() == ZedovIrod::LevelData::Type::Grid, 0, 0};
        for (const auto& w : level.data->Words()) s.words.push_back(w.Word());
        if (!s.grid) {
            EXPECT_LE(s.words.size(), 8u) << level.path << ": longer lists are grids";
        }
        played.push_back(std::move(s));
    }
    PacingStats pacing(played);
    EXPECT_LE(pacing.MostRepeatsInWindow(), 2) << pacing.MostRepeatedWord();
    EXPECT_LE(pacing.MostSharedWithRecent(), 1);
    EXPECT_EQ(pacing.RepeatedLetterSets(), 0);
    EXPECT_LE(pacing.LongestSameStretch(), 10);
    // Levels count from 1 and the vector from 0, so level 4 is played[3].
    auto lettersAt = [&](int n) { return played[static_cast<size_t>(n - 1)].letters.size(); };
    // The part of the levels from one number to another, both ends included, that have the given
    // count of letters. Levels 20 to 60 are 41 levels, so a share of 0.6 takes at least 25 of
    // them.
    auto share = [&](int from, int to, size_t letters) {
        int n = 0;
        for (int i = from; i <= to; ++i) n += lettersAt(i) == letters;
        return static_cast<double>(n) / (to - from + 1);
    };
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(lettersAt(n), 3u) << n;
    EXPECT_EQ(lettersAt(4), 4u);
    EXPECT_GE(share(20, 60, 5), 0.6) << "five letters by about level 20";
    EXPECT_GE(share(150, 250, 6), 0.6) << "six letters by about level 150";
    // Guards the reads of entries 0 and 4 that follow.
    ASSERT_GE(pacing.Opening().size(), 5u);
    EXPECT_LT(pacing.Opening()[0].meanWords, 4.0);
    EXPECT_GE(pacing.Opening()[4].meanWords, 5.5) << "about six words a level by level 50";
    auto settings = nlohmann::json::parse(ReadFile(one / "game.json"));
    EXPECT_EQ(settings["wordFile"], "words");
    EXPECT_TRUE(fs::exists(one / "words.txt"));
    for (const auto& pack : settings["packInfos"]) {
        EXPECT_TRUE(fs::exists(one / pack["background"].get<std::string>())) << pack["background"];
        std::string color = pack["color"].get<std::string>();
        // The length is settled first because the parse below drops one leading character and
        // reads the other six as a hexadecimal number: "#1A2B3C" becomes 0x1A2B3C.
        ASSERT_EQ(color.size(), 7u);
        EXPECT_GE(CatalogueShape::ContrastWithWhite(uint32_t(std::stoul(color.substr(1), nullptr, 16))), 4.5)
            << color;
    }

    // A second build into the same folder with fewer levels leaves no stale level behind.
    ASSERT_EQ(
        Levelgen({"build", "--out", one.string(), "--levels", "300", "--seed", "7", "--threads", "2"}).status,
        0);
    // Validation is what finds leftovers: a stage file that game.json does not count is a fault,
    // so any of the 100 surplus levels still on disk would fail this.
    EXPECT_EQ(Levelgen({"validate", one.string()}).status, 0);
    for (const auto* dir : {&one, &three, &other}) fs::remove_all(*dir);
}

TEST(LevelgenValidate, PassesTheFixtureAndNamesEveryBrokenFile) {
    // The untouched fixture has to pass first; otherwise a fault reported for a changed copy might
    // not come from the change. The output is compared whole, so even one extra line fails.
    Outcome good = Levelgen({"validate", kFixture.string()});
    EXPECT_EQ(good.status, 0) << good.out;
    EXPECT_EQ(good.out, "2 passed, 0 failed\n");

    // One edit to one file: the first match of find in it gives way to replace, and the
    // validator's output must then contain fault.
    struct Case {
        const char* name;
        std::string file;
        std::string find, replace;
        const char* fault;
    };
    // One edit may break several rules, so changing EAT to TEA serves two cases: its letters no
    // longer fit the words it crosses, and TEA is then there twice. In the 3x3 grid a three-letter
    // word at column 0 fills columns 0 to 2, so moving it to column 1 pushes its last letter into
    // column 3, outside the grid.
    const std::vector<Case> cases = {
        {"id is not the level number", kStage1, "\"id\":\"1\"", "\"id\":\"7\"",
         "is not its game level number 1"},
        {"crossing disagrees", kStage1, Enc("EAT"), Enc("TEA"), "disagrees"},
        {"repeated target", kStage1, Enc("EAT"), Enc("TEA"), "TEA appears twice"},
        {"word leaves the grid", kStage1, "\"rowIndex\":2,\"colIndex\":0", "\"rowIndex\":2,\"colIndex\":1",
         "leaves the 3x3 grid"},
        {"not spellable", kStage1, Enc("ETA"), Enc("ETX"), "cannot be spelled from ETX"},
        {"no explanation", kStage1, "\"explain\":\"take in solid food\"", "\"explain\":\"\"",
         "EAT has no explanation"},
        {"not deciphered", kStage1, Enc("ETA"), "not base64!", ""},
        {"not JSON", kStage2, "{\"id\"", "{oops", ""},
        {"list word not in the word list", "words.txt", "star\n", "", "STAR is not in the word list"},
        {"count too small", "game.json", "\"levelFiles\": 2", "\"levelFiles\": 1",
         "stage2 is not counted in game.json"},
        {"count too large", "game.json", "\"levelFiles\": 2", "\"levelFiles\": 3", "stage3: file missing"},
        {"count not a number", "game.json", "\"levelFiles\": 2", "\"levelFiles\": \"two\"",
         "stage1 is not counted"},
        {"settings not an object", "game.json", "{", "[{", "not a JSON object"},
        {"no word list", "game.json", "\"wordFile\": \"words\"", "\"wordFile\": \"lexicon\"",
         "word list \"lexicon\" not found"},
        // What a player reads: a slur among the words, a base word that does not spell the answer,
        // a clue that names an answer, an explanation that speaks of killing.
        {"slur in the word list", "words.txt", "star\n", "star\nspic\n",
         "the slur \"spic\" is a word of the game"},
        {"wrong base word", kStage1,
         "past tense of eat:", "past tense of tea:", "ATE is not the past tense of tea"},
        {"clue names an answer", kStage1, "\"explain\":\"take in solid food\"",
         "\"explain\":\"take in solid food\",\"clue\":\"what you do with tea\"",
         "the clue of EAT names an answer"},
        {"missing picture", "game.json", "Backgrounds/Tiny Pack.png", "Backgrounds/Gone.png",
         "the picture \"Backgrounds/Gone.png\" is missing"},
        {"harmful sense", kStage1, "take in solid food\",\"example", "kill for food\",\"example",
         "the explanation of EAT speaks of killing or sex"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean copy, so faults never add up from one case to the next.
        fs::path dir = FreshDir("validate");
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        std::string text = ReadFile(dir / c.file);
        size_t at = text.find(c.find);
        // If the fixture's wording changes, the test stops here and names the text it missed,
        // instead of passing npos to replace(), which would throw.
        ASSERT_NE(at, std::string::npos) << c.find;
        WriteFile(dir / c.file, text.replace(at, c.find.size(), c.replace));

        Outcome run = Levelgen({"validate", dir.string()});
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find(c.fault), std::string::npos) << run.out;
        std::string firstLine = run.out.substr(0, run.out.find('\n'));
        // rfind with position 0 can match only at the very start, which makes this a test for a
        // prefix.
        EXPECT_EQ(firstLine.rfind(dir.string(), 0), 0u)
            << "each fault starts with the file's path: " << firstLine;
        // A broken stage file must be named itself and cost exactly one of the two levels. Faults
        // in the shared files are left out, as they need not belong to a single level.
        if (c.file.rfind("LevelFiles_List", 0) == 0) {
            EXPECT_NE(run.out.find((dir / c.file).string() + ": "), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("1 passed, 1 failed"), std::string::npos) << run.out;
        }
        fs::remove_all(dir);
    }
    // A missing folder counts as failed content, status 1, not as a usage error.
    EXPECT_EQ(Levelgen({"validate", "/nonexistent/content"}).status, 1);
}

TEST(LevelgenStats, CountsLevelsAndMeasuresGrids) {
    Outcome run = Levelgen({"stats", kFixture.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    auto stats = nlohmann::json::parse(run.out);
    EXPECT_EQ(stats["levels"], 2);
    EXPECT_EQ(stats["packs"], 1);
    EXPECT_EQ(stats["categories"], 1);
    EXPECT_EQ(stats["grid"], 1);
    EXPECT_EQ(stats["list"], 1);
    EXPECT_EQ(stats["gridLevels"]["connected"], 1);
    // There is one grid level, so each mean is that level's own figure. The values are 7/9 and 2/3
    // rounded to three decimals; with so small a tolerance the unrounded quotients would fail.
    EXPECT_NEAR(stats["gridLevels"]["density"]["mean"].get<double>(), 0.778, 1e-9);
    EXPECT_NEAR(stats["gridLevels"]["crossingsPerWord"]["mean"].get<double>(), 0.667, 1e-9);
    EXPECT_EQ(stats["gridLevels"]["width"]["mean"], 3.0);
    EXPECT_EQ(stats["definitionCoverage"], 1.0);
    EXPECT_EQ(stats["letterCounts"]["3"], 1);
    EXPECT_EQ(stats["letterCounts"]["4"], 1);
}

TEST(LevelgenLayout, PrintsOneCrosswordPerListAndNamesWhatItLeftOut) {
    fs::path dir = FreshDir("layout");
    // "dog" shares no letter with star, rat or arts, so it can cross none of them and has to be
    // left out. The empty list checks that it still gets a line of its own, which keeps output
    // lines in step with input lists.
    WriteFile(dir / "lists.json", R"([["tea", "ate", "eat"], ["star", "rat", "arts", "dog"], []])");
    Outcome run = Levelgen({"layout", (dir / "lists.json").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> out;
    // Each line is parsed alone, so a crossword spread over several lines would throw here.
    for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0]["words"].size(), 3u);
    EXPECT_TRUE(out[0]["leftOut"].empty());
    EXPECT_EQ(out[1]["leftOut"], nlohmann::json::array({"dog"}));
    for (const auto& w : out[1]["words"])
        EXPECT_TRUE(w.contains("row") && w.contains("col") && w.contains("vertical"));
    EXPECT_EQ(out[1]["words"][0]["word"], "star");
    EXPECT_EQ(out[2]["rows"], 0);

    // An author's long list grows past 10 x 10 until every word is placed, unless --max-size caps it.
    WriteFile(dir / "long.json",
              R"([["apple", "banana", "cherry", "grape", "lemon", "mango", "melon", "peach",
        "pear", "plum", "kiwi", "lime", "orange", "papaya", "berry", "fig", "date", "olive", "guava", "quince"]])");
    // The same twenty words are laid out with and without the cap: the capped run must leave some
    // out, the free run none.
    Outcome capped = Levelgen({"layout", (dir / "long.json").string(), "--max-size", "10"});
    Outcome grown = Levelgen({"layout", (dir / "long.json").string()});
    ASSERT_EQ(grown.status, 0) << grown.err;
    auto cappedLine = nlohmann::json::parse(capped.out), grownLine = nlohmann::json::parse(grown.out);
    EXPECT_FALSE(cappedLine["leftOut"].empty());
    EXPECT_LE(cappedLine["rows"].get<int>(), 10);
    EXPECT_LE(cappedLine["cols"].get<int>(), 10);
    EXPECT_TRUE(grownLine["leftOut"].empty()) << grown.out;
    EXPECT_EQ(grownLine["words"].size(), 20u);
    // --repeat times the layouts on the error stream and prints the same crosswords.
    Outcome timed = Levelgen({"layout", (dir / "long.json").string(), "--repeat", "3"});
    // Repeats must not reach the output stream. The count of 4 on the error stream is the single
    // list laid out once and then three times more.
    EXPECT_EQ(timed.out, grown.out);
    EXPECT_NE(timed.err.find("laid out 4 lists in "), std::string::npos) << timed.err;
    // Sizes outside the accepted range are usage errors, status 2, while an input file that is
    // missing or of the wrong shape gives status 1 below.
    EXPECT_EQ(Levelgen({"layout", (dir / "long.json").string(), "--max-size", "31"}).status, 2);
    EXPECT_EQ(Levelgen({"layout", (dir / "long.json").string(), "--max-size", "2"}).status, 2);

    // Valid JSON, but an object where an array of lists is expected, so this tests the check of
    // shape and not the parser.
    WriteFile(dir / "bad.json", "{\"not\": \"a list\"}");
    EXPECT_EQ(Levelgen({"layout", (dir / "bad.json").string()}).status, 1);
    EXPECT_EQ(Levelgen({"layout", (dir / "missing.json").string()}).status, 1);
    fs::remove_all(dir);
}

TEST(LevelgenCipher, EncryptAndDecryptOneFieldWithTheBuildKeyOrAnother) {
    Outcome enc = Levelgen({"encrypt", "PLYWOOD"});
    ASSERT_EQ(enc.status, 0);
    // The command ends its output with a newline, which is cut off so that the bare field can be
    // compared and handed back to decrypt.
    std::string field = enc.out.substr(0, enc.out.find('\n'));
    // Shows that encrypt without --key uses the same key as the levels.
    EXPECT_EQ(field, Enc("PLYWOOD"));
    EXPECT_EQ(Levelgen({"decrypt", field}).out, "PLYWOOD\n");

    Outcome other = Levelgen({"encrypt", "PLYWOOD", "--key", "another-key"});
    std::string otherField = other.out.substr(0, other.out.find('\n'));
    // The fields must differ, or the round trip below would also pass if --key were ignored.
    EXPECT_NE(otherField, field);
    EXPECT_EQ(Levelgen({"decrypt", otherField, "--key", "another-key"}).out, "PLYWOOD\n");
    // "@" is not in the base64 alphabet. The command line itself is well formed, so this is status
    // 1 and not 2.
    EXPECT_EQ(Levelgen({"decrypt", "@@not base64@@"}).status, 1);
}

TEST(LevelgenCli, UsageErrorsExitWithTwo) {
    // Covers no command, an unknown one, a missing required option, a value that is not a number,
    // an unknown option, too few and too many arguments, and an option without its value.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"paint"},
        {"build"},  // no --out
        {"build", "--out", "/tmp/x", "--levels", "many"},
        {"build", "--out", "/tmp/x", "--colour", "red"},
        {"validate"},
        {"encrypt"},
        {"encrypt", "A", "B"},
        {"decrypt", "--key"},
    };
    for (const auto& args : bad) {
        Outcome run = Levelgen(args);
        // The first row has no arguments at all, so args[0] may be read only after the check for
        // empty.
        EXPECT_EQ(run.status, 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
}
