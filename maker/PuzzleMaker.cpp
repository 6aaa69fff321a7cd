/*
 * Checks what a player types and turns accepted words into a puzzle with a wheel and, where one
 * can be laid out, a grid. Make runs the name and words through CheckName and CheckWord, sorts the
 * words, and derives a seed from them that drives both the shuffle of the wheel and the layout.
 * Failures come back as messages for the player, and the first one ends the work. The constructor
 * filters the word list once into candidates, which Spellable then searches for a given wheel.
 */
#include "maker/PuzzleMaker.h"

#include <algorithm>
#include <array>
#include <random>

#include "crossword/CrosswordLayout.h"
#include "crossword/LetterSet.h"
#include "engine/Utf8.h"
#include "levels/WordDefinitions.h"
#include "rules/WordList.h"

namespace ZedovIrod {

namespace {

std::string Quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The level's order of words: shorter first, then alphabetical.
bool GameOrder(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The same words, whatever order they were typed in, give the same seed.
uint64_t SeedOf(const std::vector<std::string>& sorted) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const std::string& word : sorted) {
        // Mixes each letter in turn, so the order of letters and words counts. Callers must pass
        // the words sorted for the typed order not to matter.
        for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        // Closes each word with a value no letter has, so that "ab", "c" and "a", "bc" do not feed
        // in the same sequence.
        h = (h ^ 0xffu) * 0x100000001b3ull;
    }
    return h;
}

}  // namespace

PuzzleMaker::PuzzleMaker(const WordList& wordList, const WordDefinitions& wordDefinitions)
    : words(wordList), definitions(wordDefinitions) {
    // Candidates keep the order of the word list, and so do the results of Spellable.
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.size() < kShortestWord || word.size() > kLongestWord ||
            !std::all_of(word.begin(), word.end(), IsLetter))
            continue;
        uint32_t letters = 0;
        // One bit for each different letter, however often it occurs: "bee" sets bits 1 and 4,
        // which is 18.
        for (char c : word) letters |= 1u << (c - 'a');
        candidates.push_back({static_cast<uint32_t>(i), letters});
    }
}

Engine::Expected<void> PuzzleMaker::MayBeAnswer(std::string_view word) const {
    const std::optional<WordDefinitions::Entry> entry = definitions.Find(word);
    // Asked before the word list, because a blocked word may be absent from it and would otherwise
    // be reported as merely unknown.
    if (entry && entry->kind == WordDefinitions::Kind::Blocked)
        return Engine::Failure(Quoted(word) + " is not allowed: it is a slur or an obscenity");
    if (!words.Contains(word)) return Engine::Failure(Quoted(word) + " is not in the game's word list");
    // A listed word without a definition is allowed.
    if (!entry) return {};
    if (entry->kind == WordDefinitions::Kind::Offensive)
        return Engine::Failure(Quoted(word) + " is not allowed: it has an offensive sense");
    if (entry->kind == WordDefinitions::Kind::NeverAnswer)
        return Engine::Failure(Quoted(word) + " is never an answer" +
                               (entry->explain.empty() ? std::string() : ": " + std::string(entry->explain)));
    return {};
}

// Returns the word trimmed and in lower case, the form in which the words so far are compared and
// the definitions looked up. The checks run from the shape of the word to its meaning, so the
// player hears of the simplest problem first.
Engine::Expected<std::string> PuzzleMaker::CheckWord(std::string_view typed,
                                                     const std::vector<std::string>& sofar) const {
    std::string word(Trimmed(typed));
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (word.empty()) return Engine::Failure("type a word of 3 to 8 letters");
    if (!std::all_of(word.begin(), word.end(), IsLetter))
        return Engine::Failure(Quoted(word) + " has more than the letters a to z");
    if (word.size() < kShortestWord)
        return Engine::Failure(Quoted(word) + " is too short: words have 3 to 8 letters");
    if (word.size() > kLongestWord)
        return Engine::Failure(Quoted(word) + " is too long: words have 3 to 8 letters");
    if (std::find(sofar.begin(), sofar.end(), word) != sofar.end())
        return Engine::Failure(Quoted(word) + " is in the list already");
    // Comes after the search for a duplicate, so that retyping a word into a full list is reported
    // as a repeat.
    if (sofar.size() >= kMostWords)
        return Engine::Failure("a puzzle has at most " + std::to_string(kMostWords) + " words");
    if (Engine::Expected<void> answer = MayBeAnswer(word); !answer) return Engine::Failure(answer.Error());
    return word;
}

bool PuzzleMaker::IsNameCharacter(char32_t c) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    // The test against 0x80 must precede the cast: U+012B cut to one byte would be 0x2B, a plus
    // sign.
    return plain || IsLatinLetter(c) ||
           (c < 0x80 && NameMarks().find(static_cast<char>(c)) != std::string_view::npos);
}

// An empty name, or one of blanks only, passes and gives an empty string. The limit counts code
// points and not bytes, so a two-byte letter counts once.
Engine::Expected<std::string> PuzzleMaker::CheckName(std::string_view typed) {
    const std::string_view name = Trimmed(typed);
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++characters) {
        size_t bytes = 1;
        const char32_t c = Engine::Utf8::Decode(name, i, &bytes);  // a broken byte is U+FFFD: refused
        // Decode reports how many bytes it read, which keeps i on the start of a character.
        i += bytes;
        if (!IsNameCharacter(c))
            return Engine::Failure("a name has letters, digits, spaces and " + std::string(NameMarks()) +
                                   " only");
    }
    if (characters > kMostNameCharacters)
        return Engine::Failure("a name has at most " + std::to_string(kMostNameCharacters) + " characters");
    return std::string(name);
}

std::string PuzzleMaker::SmallestWheel(const std::vector<std::string>& wheelWords) {
    return Crosswords::LetterSet::Union(wheelWords);
}

// Letters may repeat in the wheel and each can be used once per word; characters other than a to z
// are ignored. The bit masks rule out words with a letter the wheel lacks, and only the remaining
// ones have their letters counted.
std::vector<std::string_view> PuzzleMaker::Spellable(std::string_view letters) const {
    std::array<int, 26> have{};
    uint32_t held = 0;
    for (char c : letters)
        if (IsLetter(c)) {
            ++have[static_cast<size_t>(c - 'a')];
            held |= 1u << (c - 'a');
        }
    std::vector<std::string_view> out;
    for (const Candidate& candidate : candidates) {
        // Nonzero when the word has a letter outside the wheel.
        if ((candidate.letters & ~held) != 0) continue;
        const std::string_view word = words[candidate.index];
        std::array<int, 26> need{};
        bool fits = true;
        for (char c : word) {
            const size_t at = static_cast<size_t>(c - 'a');
            // With the wheel "bet", "bee" passes the mask but its second e makes 2 against 1 held.
            if (++need[at] > have[at]) {
                fits = false;
                break;
            }
        }
        if (fits) out.push_back(word);
    }
    return out;
}

Engine::Expected<MadePuzzle> PuzzleMaker::Make(std::string_view name,
                                               const std::vector<std::string>& typed) const {
    Engine::Expected<std::string> kept = CheckName(name);
    if (!kept) return Engine::Failure(kept.Error());
    if (typed.size() < kFewestWords)
        return Engine::Failure("a puzzle needs at least " + std::to_string(kFewestWords) + " words");
    if (typed.size() > kMostWords)
        return Engine::Failure("a puzzle has at most " + std::to_string(kMostWords) + " words, not " +
                               std::to_string(typed.size()));
    MadePuzzle puzzle;
    puzzle.name = std::move(*kept);
    for (const std::string& each : typed) {
        // Each word is checked against those accepted before it, so "Cat" followed by " cat " is
        // refused as a repeat.
        Engine::Expected<std::string> word = CheckWord(each, puzzle.words);
        if (!word) return Engine::Failure(word.Error());
        puzzle.words.push_back(std::move(*word));
    }
    // Must come before the seed, which depends on the order, and before the search for a word to
    // drop, which names the first of equals in this order.
    std::sort(puzzle.words.begin(), puzzle.words.end(), GameOrder);

    std::string wheel = SmallestWheel(puzzle.words);
    if (wheel.size() > kMostLetters) {
        // Name the word whose leaving shrinks the wheel most (the first such in the list).
        size_t drop = 0, fewest = wheel.size();
        // Measures the wheel again with one word left out at a time.
        for (size_t i = 0; i < puzzle.words.size(); ++i) {
            std::vector<std::string> rest = puzzle.words;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            const size_t size = SmallestWheel(rest).size();
            // Strictly less, so the earliest word wins a tie. If no single word makes a
            // difference, drop stays at 0 and the first word is named.
            if (size < fewest) {
                fewest = size;
                drop = i;
            }
        }
        std::string why = "these words need " + std::to_string(wheel.size()) +
                          " letters and a wheel has at most " + std::to_string(kMostLetters) + ": drop " +
                          Quoted(puzzle.words[drop]);
        // Tells the player whether dropping that one word is enough or others must go too.
        why += fewest <= kMostLetters
                   ? " (the rest need " + std::to_string(fewest) + ")"
                   : " and more (without it they still need " + std::to_string(fewest) + ")";
        return Engine::Failure(why);
    }
    const uint64_t seed = SeedOf(puzzle.words);
    std::mt19937_64 rng(seed);
    puzzle.letters = Crosswords::LetterSet::Shuffled(wheel, rng);
    // Keeps the wheel from reading as one of the answers: "cat" is turned to "atc". The bound ends
    // the loop when each rotation is itself a word of the puzzle, as with "tea", "eat" and "ate".
    for (int turn = 0; turn < 8 && std::find(puzzle.words.begin(), puzzle.words.end(), puzzle.letters) !=
                                       puzzle.words.end();
         ++turn)
        std::rotate(puzzle.letters.begin(), puzzle.letters.begin() + 1, puzzle.letters.end());

    // Longer words first give the layout the most to cross; the grid is kept only when every word is
    // on it, connected.
    std::vector<std::string> byLength = puzzle.words;
    // Stable, so words of equal length stay alphabetical and the layout gets the same input each
    // time: "cat", "dog", "bird" becomes "bird", "cat", "dog".
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    Crosswords::Crossword grid = Crosswords::CrosswordLayout().LayoutGrowing(byLength, kLargestGrid, seed);
    // If a word is left out or the grid has faults, puzzle.grid stays empty, which is what makes
    // IsList true. That is a valid result and not a failure.
    if (grid.words.size() == puzzle.words.size() && grid.Faults().empty()) {
        // Puts the placements in the order of puzzle.words. The words are distinct and sorted by
        // the same rule, so equal indexes mean the same word, as ToLevelData expects.
        std::sort(grid.words.begin(), grid.words.end(),
                  [](const Crosswords::Placement& a, const Crosswords::Placement& b) {
                      return GameOrder(a.word, b.word);
                  });
        puzzle.grid = std::move(grid);
    }
    return puzzle;
}

}  // namespace ZedovIrod
