/*
 * Turns a text of bar-separated lines into a hash map from word to Definition and looks words up
 * in it. Load reads the file and hands its text to Parse, with the path as the name that error
 * messages start with. Parse checks a line completely before storing it and throws at the first
 * bad one, so a caller gets a whole table or none.
 */
#include "tools/levelgen/DefinitionOverrides.h"

#include <stdexcept>
#include <vector>

#include "tools/levelgen/LineReader.h"

namespace LevelGen {

namespace {

bool IsSpeech(std::string_view s) {
    return s == "noun" || s == "verb" || s == "adjective" || s == "adverb";
}

}  // namespace

DefinitionOverrides DefinitionOverrides::Load(const std::string& path) {
    return Parse(LineReader::ReadFile(path), path);
}

DefinitionOverrides DefinitionOverrides::Parse(std::string_view text, const std::string& name) {
    DefinitionOverrides table;
    LineReader::ForEachEntry(text, [&](std::string_view line, int number) {
        std::vector<std::string_view> fields;
        for (size_t from = 0;;) {
            size_t bar = line.find('|', from);
            // The last field is pushed before the loop ends, so "a|b|c|d|" still gives five
            // fields, the fifth empty.
            fields.push_back(LineReader::Trim(
                line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from)));
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        auto fault = [&](const std::string& what) {
            return std::runtime_error(name + ":" + std::to_string(number) + ": " + what);
        };
        // Must come first: the checks below index fields 0 to 4.
        if (fields.size() != 5) throw fault("expected word | part of speech | explanation | example | why");
        if (fields[0].empty()) throw fault("no word");
        if (!IsSpeech(fields[1])) throw fault("unknown part of speech \"" + std::string(fields[1]) + "\"");
        if (fields[2].find(' ') == std::string_view::npos)
            throw fault("the explanation needs more than one word");
        // The reason is required but not stored; an empty example is accepted.
        if (fields[4].empty()) throw fault("say why the entry is here");
        Definition d{std::string(fields[1]), std::string(fields[2]), std::string(fields[3])};
        // emplace leaves an existing entry alone and returns false, which exposes the duplicate.
        if (!table.entries.emplace(std::string(fields[0]), std::move(d)).second)
            throw fault("\"" + std::string(fields[0]) + "\" is listed twice");
    });
    return table;
}

std::optional<Definition> DefinitionOverrides::Find(std::string_view word) const {
    auto it = entries.find(std::string(word));
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

}  // namespace LevelGen
