#include "tools/levelgen/WordNet.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include "tools/levelgen/ClueText.h"
#include "tools/levelgen/Inflection.h"

namespace LevelGen {

namespace {

constexpr const char* kFileSuffix[] = {"noun", "verb", "adj", "adv"};

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // Read in place: the data files are large, and a stream's copy would double them while loading.
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw std::runtime_error("cannot read " + path.string());
    return text;
}

// Splits one line into blank-separated fields.
std::vector<std::string_view> Fields(std::string_view line) {
    // Runs of blanks give no empty fields. The fields are views into the line, so its text has to
    // outlive them.
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Passes on the lines one by one without their line ends, including a last line that has no
// newline. Lines starting with a blank are skipped: the database files open with a licence text
// indented that way.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line[0] != ' ') fn(line);
        start = end + 1;
    }
}

// Reads digits up to the first character that is not one. Text without a leading number, or a
// number too large for 32 bits, gives 0.
uint32_t ToNumber(std::string_view text, int base = 10) {
    uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    return value;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

struct Ending {
    const char* ending;
    const char* inflection;
};

// The regular endings of each part of speech; which lemma an ending leads to is settled by the
// spelling rules (Inflection), so that "taped" reaches tape and "tapped" tap.
const std::vector<Ending>& Endings(WordNet::Pos pos) {
    static const std::vector<Ending> noun = {{"s", "plural"}, {"es", "plural"}, {"men", "plural"}};
    static const std::vector<Ending> verb = {
        {"s", "present tense"}, {"es", "present tense"}, {"ed", "past tense"}, {"ing", "present participle"}};
    static const std::vector<Ending> adjective = {{"er", "comparative"}, {"est", "superlative"}};
    static const std::vector<Ending> none;
    switch (pos) {
        case WordNet::Pos::Noun:
            return noun;
        case WordNet::Pos::Verb:
            return verb;
        case WordNet::Pos::Adjective:
            return adjective;
        default:
            return none;
    }
}

// The lemmas a form with the ending taken off may come from: the stem itself, with an e back, with
// a doubled letter undone, with i (or a y before -ing) back to y or ie, and -men back to -man.
std::vector<std::string> StemCandidates(std::string_view stem, std::string_view ending) {
    std::string s(stem);
    std::vector<std::string> out{s, s + "e"};
    if (s.size() >= 2 && s[s.size() - 1] == s[s.size() - 2]) out.push_back(s.substr(0, s.size() - 1));
    if (!s.empty() && s.back() == 'i') out.push_back(s.substr(0, s.size() - 1) + "y");
    if (ending == "ing" && !s.empty() && s.back() == 'y') out.push_back(s.substr(0, s.size() - 1) + "ie");
    if (!s.empty() && s.back() == 'k') out.push_back(s.substr(0, s.size() - 1));  // panicked
    if (ending == "men") out = {s + "man"};
    return out;
}

// What an irregular form from an exception list is, judged by the form itself: the few irregular
// present forms by name, then the endings of participles; every other verb form is a past tense
// (for "bought" or "won" it is the past participle too, so "past tense" stays true).
std::string ExceptionInflection(WordNet::Pos pos, std::string_view form) {
    switch (pos) {
        case WordNet::Pos::Noun:
            return "plural";
        case WordNet::Pos::Verb: {
            for (std::string_view present : {"am", "are", "is", "has", "does"})
                if (form == present) return "present tense";
            // "was" ends in "s" and has to be settled before the ending test below, which would
            // call it a present tense.
            if (form == "was" || form == "were") return "past tense";
            if (EndsWith(form, "ing")) return "present participle";
            // "begun" and "written" match here; "bought" matches none of the endings and falls
            // through to past tense.
            for (std::string_view e : {"en", "wn", "ne", "un", "ung", "unk", "um", "rn", "ain"})
                if (EndsWith(form, e)) return "past participle";
            if (EndsWith(form, "s")) return "present tense";
            return "past tense";
        }
        default:
            // Adjectives and adverbs: "best" is a superlative, "better" a comparative.
            return EndsWith(form, "st") ? "superlative" : "comparative";
    }
}

// Gloss phrases that mark a sense as a rare or narrow usage.
constexpr std::string_view kNarrowGlossMarks[] = {
    "archaic", "obsolete", "dialect", "narration", "historical present", "(slang", "(rare)", "poetic"};

// Lemmas of the usage domains that mark a sense as a narrow usage: old, regional, slang or brand
// words, a combining form, a sense used only in the plural.
constexpr const char* kNarrowDomainLemmas[] = {"archaism",   "dialect",      "regionalism",    "slang",
                                               "trade_name", "trademark",    "combining_form", "street_name",
                                               "plural",     "abbreviation", "acronym"};

// Gloss phrases with which the database labels a term offensive.
constexpr std::string_view kOffensiveGlossMarks[] = {"ethnic slur",
                                                     "offensive term",
                                                     "offensive name",
                                                     "offensive slang",
                                                     "offensive and disparaging",
                                                     "offensive and derogatory",
                                                     "derogatory term",
                                                     "derogatory name",
                                                     "derogatory reference",
                                                     "(derogatory",
                                                     "disparaging term",
                                                     "disparaging name",
                                                     "vulgar term",
                                                     "vulgar slang",
                                                     "vulgar expression",
                                                     "obscene term",
                                                     "now considered offensive",
                                                     "regarded as offensive"};

// Lemmas of the usage domains that mark a sense offensive.
constexpr const char* kOffensiveDomainLemmas[] = {"disparagement", "derogation", "ethnic_slur", "obscenity",
                                                  "vulgarism",     "profanity",  "dysphemism"};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The gloss up to its first quoted example, without the separators in front of it.
std::string_view GlossText(std::string_view gloss) {
    // Without a quote, find gives npos and substr keeps the whole gloss. A gloss such as 'a young
    // cat; "the kitten slept"' becomes "a young cat".
    size_t quote = gloss.find('"');
    std::string_view text = gloss.substr(0, quote);
    while (!text.empty() && (text.back() == ' ' || text.back() == ';' || text.back() == ':'))
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// The text between the first pair of quotes, or empty when there is no quote or it is never
// closed.
std::string_view FirstExample(std::string_view gloss) {
    size_t open = gloss.find('"');
    if (open == std::string_view::npos) return {};
    size_t close = gloss.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return gloss.substr(open + 1, close - open - 1);
}

}  // namespace

const char* WordNet::SpeechName(Pos p) {
    switch (p) {
        case Pos::Noun:
            return "noun";
        case Pos::Verb:
            return "verb";
        case Pos::Adjective:
            return "adjective";
        default:
            return "adverb";
    }
}

WordNet WordNet::Load(const std::string& folder) {
    WordNet net;
    std::filesystem::path root(folder);
    for (int p = 0; p < kPosCount; ++p) {
        PosData& d = net.pos[p];
        std::string index = ReadWholeFile(root / (std::string("index.") + kFileSuffix[p]));
        ForEachLine(index, [&](std::string_view line) {
            auto f = Fields(line);
            if (f.size() < 4) return;
            uint32_t synsets = ToNumber(f[2]);
            uint32_t pointers = ToNumber(f[3]);
            size_t first = 4 + pointers + 2;
            if (f.size() < first + synsets) return;
            std::vector<uint32_t> offsets;
            offsets.reserve(synsets);
            for (size_t i = 0; i < synsets; ++i) offsets.push_back(ToNumber(f[first + i]));
            d.index.emplace(std::string(f[0]), std::move(offsets));
        });
        d.data = ReadWholeFile(root / (std::string("data.") + kFileSuffix[p]));
        std::string exc = ReadWholeFile(root / (std::string(kFileSuffix[p]) + ".exc"));
        ForEachLine(exc, [&](std::string_view line) {
            auto f = Fields(line);
            if (f.size() < 2) return;
            auto& bases = d.exceptions[std::string(f[0])];
            for (size_t i = 1; i < f.size(); ++i) {
                bases.emplace_back(f[i]);
                d.irregular[std::string(f[i])].emplace_back(f[0]);
            }
        });
    }
    std::string counts = ReadWholeFile(root / "cntlist.rev");
    ForEachLine(counts, [&](std::string_view line) {
        auto f = Fields(line);
        if (f.size() < 3) return;
        size_t percent = f[0].find('%');
        if (percent == std::string_view::npos || percent + 1 >= f[0].size()) return;
        char ssType = f[0][percent + 1];
        int p = ssType == '1' ? 0 : ssType == '2' ? 1 : (ssType == '3' || ssType == '5') ? 2 : 3;
        std::string key =
            std::string(f[0].substr(0, percent)) + '|' + static_cast<char>('0' + p) + '|' + std::string(f[1]);
        net.tagCounts[key] += static_cast<int>(ToNumber(f[2]));
    });
    for (const char* lemma : kOffensiveDomainLemmas) {
        auto it = net.pos[0].index.find(lemma);
        if (it != net.pos[0].index.end())
            net.offensiveDomains.insert(net.offensiveDomains.end(), it->second.begin(), it->second.end());
    }
    std::sort(net.offensiveDomains.begin(), net.offensiveDomains.end());
    for (const char* lemma : kNarrowDomainLemmas) {
        auto it = net.pos[0].index.find(lemma);
        if (it != net.pos[0].index.end())
            net.narrowDomains.insert(net.narrowDomains.end(), it->second.begin(), it->second.end());
    }
    std::sort(net.narrowDomains.begin(), net.narrowDomains.end());
    return net;
}

std::vector<std::string> WordNet::IrregularForms(Pos p, std::string_view lemma) const {
    const auto& irregular = pos[static_cast<int>(p)].irregular;
    auto it = irregular.find(std::string(lemma));
    return it == irregular.end() ? std::vector<std::string>{} : it->second;
}

bool WordNet::HasLemma(Pos p, const std::string& lemma) const {
    return pos[static_cast<int>(p)].index.count(lemma) != 0;
}

WordNet::Synset WordNet::ReadSynset(Pos p, uint32_t offset) const {
    Synset s;
    const std::string& data = pos[static_cast<int>(p)].data;
    if (offset >= data.size()) return s;
    size_t end = data.find('\n', offset);
    std::string_view line(data.data() + offset, (end == std::string::npos ? data.size() : end) - offset);
    size_t bar = line.find(" | ");
    if (bar != std::string_view::npos) s.gloss = line.substr(bar + 3);
    auto f = Fields(line.substr(0, bar));
    if (f.size() < 4) return s;
    uint32_t wordCount = ToNumber(f[3], 16);
    size_t i = 4;
    for (uint32_t w = 0; w < wordCount && i + 1 < f.size(); ++w, i += 2) {
        std::string_view word = f[i];
        size_t marker = word.find('(');  // adjective position markers such as "(a)" or "(ip)"
        if (marker != std::string_view::npos) word = word.substr(0, marker);
        s.words.push_back(word);
    }
    if (i >= f.size()) return s;
    uint32_t pointerCount = ToNumber(f[i++]);
    for (uint32_t k = 0; k < pointerCount && i + 3 < f.size(); ++k, i += 4)
        if (f[i] == ";u")
            s.usageDomains.push_back(
                {ToNumber(f[i + 1]), static_cast<int>(ToNumber(f[i + 3].substr(0, 2), 16))});
    return s;
}

int WordNet::TagCount(Pos p, const std::string& lemma, int senseNumber) const {
    auto it = tagCounts.find(lemma + '|' + static_cast<char>('0' + static_cast<int>(p)) + '|' +
                             std::to_string(senseNumber));
    return it == tagCounts.end() ? 0 : it->second;
}

std::vector<WordNet::BaseForm> WordNet::BaseForms(std::string_view word) const {
    std::vector<BaseForm> out;
    std::string w(word);
    auto add = [&](Pos p, std::string lemma, std::string inflection) {
        for (const auto& b : out)
            if (b.pos == p && b.lemma == lemma) return;
        out.push_back({p, std::move(lemma), std::move(inflection)});
    };
    for (int i = 0; i < kPosCount; ++i) {
        Pos p = static_cast<Pos>(i);
        if (HasLemma(p, w)) add(p, w, "");
        // Two irregular present forms whose lemmas are too short for the regular rules.
        if (p == Pos::Verb && (w == "does" || w == "goes")) add(p, w.substr(0, 2), "present tense");
        auto exc = pos[i].exceptions.find(w);
        if (exc != pos[i].exceptions.end())
            for (const auto& base : exc->second)
                if (base != w && HasLemma(p, base)) add(p, base, ExceptionInflection(p, w));
        for (const Ending& e : Endings(p)) {
            std::string_view ending = e.ending;
            if (!EndsWith(w, ending) || w.size() <= ending.size()) continue;
            // A noun ending in -er or -est is that noun, never the comparative of a shorter word
            // (owner, archer, forest).
            if (p == Pos::Adjective && HasLemma(Pos::Noun, w)) continue;
            for (std::string& base :
                 StemCandidates(std::string_view{w}.substr(0, w.size() - ending.size()), ending))
                // A two-letter lemma by a regular ending is a letter or a symbol ("hes", "ups"), not a word.
                if (base.size() >= 3 && base != w && HasLemma(p, base) &&
                    Inflection::IsRegularForm(w, base, e.inflection))
                    add(p, std::move(base), e.inflection);
        }
    }
    return out;
}

std::optional<Definition> WordNet::Define(std::string_view word) const {
    // For each lemma the word can stand for, its best sense: one that speaks of no harm, a plain one
    // before a rare or narrow usage, a gloss of more than one word before a one-word gloss, then the
    // most often tagged, then one that does not explain the word by itself, then
    // WordNet's own order. Among the lemmas, such a sense still comes first; then the part of speech
    // the word is most often used in (the tag counts of all its senses); a tie goes to the word as
    // a lemma, then to the part of speech with more senses.
    struct Choice {
        std::tuple<bool, bool, bool, int, bool, size_t> senseRank;
        int weight = 0;
        size_t senses = 0;
        size_t order = 0;
        const BaseForm* form = nullptr;
        Synset synset;
        auto Rank() const {
            return std::make_tuple(std::get<0>(senseRank), std::get<1>(senseRank), std::get<2>(senseRank),
                                   -weight, !form->inflection.empty(), -static_cast<long>(senses), order);
        }
    };
    std::optional<Choice> best;
    auto forms = BaseForms(word);
    for (size_t order = 0; order < forms.size(); ++order) {
        const BaseForm& form = forms[order];
        const auto& offsets = pos[static_cast<int>(form.pos)].index.at(form.lemma);
        std::optional<Choice> pick;
        int weight = 0;
        for (size_t k = 0; k < offsets.size(); ++k) {
            int count = TagCount(form.pos, form.lemma, static_cast<int>(k + 1));
            weight += count;
            Synset s = ReadSynset(form.pos, offsets[k]);
            // A capitalised synset is a name ("May" the month for the word may) and does not
            // explain the common word.
            bool common = std::any_of(s.words.begin(), s.words.end(),
                                      [&](std::string_view w) { return w == form.lemma; });
            std::string_view text = GlossText(s.gloss);
            if (!common || text.empty()) continue;
            bool oneWord = text.find(' ') == std::string_view::npos;
            // A sense that speaks of killing or sex, or explains the word by itself ("a charred
            // substance" for char), is a poor clue: passed over while another exists.
            bool harm = ClueText::SpeaksOfHarm(s.gloss);
            // Only the defining clause counts: a list of kinds after it ("...: domestic cats") is no
            // circle.
            std::string_view defining = text.substr(0, std::min(text.find(':'), text.find(';')));
            bool circular = ClueText::Names(defining, form.lemma) || ClueText::Names(defining, word);
            std::tuple<bool, bool, bool, int, bool, size_t> rank{
                harm, IsNarrowSynset(s, form.lemma), oneWord, -count, circular, k};
            if (!pick || rank < pick->senseRank) pick = Choice{rank, 0, 0, order, &form, std::move(s)};
        }
        if (!pick) continue;
        pick->weight = weight;
        pick->senses = offsets.size();
        if (!best || pick->Rank() < best->Rank()) best = std::move(pick);
    }
    if (!best) return std::nullopt;
    Definition d;
    d.speech = SpeechName(best->form->pos);
    std::string text(GlossText(best->synset.gloss));
    if (!best->form->inflection.empty()) {
        std::string lemma = best->form->lemma;
        std::replace(lemma.begin(), lemma.end(), '_', ' ');
        text = best->form->inflection + " of " + lemma + ": " + text;
    }
    d.explain = std::move(text);
    d.example = std::string(FirstExample(best->synset.gloss));
    return d;
}

bool WordNet::IsNarrowSynset(const Synset& s, const std::string& lemma) const {
    for (auto [domain, word] : s.usageDomains) {
        if (!std::binary_search(narrowDomains.begin(), narrowDomains.end(), domain)) continue;
        if (word == 0) return true;
        if (static_cast<size_t>(word) <= s.words.size() &&
            Lower(s.words[static_cast<size_t>(word) - 1]) == lemma)
            return true;
    }
    std::string gloss = Lower(GlossText(s.gloss));
    for (std::string_view mark : kNarrowGlossMarks)
        if (gloss.find(mark) != std::string::npos) return true;
    return false;
}

bool WordNet::IsOffensiveSynset(const Synset& s, const std::string& lemma) const {
    for (auto [domain, word] : s.usageDomains) {
        if (!std::binary_search(offensiveDomains.begin(), offensiveDomains.end(), domain)) continue;
        // A lexical mark names one word of the synset ("blackamoor" among "Black, Black_person, ...").
        if (word == 0) return true;
        if (static_cast<size_t>(word) <= s.words.size() &&
            Lower(s.words[static_cast<size_t>(word) - 1]) == lemma)
            return true;
    }
    std::string gloss = Lower(GlossText(s.gloss));
    for (std::string_view mark : kOffensiveGlossMarks)
        if (gloss.find(mark) != std::string::npos) return true;
    return false;
}

// One offensive sense of any possible lemma is enough, even when Define would pick another sense,
// and inflected forms are caught through their lemmas. A word without any lemma gives false.
bool WordNet::IsOffensive(std::string_view word) const {
    for (const BaseForm& form : BaseForms(word))
        for (uint32_t offset : pos[static_cast<int>(form.pos)].index.at(form.lemma))
            if (IsOffensiveSynset(ReadSynset(form.pos, offset), form.lemma)) return true;
    return false;
}

}  // namespace LevelGen

namespace LevelGen {

bool WordNet::IsSlur(std::string_view word) const {
    // A word whose senses are all marked offensive, or its most used one (half of them when none is
    // tagged): a slur, whatever
    // rarer innocent sense a synset lends it ("queen" stays a word, the slurs do not).
    int senses = 0, marked = 0, topCount = 0;
    bool topMarked = false;
    for (const BaseForm& form : BaseForms(word)) {
        const auto& offsets = pos[static_cast<int>(form.pos)].index.at(form.lemma);
        for (size_t k = 0; k < offsets.size(); ++k) {
            bool offensive = IsOffensiveSynset(ReadSynset(form.pos, offsets[k]), form.lemma);
            int count = TagCount(form.pos, form.lemma, static_cast<int>(k + 1));
            ++senses;
            marked += offensive;
            if (count > topCount) {
                topCount = count;
                topMarked = offensive;
            }
        }
    }
    return senses > 0 && (marked == senses || topMarked || (topCount == 0 && marked * 2 >= senses));
}

}  // namespace LevelGen
