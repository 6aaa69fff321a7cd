#include "tools/levelgen/ReasonList.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace LevelGen {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

ReasonList ReasonList::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

ReasonList ReasonList::Parse(std::string_view text, const std::string& name) {
    ReasonList list;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty() || line[0] == '#') continue;
        auto fault = [&](const std::string& what) {
            return std::runtime_error(name + ":" + std::to_string(number) + ": " + what);
        };
        size_t bar = line.find('|');
        if (bar == std::string_view::npos) throw fault("expected word | reason");
        std::string_view word = Trim(line.substr(0, bar)), reason = Trim(line.substr(bar + 1));
        if (word.empty() ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            throw fault("the word must be lower-case letters: \"" + std::string(word) + "\"");
        if (reason.empty()) throw fault("say why \"" + std::string(word) + "\" is listed");
        if (!list.entries.emplace(std::string(word), std::string(reason)).second)
            throw fault("\"" + std::string(word) + "\" is listed twice");
    }
    return list;
}

}  // namespace LevelGen
