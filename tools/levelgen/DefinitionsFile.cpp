#include "tools/levelgen/DefinitionsFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "levels/WordDefinitions.h"
#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/ParallelFor.h"

namespace LevelGen {

namespace {

using ZedovIrod::WordDefinitions;

// Tabs and line breaks would break the line's fields; the dictionary's texts have none, but an
// override might.
std::string Field(std::string_view text) {
    std::string out(text);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return out;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// One word's line before the inflected forms are shortened.
struct Record {
    WordDefinitions::Kind kind = WordDefinitions::Kind::Answer;
    std::string speech, explain, clue;  // clue empty when it is the explanation
};

Record MakeRecord(const std::string& word, WordDefinitions::Kind kind,
                  const std::optional<Definition>& definition) {
    Record r;
    r.kind = kind;
    if (!definition || definition->explain.empty()) return r;
    r.speech = definition->speech;
    r.explain = Field(definition->explain);
    // The clue of the word alone: it names neither the word nor its base.
    LevelWord alone;
    alone.placement.word = Upper(word);
    alone.definition = *definition;
    r.clue = Field(ClueText::Make(*definition, ClueText::Forbidden({alone})));
    if (r.clue == r.explain) r.clue.clear();
    return r;
}

// "plural of cat: feline mammal" as its form, base word and meaning; nothing for a lemma's explanation.
struct Inflected {
    std::string inflection, base, meaning;
};
std::optional<Inflected> SplitInflected(const std::string& explain) {
    const size_t colon = explain.find(": ");
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const size_t of = explain.rfind(" of ", colon - 1);
    if (of == std::string::npos) return std::nullopt;
    Inflected out{explain.substr(0, of), explain.substr(of + 4, colon - of - 4), explain.substr(colon + 2)};
    if (out.inflection.empty() || out.base.empty() ||
        !std::all_of(out.base.begin(), out.base.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    return out;
}

}  // namespace

std::string DefinitionsFile::Make(const Sources& sources, int threads) {
    // The word list's words and the blocked ones, together in order.
    std::vector<std::string> words;
    for (const std::string& w : sources.vocabulary.ExtraWords())
        if (w.size() >= kShortest && w.size() <= kLongest) words.push_back(w);
    for (std::string& w : sources.words.Words(WordList::kExtraTier))
        if (w.size() >= kShortest && w.size() <= kLongest && sources.filter.IsBlocked(w))
            words.push_back(std::move(w));
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());

    std::vector<Record> records(words.size());
    ParallelFor(words.size(), std::max(1, threads), [&](size_t i) {
        const std::string& w = words[i];
        if (sources.filter.IsBlocked(w)) {
            records[i] = MakeRecord(w, WordDefinitions::Kind::Blocked, std::nullopt);
            return;
        }
        if (const TargetWord* target = sources.vocabulary.Target(w)) {
            records[i] = MakeRecord(w, WordDefinitions::Kind::Answer, target->definition);
            return;
        }
        std::optional<Definition> definition = sources.overrides ? sources.overrides->Find(w) : std::nullopt;
        if (!definition) definition = sources.wordNet.Define(w);
        WordDefinitions::Kind kind = WordDefinitions::Kind::Answer;
        if (!sources.filter.MayBeTarget(w))
            kind = WordDefinitions::Kind::Offensive;
        else if (sources.neverAnswers && sources.neverAnswers->Contains(w))
            kind = WordDefinitions::Kind::NeverAnswer;
        records[i] = MakeRecord(w, kind, definition);
    });

    // Inflected forms point at their base word's explanation where it is the same meaning, and at
    // their own meaning for a clue that is only the form and the meaning. A base that points on
    // itself is not pointed at: the reader follows one step.
    auto indexOf = [&](const std::string& word) -> std::optional<size_t> {
        const auto at = std::lower_bound(words.begin(), words.end(), word);
        if (at == words.end() || *at != word) return std::nullopt;
        return static_cast<size_t>(at - words.begin());
    };
    std::vector<char> pointsOn(words.size(), 0);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::optional<Inflected> parts = SplitInflected(records[i].explain);
        if (!parts) continue;
        const std::optional<size_t> base = indexOf(parts->base);
        pointsOn[i] = base && *base != i && records[*base].explain == parts->meaning;
    }
    const std::string same(WordDefinitions::kSameAsBase);
    std::string text(WordDefinitions::kHeader);
    text += '\n';
    for (size_t i = 0; i < words.size(); ++i) {
        const Record& r = records[i];
        std::string explain = r.explain, clue = r.clue;
        if (const std::optional<Inflected> parts = SplitInflected(r.explain)) {
            const std::optional<size_t> base = indexOf(parts->base);
            if (pointsOn[i] && base && !pointsOn[*base])
                explain = parts->inflection + " of " + parts->base + ": " + same;
            const std::string plain = parts->inflection + " \xc2\xb7 " + parts->meaning;
            if (!clue.empty() && clue == WordDefinitions::Masked(plain, {words[i], parts->base})) clue = same;
        }
        text += words[i];
        text += '\t';
        text += WordDefinitions::KindMark(r.kind);
        text += '\t';
        text += WordDefinitions::SpeechMark(r.speech);
        text += '\t';
        text += explain;
        text += '\t';
        text += clue;
        text += '\n';
    }
    return text;
}

void DefinitionsFile::Write(const std::string& text, const std::string& outDir) {
    const std::filesystem::path path = std::filesystem::path(outDir) / kFileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace LevelGen
