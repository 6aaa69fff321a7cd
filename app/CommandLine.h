#pragma once
// The options of the wordgame executable.
//
//   wordgame [--headless] [--content DIR] [--data-dir DIR] [--seed N] [--script FILE]
//            [--autoplay FIRST-LAST] [--size WxH] [--screenshot FILE] [--today yyyyMMdd] [--no-ads] [--ads
//            FILE]
//            [--verbose] [--export FILE | --import FILE] [--puzzle CODE]
#include <optional>
#include <string>
#include <vector>

#include "engine/Expected.h"

namespace ZedovIrod {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool verbose = false;    // headless: echo the log's information lines too
    std::string contentDir;  // empty: look for the shipped content
    std::string dataDir;     // empty: the user's data folder (a temporary one when headless)
    std::optional<unsigned> seed;
    std::string scriptFile;  // empty: commands from standard input
    bool autoplay = false;
    int autoplayFirst = 0;
    int autoplayLast = 0;
    int width = 540;  // window pixels
    int height = 960;
    std::string windowScreenshot;  // window only: save the settled first screen there, then quit
    bool noAds = false;            // the advert master switch off
    std::string adsFile;           // advert settings; empty: ads.json in the content folder
    std::string today;             // "yyyyMMdd": the UTC day the game sees; empty: the real clock
    std::string exportFile;        // write the progress of the data folder there, then stop
    std::string importFile;        // replace the progress of the data folder with a backup, then stop
    std::string puzzle;            // a share code: its puzzle is opened and played at start

    // Parses argv; a bad option fails with a one-line reason.
    static Engine::Expected<CommandLine> Parse(const std::vector<std::string>& args);
    // The options, then the headless commands (`commandHelp`: one line each, from the driver's table).
    static std::string Usage(const std::string& commandHelp);
};

}  // namespace ZedovIrod
