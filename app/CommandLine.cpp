/*
 * Turns the program's arguments into a CommandLine record, or into a one-line reason why they are
 * refused. Parse walks the arguments once, checking each value as it is read with the small
 * number, range and size parsers. Combinations are judged only after the walk, so the order of the
 * options does not matter. Usage holds the matching help text, which has to be kept in step with
 * the options Parse accepts.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "framework/UtcClock.h"

namespace ZedovIrod {

namespace {

// Succeeds only when the whole text is one decimal number. "12x" stops early and fails, an
// overflowing number comes back as an error code, and a leading space or plus sign is refused by
// from_chars.
bool ParseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "FIRST-LAST" or a single level number.
bool ParseRange(const std::string& text, int& first, int& last) {
    // "3-7" splits into 3 and 7, while a lone "7" becomes 7 to 7. A text such as "-5" or "5-"
    // leaves one side empty, which ParseInt refuses.
    auto dash = text.find('-');
    long long a = 0, b = 0;
    if (dash == std::string::npos) {
        if (!ParseInt(text, a)) return false;
        b = a;
    } else if (!ParseInt(text.substr(0, dash), a) || !ParseInt(text.substr(dash + 1), b)) {
        return false;
    }
    // The upper bound also guarantees that both numbers fit in an int below. The outputs are
    // written only on success.
    if (a < 1 || b < a || b > 1000000) return false;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
    return true;
}

// Splits at the first lower-case x, so "540x960" gives 540 and 960, while "540x960x2" fails
// because "960x2" is not a whole number.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    long long a = 0, b = 0;
    if (x == std::string::npos || !ParseInt(text.substr(0, x), a) || !ParseInt(text.substr(x + 1), b))
        return false;
    // Both limits are inclusive and hold for each side separately.
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

// The command help is pasted in before the closing sentence, so it has to end with a newline or
// that sentence would run on from its last line.
std::string CommandLine::Usage(const std::string& commandHelp) {
    return "usage: wordgame [--headless] [--content DIR] [--data-dir DIR] [--seed N] [--script FILE]\n"
           "                [--autoplay FIRST-LAST] [--size WxH] [--screenshot FILE] [--today yyyyMMdd]\n"
           "                [--no-ads] [--ads FILE] [--verbose] [--export FILE | --import FILE]\n"
           "                [--puzzle CODE]\n"
           "  --headless         run the game scene without a window, driven by commands\n"
           "                     (from --script FILE, else standard input)\n"
           "  --content DIR      folder holding game.json, the level files and the word list\n"
           "  --data-dir DIR     persistent data folder (headless default: a temporary folder)\n"
           "  --seed N           seed of the random generator\n"
           "  --autoplay A-B     play levels A to B through the wheel and report each (headless)\n"
           "  --size WxH         window size in pixels (default 540x960)\n"
           "  --screenshot FILE  (window) save the opening screen as a PNG once it has settled, then quit\n"
           "  --today yyyyMMdd   the UTC day the game sees, for the daily gift and puzzle\n"
           "  --no-ads           switch adverts off (banner, interstitial, reward and consent)\n"
           "  --ads FILE         read the advert settings from FILE instead of the content's ads.json\n"
           "  --verbose          (headless) show the log's information lines on standard error too\n"
           "  --export FILE      write the whole progress (save and preferences) to FILE as JSON, then stop\n"
           "  --import FILE      check a file written by --export and, when it is sound, make it the\n"
           "                     progress (the current save is kept aside, timestamped), then stop\n"
           "  --puzzle CODE      open the puzzle a share code holds and play it (a bad code is said and\n"
           "                     the game starts as usual)\n"
           "\n"
           "headless commands, one per line (blank lines and lines starting with # are skipped):\n" +
           commandHelp + "an unknown command or a bad argument stops the run with status 2\n";
}

// Reading starts at the first element, so the caller must leave the program's name out; it would
// be refused as an unknown option. The first bad option ends the parse. When an option is
// repeated, the later value replaces the earlier one.
Engine::Expected<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    std::string error;  // why value() found no value
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current option and steps `i` over it, so the loop does not
        // read the value as an option. On failure `out` is untouched and `error` holds the reason.
        // An empty value is refused because an empty string in the record means the option was not
        // given.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option " + a + " needs a value";
                return false;
            }
            // "--data-dir --screenshot x" is an option left without its value, not a folder.
            if (args[i + 1].starts_with("--")) {
                error = "option " + a + " needs a value, not the option '" + args[i + 1] + "' (write ./" +
                        args[i + 1] + " for a file of that name)";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Help only sets a flag, so a bad option elsewhere on the line still fails.
            cl.help = true;
        } else if (a == "--content") {
            if (!value(cl.contentDir)) return Engine::Failure(error);
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return Engine::Failure(error);
        } else if (a == "--script") {
            if (!value(cl.scriptFile)) return Engine::Failure(error);
        } else if (a == "--seed") {
            if (!value(v)) return Engine::Failure(error);
            long long n = 0;
            // The number is parsed in a wider type so that 4294967296 is caught here and not
            // wrapped to 0 by the cast. A value of "-5" gets past value(), which stops only a
            // double dash, and is refused here.
            if (!ParseInt(v, n) || n < 0 || n > 0xFFFFFFFFLL)
                return Engine::Failure("--seed wants a number from 0 to 4294967295, not '" + v + "'");
            cl.seed = static_cast<unsigned>(n);
        } else if (a == "--autoplay") {
            if (!value(v)) return Engine::Failure(error);
            if (!ParseRange(v, cl.autoplayFirst, cl.autoplayLast))
                return Engine::Failure("--autoplay wants FIRST-LAST with 1 <= FIRST <= LAST, not '" + v +
                                       "'");
            cl.autoplay = true;
        } else if (a == "--screenshot") {
            if (!value(cl.windowScreenshot)) return Engine::Failure(error);
        } else if (a == "--no-ads") {
            cl.noAds = true;
        } else if (a == "--ads") {
            if (!value(cl.adsFile)) return Engine::Failure(error);
        } else if (a == "--export") {
            if (!value(cl.exportFile)) return Engine::Failure(error);
        } else if (a == "--import") {
            if (!value(cl.importFile)) return Engine::Failure(error);
        } else if (a == "--puzzle") {
            if (!value(cl.puzzle)) return Engine::Failure(error);
        } else if (a == "--today") {
            if (!value(cl.today)) return Engine::Failure(error);
            // The parse serves only as a check; the date is kept as the text that was given.
            if (!Tolvik::UtcDate::Parse(cl.today))
                return Engine::Failure("--today wants a UTC date written yyyyMMdd, not '" + cl.today + "'");
        } else if (a == "--size") {
            if (!value(v)) return Engine::Failure(error);
            if (!ParseSize(v, cl.width, cl.height))
                return Engine::Failure("--size wants WIDTHxHEIGHT in pixels, not '" + v + "'");
        } else {
            return Engine::Failure("unknown option '" + a + "' (try --help)");
        }
    }
    // The headless flag is implied by the automation options only at the end, so this check has to
    // name each of them itself.
    if (!cl.windowScreenshot.empty() && (cl.headless || cl.autoplay || !cl.scriptFile.empty()))
        return Engine::Failure(
            "--screenshot is for the window; headless runs use the script command 'screenshot FILE'");
    if (!cl.exportFile.empty() || !cl.importFile.empty()) {
        if (!cl.exportFile.empty() && !cl.importFile.empty())
            return Engine::Failure("--export and --import cannot be used together");
        // Options that pick no mode, such as --seed or --size, are accepted beside an export or
        // import and do not cause a failure.
        if (cl.headless || cl.autoplay || !cl.scriptFile.empty() || !cl.windowScreenshot.empty())
            return Engine::Failure(
                "--export and --import work on the data folder alone; run the game separately");
    }
    if (cl.autoplay && !cl.scriptFile.empty())
        return Engine::Failure("--autoplay and --script cannot be used together");
    // The automation modes run the headless scene whether or not --headless was given.
    if (cl.autoplay || !cl.scriptFile.empty()) cl.headless = true;
    return cl;
}

}  // namespace ZedovIrod
