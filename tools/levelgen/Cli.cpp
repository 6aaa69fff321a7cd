/*
 * Runs the levelgen commands: Run picks one by the first argument, Arguments sorts the rest into
 * options and positional arguments, and the command's own function does the work and gives back
 * the exit status. Building passes from dictionary and word lists to a vocabulary, then to levels,
 * pictures and daily puzzles in one folder; validating and measuring read such a folder and judge
 * it by the rules LoadRules gathers. Laying out, enciphering and deciphering work on a single
 * input. Failures travel up as exceptions, which Run turns into a message and a status.
 */
#include "tools/levelgen/Cli.h"

#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "crossword/CrosswordLayout.h"
#include "levels/ContentLimits.h"
#include "levels/LevelKey.h"
#include "levels/XXTEA.h"
#include "tools/levelgen/ContentAudit.h"
#include "tools/levelgen/ContentBuilder.h"
#include "tools/levelgen/ContentStats.h"
#include "tools/levelgen/ContentValidator.h"
#include "tools/levelgen/DailySet.h"
#include "tools/levelgen/DefinitionsFile.h"
#include "tools/levelgen/GiftPictures.h"
#include "tools/levelgen/OffensiveFilter.h"
#include "tools/levelgen/ReasonList.h"
#include "tools/levelgen/WordNet.h"

namespace LevelGen {

namespace {

// Marks a mistake in how the command was typed, as against a failure while working: Run answers it
// with the usage text and status 2 instead of 1. It derives from std::runtime_error, so its catch
// has to come before the one for std::exception.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options "--name value" and the positional arguments, in order.
struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> positional;

    // Reads the arguments from index from onwards, so that callers pass 1 to step over the
    // command. The known names differ by command: "--plot" is accepted for stats but is an unknown
    // option to validate.
    static Arguments Parse(const std::vector<std::string>& args, size_t from,
                           const std::vector<std::string>& known) {
        Arguments a;
        for (size_t i = from; i < args.size(); ++i) {
            const std::string& s = args[i];
            // A prefix test: rfind with position 0 can match only at the start. A bare "--" fails
            // the length test and counts as a positional argument.
            if (s.rfind("--", 0) == 0 && s.size() > 2) {
                std::string name = s.substr(2);
                if (std::find(known.begin(), known.end(), name) == known.end())
                    throw UsageError("unknown option " + s);
                if (i + 1 >= args.size()) throw UsageError("option " + s + " needs a value");
                // The value is taken as it stands, even when it starts with "--", and the
                // increment keeps the loop from reading it again. An option given twice keeps its
                // last value.
                a.options[name] = args[++i];
            } else {
                a.positional.push_back(s);
            }
        }
        return a;
    }
    std::string Get(const std::string& name, const std::string& fallback) const {
        auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
    // Gives the fallback without checking it against least, so callers must pass a fallback that
    // is itself in range. There is no upper limit here; callers check that before they narrow the
    // result.
    long long Number(const std::string& name, long long fallback, long long least) const {
        auto it = options.find(name);
        if (it == options.end()) return fallback;
        size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(it->second, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The whole text must have been used: "12x" converts to 12 but uses 2 of 3 characters, and
        // "abc" uses 0 of 3, so both are refused.
        if (used != it->second.size() || v < least)
            throw UsageError("--" + name + " needs a whole number of at least " + std::to_string(least));
        return v;
    }
    // The reference points into this object, so the Arguments must outlive its use.
    const std::string& One(const char* what) const {
        if (positional.size() != 1) throw UsageError(std::string("expected one ") + what);
        return positional[0];
    }
};

int Build(const Arguments& a, std::ostream& out) {
    std::string dir = a.Get("out", "");
    if (dir.empty()) throw UsageError("build needs --out DIR");
    if (!a.positional.empty()) throw UsageError("unexpected argument " + a.positional[0]);
    uint64_t seed = uint64_t(a.Number("seed", 1, 0));
    const long long wanted = a.Number("levels", 5400, 1);
    // Checked while the number is still a long long, since the cast to int below could otherwise
    // change a huge value into an acceptable one.
    if (wanted > ZedovIrod::ContentLimits::kMaxLevels)
        throw UsageError("--levels may be at most " + std::to_string(ZedovIrod::ContentLimits::kMaxLevels) +
                         ", the most the game reads");
    const int levels = static_cast<int>(wanted);
    // hardware_concurrency may answer 0 when the count is unknown, hence the lower bound of 1. The
    // limit of 8 holds for the default alone; --threads may ask for more.
    int threads = int(
        a.Number("threads", std::clamp<int>(static_cast<int>(std::thread::hardware_concurrency()), 1, 8), 1));
    auto start = std::chrono::steady_clock::now();

    auto lap = start;
    // Each call returns the time since the call before and starts a new lap, so the calls must
    // stay in the order of the stages they measure. The total at the end is taken from start,
    // which is left alone.
    auto seconds = [&lap] {
        auto now = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(now - lap).count();
        lap = now;
        return s;
    };
    double readDictionary = 0, readWords = 0;
    std::string definitions;  // the content's definitions file, made while the dictionary is at hand
    // The dictionary and the word lists serve only to choose and explain the words: they are let go
    // (about 50 MB) before the levels and pictures are made.
    const Vocabulary vocabulary = [&] {
        // The word lists are read beside the dictionary: both are serial work.
        auto reading = std::async(std::launch::async, [&a] {
            return WordList::Load(a.Get("wordlists", LEVELGEN_DEFAULT_WORDLISTS));
        });
        WordNet wordNet = WordNet::Load(a.Get("wordnet", LEVELGEN_DEFAULT_WORDNET));
        // Waits for the other thread and rethrows here whatever its loading threw, so a failed
        // read reaches Run like any other.
        WordList words = reading.get();
        readDictionary = seconds();
        OffensiveFilter filter =
            OffensiveFilter::Load(a.Get("blocklist", LEVELGEN_DEFAULT_BLOCKLIST), &wordNet);
        DefinitionOverrides overrides =
            DefinitionOverrides::Load(a.Get("definitions", LEVELGEN_DEFAULT_DEFINITIONS));
        ReasonList neverAnswers = ReasonList::Load(a.Get("never-answers", LEVELGEN_DEFAULT_NEVER_ANSWERS));
        Vocabulary built = Vocabulary::Build(words, wordNet, filter, threads, &overrides, &neverAnswers);
        // Must happen inside this block, while the dictionary, lists and filter it is given still
        // exist; the text outlives them in the outer variable.
        definitions =
            DefinitionsFile::Make({built, words, wordNet, filter, &overrides, &neverAnswers}, threads);
        readWords = seconds();
        return built;
    }();
#if defined(__GLIBC__)
    // The dictionary's many small blocks are free now but scattered, and the allocator keeps them
    // as they lie: handing the free pages back keeps the levels' and pictures' memory from stacking
    // on top of them.
    malloc_trim(0);
#endif
    // The daily set's picture depends on the seed alone: drawn beside the levels, it is ready when
    // the daily set is written.
    DailySet daily(vocabulary, seed, threads);
    // The task refers to daily, which is declared earlier and so destroyed later. If something
    // below throws, the future's destructor waits for the task before daily goes away.
    auto dailyPicture = std::async(std::launch::async, [&daily] { return daily.Picture(); });
    ContentBuilder builder(vocabulary, seed, threads);
    Catalogue catalogue = builder.Build(levels, dir, a.Get("key", std::string(ZedovIrod::LevelKey())));
    double make = seconds();
    // The daily puzzles are laid out while the pictures are drawn and written.
    auto dailyMaking = std::async(std::launch::async, [&daily, &catalogue] { return daily.Make(catalogue); });
    // Runs while dailyMaking may still be reading the same catalogue, so the catalogue must not be
    // changed from here until the get below.
    builder.Write(catalogue, dir);
    GiftPictures::WriteAll(dir);
    std::vector<LevelContent> puzzles = dailyMaking.get();
    daily.Write(puzzles, dir, a.Get("key", std::string(ZedovIrod::LevelKey())), dailyPicture.get());
    DefinitionsFile::Write(definitions, dir);
    double write = seconds();

    int grid = 0;
    for (const auto& l : catalogue.levels) grid += !l.list;
    // A stream of its own, so that the fixed two decimals don't stay set on the caller's stream.
    std::ostringstream time;
    time.precision(2);
    time << std::fixed << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
         << " s (dictionary and word lists " << readDictionary << ", words " << readWords << ", levels "
         << make << ", files " << write << ")";
    out << "wrote " << catalogue.levels.size() << " levels (" << grid << " grid, "
        << catalogue.levels.size() - grid << " list) in " << catalogue.packs.size() << " packs, "
        << vocabulary.ExtraWords().size() << " words, " << puzzles.size() << " daily puzzles, to " << dir
        << " in " << time.str() << "\n";
    return 0;
}

// The dictionary, word lists and hand-kept lists the content is judged by.
struct LoadedRules {
    WordNet wordNet;
    WordList words;
    OffensiveFilter filter;
    ReasonList neverAnswers;
    // Hands out pointers to this object's members, so it must neither move nor be destroyed while
    // the rules are in use.
    ContentRules Rules() const { return {&wordNet, &filter, &words, &neverAnswers}; }
};

// Returns the rules on the heap, so that the addresses Rules hands out stay the same when the
// owner is passed on.
std::unique_ptr<LoadedRules> LoadRules(const Arguments& a) {
    WordNet net = WordNet::Load(a.Get("wordnet", LEVELGEN_DEFAULT_WORDNET));
    WordList words = WordList::Load(a.Get("wordlists", LEVELGEN_DEFAULT_WORDLISTS));
    ReasonList never = ReasonList::Load(a.Get("never-answers", LEVELGEN_DEFAULT_NEVER_ANSWERS));
    auto rules = std::make_unique<LoadedRules>(LoadedRules{
        std::move(net), std::move(words), OffensiveFilter(ReasonList{}, nullptr), std::move(never)});
    rules->filter = OffensiveFilter::Load(a.Get("blocklist", LEVELGEN_DEFAULT_BLOCKLIST), &rules->wordNet);
    return rules;
}

// Status 0 needs both reports to be in order, the levels' and the daily puzzles'; the two are
// counted and printed apart.
int Validate(const Arguments& a, std::ostream& out) {
    const std::string key = a.Get("key", std::string(ZedovIrod::LevelKey()));
    // What a player reads (slurs, base words, clues, senses, rare answers) is checked beside what the
    // game's readers need.
    auto rules = LoadRules(a);
    auto audit = ContentAudit::Run(a.One("content folder"), key, rules->Rules());
    auto report = ContentValidator::Validate(a.One("content folder"), key, &audit);
    for (const auto& f : report.faults) out << f << "\n";
    out << report.passed << " passed, " << report.failed << " failed\n";
    ContentValidator::Report daily;
    DailySet::Validate(a.One("content folder"), key, daily);
    for (const auto& f : daily.faults) out << f << "\n";
    // Left out when the daily check counted nothing and found no fault.
    if (daily.passed + daily.failed > 0 || !daily.faults.empty())
        out << "daily puzzles: " << daily.passed << " passed, " << daily.failed << " failed\n";
    return report.Ok() && daily.Ok() ? 0 : 1;
}

// Joins two sets of figures in one JSON object: those of ContentStats at the top, the audit's
// under "content".
int Stats(const Arguments& a, std::ostream& out) {
    auto stats = ContentStats::Compute(a.One("content folder"),
                                       a.Get("key", std::string(ZedovIrod::LevelKey())), a.Get("plot", ""));
    auto rules = LoadRules(a);
    stats["content"] = ContentAudit::Run(a.One("content folder"),
                                         a.Get("key", std::string(ZedovIrod::LevelKey())), rules->Rules())
                           .figures;
    out << stats.dump(2) << "\n";
    return 0;
}

int Layout(const Arguments& a, std::ostream& out, std::ostream& err) {
    const std::string& file = a.One("word list file");
    std::ifstream in(file);
    if (!in) {
        err << "levelgen: cannot read " << file << "\n";
        return 1;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, so it is
    // reported with the file's name.
    nlohmann::json lists = nlohmann::json::parse(in, nullptr, false);
    if (lists.is_discarded() || !lists.is_array()) {
        err << "levelgen: " << file << " is not a JSON array of word lists\n";
        return 1;
    }
    // Authors' lists may be long: the grid may grow to --max-size rows and columns, as far as the
    // largest grid unless told.
    long long size = a.Number("max-size", CrosswordLayout::kLargestSize, 3);
    if (size > CrosswordLayout::kLargestSize)
        throw UsageError("--max-size can be at most " + std::to_string(CrosswordLayout::kLargestSize));
    CrosswordLayout layout;
    uint64_t seed = uint64_t(a.Number("seed", 1, 0));
    // --repeat N lays the lists out N times more, one after another as the first time (never one list
    // over and over, which would let the processor learn that list's branches), and says on the error
    // stream how long a layout takes, the layouts alone (not the reading or the writing).
    const long long repeat = a.Number("repeat", 0, 0);
    std::vector<std::vector<std::string>> wordLists;
    int status = 0;
    for (size_t i = 0; i < lists.size(); ++i) {
        const auto& list = lists[i];
        // A bad entry is skipped and the others are still laid out, but the status becomes 1.
        // Skipped entries get no output line: with the second of three bad, two lines come out.
        if (!list.is_array()) {
            err << "levelgen: entry " << i << " of " << file << " is not an array of words\n";
            status = 1;
            continue;
        }
        std::vector<std::string>& words = wordLists.emplace_back();
        // An entry that is not a string is laid out as its JSON text, so the number 12 becomes
        // "12".
        for (const auto& w : list) words.push_back(w.is_string() ? w.get<std::string>() : w.dump());
    }
    std::vector<Crossword> laid(wordLists.size());
    const auto start = std::chrono::steady_clock::now();
    // The bound is inclusive, so --repeat 0 lays each list out once and --repeat 2 three times.
    // Each round overwrites the results of the last, and the output shows the final one.
    for (long long r = 0; r <= repeat; ++r)
        for (size_t i = 0; i < wordLists.size(); ++i)
            laid[i] = layout.LayoutList(wordLists[i], static_cast<int>(size), seed);
    const std::chrono::duration<double, std::micro> laying = std::chrono::steady_clock::now() - start;
    const size_t laidOut = wordLists.size() * static_cast<size_t>(repeat + 1);
    for (size_t i = 0; i < wordLists.size(); ++i) {
        const std::vector<std::string>& words = wordLists[i];
        const Crossword& c = laid[i];
        nlohmann::ordered_json line;
        line["rows"] = c.rows;
        line["cols"] = c.cols;
        line["words"] = nlohmann::ordered_json::array();
        for (const auto& p : c.words)
            line["words"].push_back(
                {{"word", p.word}, {"row", p.row}, {"col", p.col}, {"vertical", p.vertical}});
        // Every word given but not placed, once for each time it was given and not used.
        auto leftOut = nlohmann::ordered_json::array();
        // Each placed word can account for one given word only. Given CAT, CAT, DOG with CAT and
        // DOG placed, the first CAT claims the placed one and the second is left out.
        std::vector<bool> used(c.words.size(), false);
        for (const auto& w : words) {
            bool found = false;
            for (size_t k = 0; k < c.words.size() && !found; ++k)
                if (!used[k] && c.words[k].word == w) used[k] = found = true;
            if (!found) leftOut.push_back(w);
        }
        line["leftOut"] = leftOut;
        out << line.dump() << "\n";
    }
    // The count is also the divisor, so an input without usable lists prints no timing. For 10
    // lists in 2500 microseconds it says 2.5 ms and 250 us a list.
    if (repeat > 0 && laidOut > 0)
        err << "laid out " << laidOut << " lists in " << laying.count() / 1000.0
            << " ms: " << laying.count() / static_cast<double>(laidOut) << " us a list\n";
    return status;
}

}  // namespace

std::string Cli::Usage() {
    return "usage: levelgen build --out DIR [--seed N] [--levels N] [--threads N] [--key KEY]\n"
           "                      [--wordlists DIR] [--wordnet DIR] [--blocklist FILE] [--definitions FILE]\n"
           "                      [--never-answers FILE]\n"
           "       levelgen validate DIR [--key KEY] [--wordlists DIR] [--wordnet DIR] [--blocklist FILE]\n"
           "                         [--never-answers FILE]\n"
           "       levelgen stats DIR [--key KEY] [--plot FILE.png] (and the options of validate)\n"
           "       levelgen layout FILE [--seed N] [--max-size N] [--repeat N]\n"
           "       levelgen encrypt TEXT [--key KEY]\n"
           "       levelgen decrypt DATA [--key KEY]\n";
}

// Lets no standard exception out: 0 means success, 1 a failure or faults found, 2 a wrongly typed
// command. Results go to out and error messages to err.
int Cli::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) throw UsageError("no command");
        const std::string& command = args[0];
        if (command == "help" || command == "--help" || command == "-h") {
            out << Usage();
            return 0;
        }
        if (command == "build")
            return Build(Arguments::Parse(args, 1,
                                          {"out", "seed", "levels", "threads", "key", "wordlists", "wordnet",
                                           "blocklist", "definitions", "never-answers"}),
                         out);
        // Shared by validate and stats, since both load their rules through LoadRules; an option
        // added there has to be added here too, or Parse refuses it.
        const std::vector<std::string> ruleOptions = {"key", "wordlists", "wordnet", "blocklist",
                                                      "never-answers"};
        if (command == "validate") return Validate(Arguments::Parse(args, 1, ruleOptions), out);
        if (command == "stats") {
            auto options = ruleOptions;
            options.push_back("plot");
            return Stats(Arguments::Parse(args, 1, options), out);
        }
        if (command == "layout")
            return Layout(Arguments::Parse(args, 1, {"seed", "max-size", "repeat"}), out, err);
        if (command == "encrypt" || command == "decrypt") {
            auto a = Arguments::Parse(args, 1, {"key"});
            std::string key = a.Get("key", std::string(ZedovIrod::LevelKey()));
            const std::string& text = a.One(command == "encrypt" ? "text" : "enciphered field");
            if (command == "encrypt") {
                out << ZedovIrod::XXTEA::EncryptToBase64String(text, key) << "\n";
                return 0;
            }
            auto clear = ZedovIrod::XXTEA::DecryptBase64StringToString(text, key);
            if (!clear) {
                err << "levelgen: cannot decipher the field with this key\n";
                return 1;
            }
            out << *clear << "\n";
            return 0;
        }
        throw UsageError("unknown command " + command);
    } catch (const UsageError& e) {
        err << "levelgen: " << e.what() << "\n" << Usage();
        return 2;
    } catch (const std::exception& e) {
        err << "levelgen: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace LevelGen
