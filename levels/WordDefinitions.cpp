/*
 * Checks a tab-separated, word-sorted text once and then answers lookups straight from that text.
 * FromText walks its lines, counts them and refuses the first bad one, keeping the string whole
 * instead of building an index. Find has LineOf bisect the bytes for the start of a line and Read
 * take that line apart, following a reference to a base word's line where there is one. The
 * lookups lean on the order and line breaks that FromText has checked. Masked holds no state, so
 * other code can hide words in a text with it too.
 */
#include "levels/WordDefinitions.h"

#include <algorithm>
#include <array>

#include "engine/Resources.h"

namespace ZedovIrod {

namespace {

constexpr size_t kFields = 5;

// The fields of one line (without its line break).
std::array<std::string_view, kFields> Fields(std::string_view line, size_t& found) {
    // The views point into the caller's text, so they last only as long as it does. Fields that
    // the line lacks stay empty.
    std::array<std::string_view, kFields> out{};
    found = 0;
    while (found < kFields) {
        const size_t tab = line.find('\t');
        out[found++] = line.substr(0, tab);
        if (tab == std::string_view::npos) return out;
        line.remove_prefix(tab + 1);
    }
    // Reached when the fifth field also ends in a tab. The count of 6 then fails the check in
    // FromText just as a short line does: "cat", tab, "+" alone gives 2.
    found = kFields + 1;  // more fields than a line has
    return out;
}

std::optional<WordDefinitions::Kind> KindOf(std::string_view mark) {
    if (mark == "+") return WordDefinitions::Kind::Answer;
    if (mark == "o") return WordDefinitions::Kind::Offensive;
    if (mark == "n") return WordDefinitions::Kind::NeverAnswer;
    if (mark == "x") return WordDefinitions::Kind::Blocked;
    return std::nullopt;
}

// A "-" gives a present but empty view, which is a known mark without a part of speech; nullopt is
// left for marks the format does not have.
std::optional<std::string_view> SpeechOf(std::string_view mark) {
    if (mark == "n") return "noun";
    if (mark == "v") return "verb";
    if (mark == "a") return "adjective";
    if (mark == "r") return "adverb";
    if (mark == "-") return "";
    return std::nullopt;
}

// The empty word is refused here, so a line that starts with a tab fails.
bool PlainWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only the run is lowered, so word must be lower case already. "Cats" names "cat" because "s" is
// left over; "category" does not, since "egory" is none of the endings. An empty word names
// nothing, which lets Read pass an empty base.
bool Names(std::string_view run, std::string_view word) {
    if (word.empty() || run.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char c = run[i] >= 'A' && run[i] <= 'Z' ? static_cast<char>(run[i] - 'A' + 'a') : run[i];
        if (c != word[i]) return false;
    }
    const std::string_view rest = run.substr(word.size());
    return rest.empty() || rest == "s" || rest == "es" || rest == "d" || rest == "ed" || rest == "ing" ||
           rest == "er" || rest == "ers";
}

}  // namespace

std::string WordDefinitions::Masked(std::string_view text, const std::vector<std::string_view>& words) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsLetter(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsLetter(text[end])) ++end;
        const std::string_view run = text.substr(i, end - i);
        const bool named =
            std::any_of(words.begin(), words.end(), [&](std::string_view w) { return Names(run, w); });
        out += named ? std::string(run.size(), '?') : std::string(run);
        i = end;
    }
    return out;
}

// The inverse of KindOf; a new kind needs its mark in both. The last return only serves a value
// outside the enum.
char WordDefinitions::KindMark(Kind kind) {
    switch (kind) {
        case Kind::Answer:
            return '+';
        case Kind::Offensive:
            return 'o';
        case Kind::NeverAnswer:
            return 'n';
        case Kind::Blocked:
            return 'x';
    }
    return '+';
}

// The inverse of SpeechOf, with the empty speech and unknown ones both written as "-".
char WordDefinitions::SpeechMark(std::string_view speech) {
    if (speech == "noun") return 'n';
    if (speech == "verb") return 'v';
    if (speech == "adjective") return 'a';
    if (speech == "adverb") return 'r';
    return '-';
}

Engine::Expected<WordDefinitions> WordDefinitions::Load() {
    std::optional<std::string> text = Engine::Resources::LoadText(kResourcePath);
    if (!text)
        return Engine::Failure(std::string("the definitions file \"") + kResourcePath + "\" cannot be read");
    return FromText(std::move(*text));
}

Engine::Expected<WordDefinitions> WordDefinitions::FromText(std::string text) {
    WordDefinitions out;
    out.text = std::move(text);
    // Taken after the move, so that it and the fields cut from it view the string that out owns.
    // That string must not change while the loop runs.
    const std::string_view all(out.text);
    const size_t headerEnd = all.find('\n');
    if (all.substr(0, headerEnd) != kHeader)
        return Engine::Failure("the definitions file does not start with \"" + std::string(kHeader) + "\"");
    if (headerEnd == std::string_view::npos) return out;
    out.body = headerEnd + 1;

    // Empty sorts below a plain word, so the first line passes the order check.
    std::string_view previous;
    size_t at = out.body, lineNumber = 1;
    while (at < all.size()) {
        ++lineNumber;
        const size_t end = all.find('\n', at);
        // LineOf steps to the next line by adding one to the position of a line break. Without a
        // break at the very end that position would be npos and the sum would wrap to 0.
        if (end == std::string_view::npos)
            return Engine::Failure("the definitions file's last line has no line break");
        size_t found = 0;
        const auto fields = Fields(all.substr(at, end - at), found);
        const std::string where = "definitions line " + std::to_string(lineNumber);
        if (found != kFields) return Engine::Failure(where + " does not have five fields");
        if (!PlainWord(fields[0])) return Engine::Failure(where + " does not start with a word of a-z");
        // Equality is refused along with disorder, so a word has one line and bisecting cannot
        // meet a second answer.
        if (fields[0] <= previous) return Engine::Failure(where + " is out of order");
        if (!KindOf(fields[1])) return Engine::Failure(where + " has an unknown kind");
        if (!SpeechOf(fields[2])) return Engine::Failure(where + " has an unknown part of speech");
        previous = fields[0];
        ++out.count;
        at = end + 1;
    }
    return out;
}

// lineStart must be the first byte of a word's line, as LineOf returns it. The entry gets its own
// strings, so it does not depend on this object afterwards.
WordDefinitions::Entry WordDefinitions::Read(size_t lineStart) const {
    const std::string_view all(text);
    size_t found = 0;
    const auto fields = Fields(all.substr(lineStart, all.find('\n', lineStart) - lineStart), found);
    Entry entry;
    entry.word = fields[0];
    // The fallbacks here and for speech are not needed for text that FromText has accepted, since
    // it refuses unknown marks.
    entry.kind = KindOf(fields[1]).value_or(Kind::Answer);
    entry.speech = SpeechOf(fields[2]).value_or("");

    // An inflected form's explanation reads "plural of cat: feline mammal": the form, the base word
    // and the meaning. "plural of cat: ^" takes the meaning from the base word's line (one step only:
    // the writer never points at a line that points on).
    const std::string_view raw = fields[3];
    std::string_view inflection, base, meaning = raw;
    // In "plural of cat: feline mammal" the colon is at 13 and the last " of " before it at 6, so
    // the parts are "plural", "cat" and "feline mammal". A colon at 0 is passed over because colon
    // - 1 would wrap. An explanation without this shape leaves inflection and base empty and is
    // its own meaning.
    if (const size_t colon = raw.find(": "); colon != std::string_view::npos && colon > 0) {
        if (const size_t of = raw.rfind(" of ", colon - 1); of != std::string_view::npos) {
            inflection = raw.substr(0, of);
            base = raw.substr(of + 4, colon - of - 4);
            meaning = raw.substr(colon + 2);
        }
    }
    if (!inflection.empty() && meaning == kSameAsBase) {
        // LineOf and not Find, so reading the base cannot set off a further lookup. A base without
        // a line leaves the meaning empty, and the explanation then ends after "plural of cat: ".
        const std::optional<size_t> line = LineOf(base);
        meaning = {};
        if (line) {
            size_t baseFound = 0;
            meaning = Fields(all.substr(*line, all.find('\n', *line) - *line), baseFound)[3];
        }
        entry.explain = std::string(raw.substr(0, raw.size() - kSameAsBase.size())) + std::string(meaning);
    } else {
        entry.explain = raw;
    }

    // The form and meaning are joined by a middle dot, written as its two UTF-8 bytes. Both the
    // word and its base are masked, so that a clue for "cats" does not show "cat". With no
    // inflection the whole explanation is masked instead.
    if (fields[4] == kSameAsBase)
        entry.clue = Masked(
            inflection.empty() ? meaning : std::string(inflection) + " \xc2\xb7 " + std::string(meaning),
            {entry.word, base});
    else
        entry.clue = fields[4].empty() ? entry.explain : std::string(fields[4]);
    return entry;
}

std::optional<WordDefinitions::Entry> WordDefinitions::Find(std::string_view word) const {
    const std::optional<size_t> line = LineOf(word);
    if (!line) return std::nullopt;
    return Read(*line);
}

std::optional<size_t> WordDefinitions::LineOf(std::string_view word) const {
    const std::string_view all(text);
    // Bisect the bytes of the body; every probe backs up to the start of its line. lo is always a line
    // start, so a probe never backs up past it.
    size_t lo = body, hi = all.size();
    // The range runs from lo up to but not including hi, and both stay at a line start or the end
    // of the text. With 10-byte lines at 21, 31 and 41 and hi at 51, the first mid is 36 and the
    // probe starts at 31; for a later word lo becomes 41.
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        // When mid is lo it is a line start already. Searching from mid - 1 keeps mid itself as
        // the start when it is the first byte of a later line.
        const size_t before = mid == lo ? std::string_view::npos : all.rfind('\n', mid - 1);
        const size_t start = before == std::string_view::npos || before < lo ? lo : before + 1;
        const size_t tab = all.find('\t', start);
        const std::string_view probe = all.substr(start, tab - start);
        if (probe == word) return start;
        if (probe < word) {
            lo = all.find('\n', start) + 1;
        } else {
            // Drops the probed line and those after it. start is at most mid, which is below hi,
            // so the range shrinks.
            hi = start;
        }
    }
    return std::nullopt;
}

}  // namespace ZedovIrod
