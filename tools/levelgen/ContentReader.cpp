/*
 * Loads a built content folder into memory so that it can be checked. The constructor does all the
 * reading: it checks game.json, loads the word list it names, then walks packs, categories and
 * stage files in catalogue order. Settings that can't be used end the reading with one fault;
 * later problems are recorded and the walk goes on, folder-wide ones in faults and a level's own
 * in its readError. Grid then turns a loaded level back into a Crossword.
 */
#include "tools/levelgen/ContentReader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Json.h"
#include "levels/ContentLimits.h"

namespace LevelGen {

namespace fs = std::filesystem;

namespace {
// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A resource path names a file as given, or with ".txt" or ".json" added, as the game resolves it.
std::optional<fs::path> Resolve(const fs::path& root, const std::string& path) {
    // The name as given wins over the extended ones. A folder of that name is passed over, and the
    // error_code overload makes a failed lookup count as no file instead of throwing.
    for (const char* ext : {"", ".txt", ".json"}) {
        fs::path p = root / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}
// Lenient reads of game.json, as the game's settings reader does: a missing member or one of the
// wrong kind reads as empty, 0 or an empty array.
std::string Text(const nlohmann::json& o, const char* key) {
    // The tests must come before o[key]: on a const object, operator[] with a missing key is
    // undefined behaviour.
    return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}
int Number(const nlohmann::json& o, const char* key) {
    if (!o.is_object() || !o.contains(key) || !o[key].is_number()) return 0;
    const double v = o[key].get<double>();  // read into range: 1e308 is a fault, not undefined behaviour
    // NaN is tested first because it fails both range comparisons and would reach the cast.
    // Fractions are cut towards zero, so 4.9 reads as 4.
    return v != v               ? 0
           : v >= 2147483647.0  ? 2147483647
           : v <= -2147483648.0 ? -2147483647 - 1
                                : static_cast<int>(v);
}
const nlohmann::json& List(const nlohmann::json& o, const char* key) {
    // Static, because the function returns a reference and the fallback must outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    return o.is_object() && o.contains(key) && o[key].is_array() ? o[key] : empty;
}

}  // namespace

// A level that is not loaded gives a default Crossword, so its data is not touched.
Crossword ContentLevel::Grid() const {
    Crossword c;
    if (!Loaded()) return c;
    c.rows = data->BoardRows();
    c.cols = data->BoardCols();
    for (const auto& w : data->Words())
        c.words.push_back({w.Word(), w.BoardRowStartIndex(), w.BoardColStartIndex(), w.IsVerticalOnBoard()});
    return c;
}

ContentReader::ContentReader(const std::string& folder, std::string_view key) {
    fs::path root(folder);
    auto settingsText = ReadText(root / "game.json");
    if (!settingsText) {
        faults.push_back((root / "game.json").string() + ": cannot be read");
        return;
    }
    // Refuses nesting no file of ours has.
    const Engine::Expected<Engine::JsonNode> checked = Engine::JsonNode::Read(*settingsText);
    if (!checked) {
        faults.push_back((root / "game.json").string() + ": not a JSON object (" + checked.Error() + ")");
        return;
    }
    // With exceptions turned off, bad text comes back as a discarded value, which the next test
    // catches.
    nlohmann::json settings = nlohmann::json::parse(*settingsText, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        faults.push_back((root / "game.json").string() + ": not a JSON object");
        return;
    }
    // The same limits as the game's: a catalogue beyond them is reported, not walked.
    if (std::string fault = ZedovIrod::ContentLimits::CatalogueFault((*checked)["packInfos"]);
        !fault.empty()) {
        faults.push_back((root / "game.json").string() + ": " + fault);
        return;
    }

    std::string wordFile = Text(settings, "wordFile");
    // An empty name is not resolved, since adding the extensions to it could match a file called
    // just ".txt".
    if (auto path = wordFile.empty() ? std::nullopt : Resolve(root, wordFile)) {
        wordListFound = true;
        std::istringstream lines(ReadText(*path).value_or(""));
        std::string line;
        while (std::getline(lines, line)) {
            std::erase(line, '\r');
            size_t a = line.find_first_not_of(" \t"), b = line.find_last_not_of(" \t");
            // Blank lines add no word. Otherwise a and b are the first and last characters kept: "
            // Cat " has a = 2 and b = 4, and stores "cat".
            if (a == std::string::npos) continue;
            words.insert(ZedovIrod::LevelData::ToLower(line.substr(a, b - a + 1)));
        }
    } else {
        faults.push_back((root / "game.json").string() + ": word list \"" + wordFile + "\" not found");
    }

    // Runs on across categories and packs: after a first category of 3 levels, the next one starts
    // at number 4.
    int number = 1;
    const auto& packList = List(settings, "packInfos");
    if (packList.empty()) faults.push_back((root / "game.json").string() + ": no packInfos");
    for (size_t p = 0; p < packList.size(); ++p) {
        const auto& packJson = packList[p];
        ContentPack pack{Text(packJson, "packName"), {}};
        const auto& cats = List(packJson, "categoryInfos");
        for (size_t c = 0; c < cats.size(); ++c) {
            // A missing or non-numeric levelFiles reads as 0, so no level is made and stage files
            // found from stage1 on are reported as uncounted, up to the first gap.
            ContentCategory category{Text(cats[c], "displayName"), Number(cats[c], "levelFiles")};
            std::string folderPath = "LevelFiles_List/" + pack.packName + "/" + category.displayName;
            for (int i = 0; i < category.levelFiles; ++i) {
                ContentLevel level;
                level.path = folderPath + "/stage" + std::to_string(i + 1);
                level.number = number + i;
                // These index packs and that pack's categories. They hold because every entry is
                // pushed below, even one without a name or levels.
                level.pack = static_cast<int>(p);
                level.category = static_cast<int>(c);
                auto file = Resolve(root, level.path);
                auto text = file ? ReadText(*file) : std::nullopt;
                if (!text) {
                    level.readError = "file missing";
                } else {
                    level.data = ZedovIrod::LevelData::FromText(*text, key);
                    if (!level.data->TryLoad()) level.readError = level.data->LoadError();
                }
                // Unreadable levels are kept too, so each counted stage has its entry.
                levels.push_back(std::move(level));
            }
            // Files beyond the count are levels the game never shows: the counts do not match.
            for (int extra = std::max(category.levelFiles, 0) + 1;
                 Resolve(root, folderPath + "/stage" + std::to_string(extra)); ++extra)
                faults.push_back((root / folderPath).string() + ": stage" + std::to_string(extra) +
                                 " is not counted in game.json (levelFiles " +
                                 std::to_string(category.levelFiles) + ")");
            // A negative count must not move the numbering back.
            if (category.levelFiles > 0) number += category.levelFiles;
            pack.categories.push_back(std::move(category));
        }
        packs.push_back(std::move(pack));
    }
}

}  // namespace LevelGen
