#include "maker/ShareCode.h"

#include <algorithm>
#include <optional>

#include "crossword/CrosswordLayout.h"
#include "engine/Utf8.h"
#include "maker/CodeNumber.h"
#include "maker/PuzzleMaker.h"

namespace ZedovIrod::ShareCode {

namespace {

constexpr CodeField kVersions = 16;
constexpr CodeField kChecksums = CodeField{1} << 20;
constexpr size_t kFewestLetters = 3;
constexpr int kLargestSide = Crosswords::CrosswordLayout::kLargestSize;
// A name's characters, by value.
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 '!?-.,&";
static_assert(kNameCharacters.size() == 26 + 26 + 10 + 1 + PuzzleMaker::NameMarks().size());
// In a code of kLatinNameVersion, a name's character is one of those or, after them, a Latin letter
// beyond ASCII in the order of its code point.
constexpr CodeField kLatinLetters = PuzzleMaker::kLastLatinLetter - PuzzleMaker::kFirstLatinLetter + 1 - 2;
constexpr CodeField kLatinNameCharacters = kNameCharacters.size() + kLatinLetters;

// A name's character as a code holds it (past the radix when the version cannot hold it).
CodeField NameValue(char32_t c, bool latin) {
    if (c < 0x80) {
        const size_t at = kNameCharacters.find(static_cast<char>(c));
        return c != 0 && at != std::string_view::npos ? at : kLatinNameCharacters;
    }
    if (!latin || !PuzzleMaker::IsLatinLetter(c)) return kLatinNameCharacters;
    CodeField value = kNameCharacters.size() + (c - PuzzleMaker::kFirstLatinLetter);
    if (c > 0xD7) --value;  // the signs × and ÷ are no letters
    if (c > 0xF7) --value;
    return value;
}
std::string NameCharacter(CodeField value) {
    if (value < kNameCharacters.size()) return std::string(1, kNameCharacters[static_cast<size_t>(value)]);
    char32_t c = PuzzleMaker::kFirstLatinLetter + static_cast<char32_t>(value - kNameCharacters.size());
    if (c >= 0xD7) ++c;
    if (c >= 0xF7) ++c;
    return Engine::Utf8::Encode(c);
}
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        size_t bytes = 1;
        out.push_back(Engine::Utf8::Decode(text, i, &bytes));
        i += bytes;
    }
    return out;
}

// C(n, k), or more than kLargestRadix when it is larger (saturated: no field is that large).
CodeField Binomial(size_t n, size_t k) {
    if (k > n) return 0;
    CodeField result = 1;
    for (size_t t = 1; t <= k; ++t) {
        const CodeField factor = n - k + t;
        if (result > CodeNumber::kLargestRadix / factor) return CodeNumber::kLargestRadix + 1;
        result = result * factor / t;  // exact: a product of t consecutive numbers is divisible by t!
    }
    return result;
}

// Where a word of the given length may lie on a rows x cols grid: across spots first, row by row,
// then down spots, column by column.
CodeField Spots(int rows, int cols, size_t length) {
    const int l = static_cast<int>(length);
    const CodeField across =
        cols >= l ? static_cast<CodeField>(rows) * static_cast<CodeField>(cols - l + 1) : 0;
    const CodeField down =
        rows >= l ? static_cast<CodeField>(cols) * static_cast<CodeField>(rows - l + 1) : 0;
    return across + down;
}
CodeField SpotOf(const Crosswords::Placement& p, int rows, int cols) {
    const int l = static_cast<int>(p.word.size());
    if (!p.vertical)
        return static_cast<CodeField>(p.row) * static_cast<CodeField>(cols - l + 1) +
               static_cast<CodeField>(p.col);
    const CodeField across =
        cols >= l ? static_cast<CodeField>(rows) * static_cast<CodeField>(cols - l + 1) : 0;
    return across + static_cast<CodeField>(p.col) * static_cast<CodeField>(rows - l + 1) +
           static_cast<CodeField>(p.row);
}
Crosswords::Placement PlacementAt(CodeField spot, const std::string& word, int rows, int cols) {
    const int l = static_cast<int>(word.size());
    const CodeField across =
        cols >= l ? static_cast<CodeField>(rows) * static_cast<CodeField>(cols - l + 1) : 0;
    Crosswords::Placement p{word, 0, 0, spot >= across};
    if (!p.vertical) {
        p.row = static_cast<int>(spot / static_cast<CodeField>(cols - l + 1));
        p.col = static_cast<int>(spot % static_cast<CodeField>(cols - l + 1));
    } else {
        spot -= across;
        p.col = static_cast<int>(spot / static_cast<CodeField>(rows - l + 1));
        p.row = static_cast<int>(spot % static_cast<CodeField>(rows - l + 1));
    }
    return p;
}

// The check of a code: of its version, its fields and the words its letters spell in the word list, so
// that a code read by a game of another word list (whose ranks would name other words) is refused.
uint32_t Checksum(int version, const std::vector<uint8_t>& bytes,
                  const std::vector<std::string_view>& spellable) {
    uint64_t h = 0xcbf29ce484222325ull ^ static_cast<uint64_t>(version);
    for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    for (std::string_view word : spellable) {
        for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        h = (h ^ 0xffu) * 0x100000001b3ull;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h % static_cast<uint64_t>(kChecksums));
}

// A laid-out grid is as large as its words: every edge row and column holds a letter.
bool Trimmed(const Crosswords::Crossword& grid) {
    const std::vector<std::string> rows = grid.Grid();
    bool left = false, right = false;
    for (const std::string& row : rows) {
        left = left || row.front() != '.';
        right = right || row.back() != '.';
    }
    return left && right && rows.front().find_first_not_of('.') != std::string::npos &&
           rows.back().find_first_not_of('.') != std::string::npos;
}

bool GameOrder(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The fields of a code in reading order, each a value below its radix.
struct Fields {
    std::vector<std::pair<CodeField, CodeField>> values;
    void Add(CodeField value, CodeField radix) { values.emplace_back(value, radix); }
};

// Reads fields first to last, refusing a value its check does not allow.
class Reader {
public:
    explicit Reader(CodeNumber number) : rest(std::move(number)) {}
    CodeField Take(CodeField radix) { return rest.Pop(radix); }
    bool Done() const { return rest.IsZero(); }
    const CodeNumber& Rest() const { return rest; }

private:
    CodeNumber rest;
};

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % kGroup == 0) out += '-';
        out += digits[i];
    }
    return out;
}

}  // namespace

Engine::Expected<std::string> Encode(const MadePuzzle& puzzle, const PuzzleMaker& maker) {
    Fields fields;
    fields.Add(puzzle.IsList() ? 1 : 0, 2);
    const size_t letterCount = puzzle.letters.size();
    if (letterCount < kFewestLetters || letterCount > PuzzleMaker::kMostLetters)
        return Engine::Failure("a code holds 3 to 8 letters, not " + std::to_string(letterCount));
    fields.Add(letterCount - kFewestLetters, PuzzleMaker::kMostLetters - kFewestLetters + 1);
    for (char c : puzzle.letters) {
        if (c < 'a' || c > 'z') return Engine::Failure("the letters are not all of a to z");
        fields.Add(static_cast<CodeField>(c - 'a'), 26);
    }

    // The words as a set: its rank among the sets of as many of the words the letters spell.
    const size_t count = puzzle.words.size();
    if (count < kFewestWords || count > kMostWords)
        return Engine::Failure("a code holds " + std::to_string(kFewestWords) + " to " +
                               std::to_string(kMostWords) + " words, not " + std::to_string(count));
    fields.Add(count - kFewestWords, kMostWords - kFewestWords + 1);
    const std::vector<std::string_view> spellable = maker.Spellable(puzzle.letters);
    std::vector<size_t> indices;
    for (const std::string& word : puzzle.words) {
        const auto at = std::lower_bound(spellable.begin(), spellable.end(), word);
        if (at == spellable.end() || *at != word)
            return Engine::Failure("\"" + word + "\" is not a word of the list that the letters spell");
        indices.push_back(static_cast<size_t>(at - spellable.begin()));
    }
    std::sort(indices.begin(), indices.end());
    if (std::adjacent_find(indices.begin(), indices.end()) != indices.end())
        return Engine::Failure("a word is in the puzzle twice");
    const CodeField sets = Binomial(spellable.size(), count);
    if (sets > CodeNumber::kLargestRadix)
        return Engine::Failure("the letters spell too many words for a code");
    CodeField rank = 0;
    for (size_t i = 0; i < indices.size(); ++i) rank += Binomial(indices[i], i + 1);
    fields.Add(rank, sets);

    if (!puzzle.IsList()) {
        const int rows = puzzle.grid.rows, cols = puzzle.grid.cols;
        if (rows < 1 || rows > kLargestSide || cols < 1 || cols > kLargestSide)
            return Engine::Failure("a code holds grids of at most " + std::to_string(kLargestSide) + " x " +
                                   std::to_string(kLargestSide));
        fields.Add(static_cast<CodeField>(rows - 1), kLargestSide);
        fields.Add(static_cast<CodeField>(cols - 1), kLargestSide);
        // Each word's spot, in the words' sorted order (the order the reader rebuilds).
        std::vector<Crosswords::Placement> placed = puzzle.grid.words;
        std::sort(placed.begin(), placed.end(),
                  [](const Crosswords::Placement& a, const Crosswords::Placement& b) {
                      return GameOrder(a.word, b.word);
                  });
        for (const Crosswords::Placement& p : placed)
            fields.Add(SpotOf(p, rows, cols), Spots(rows, cols, p.word.size()));
    }

    if (!PuzzleMaker::CheckName(puzzle.name) || *PuzzleMaker::CheckName(puzzle.name) != puzzle.name)
        return Engine::Failure("the name cannot be written in a code");
    const std::vector<char32_t> name = CodePoints(puzzle.name);
    const bool latin = std::any_of(name.begin(), name.end(),
                                   [](char32_t c) { return NameValue(c, false) >= kNameCharacters.size(); });
    const CodeField nameRadix = latin ? kLatinNameCharacters : kNameCharacters.size();
    fields.Add(name.size(), PuzzleMaker::kMostNameCharacters + 1);
    for (char32_t c : name) {
        const CodeField value = NameValue(c, latin);
        if (value >= nameRadix) return Engine::Failure("the name cannot be written in a code");
        fields.Add(value, nameRadix);
    }

    CodeNumber number;
    for (auto field = fields.values.rbegin(); field != fields.values.rend(); ++field)
        number.Push(field->first, field->second);
    return Seal(number, maker, latin ? kLatinNameVersion : kVersion);
}

std::string Seal(const CodeNumber& payload, const PuzzleMaker& maker, int version) {
    // The letters lead the payload (after the kind): the words they spell go into the check.
    CodeNumber front = payload;
    front.Pop(2);
    const size_t letterCount =
        static_cast<size_t>(front.Pop(PuzzleMaker::kMostLetters - kFewestLetters + 1)) + kFewestLetters;
    std::string letters;
    for (size_t i = 0; i < letterCount; ++i)
        letters += static_cast<char>('a' + static_cast<int>(front.Pop(26)));
    CodeNumber number = payload;
    number.Push(Checksum(version, payload.Bytes(), maker.Spellable(letters)), kChecksums);
    number.Push(static_cast<CodeField>(version), kVersions);
    return Grouped(number.Digits(kAlphabet));
}

Engine::Expected<MadePuzzle> Decode(std::string_view code, const PuzzleMaker& maker) {
    if (code.size() > kMostCharacters)
        return Engine::Failure("a code has at most " + std::to_string(kMostCharacters) + " characters");
    std::string digits;
    for (char c : code) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '0' || c == 'O' || c == '1' || c == 'I' || c == 'L')
            return Engine::Failure("codes have no 0, O, 1, I or L: check the code's \"" + std::string(1, c) +
                                   "\"");
        digits += c;
    }
    if (digits.empty()) return Engine::Failure("type or paste a code");
    Engine::Expected<CodeNumber> number = CodeNumber::FromDigits(digits, kAlphabet);
    if (!number) return Engine::Failure(number.Error());
    Reader read(std::move(*number));

    // A version this game does not know is as likely a typo as a newer game's code: the check that
    // would tell them apart is laid out by the version.
    const CodeField version = read.Take(kVersions);
    if (version != kVersion && version != kLatinNameVersion)
        return Engine::Failure("the code is mistyped, or made by a newer version of the game");
    const CodeField checksum = read.Take(kChecksums);
    const std::vector<uint8_t> payload = read.Rest().Bytes();

    MadePuzzle puzzle;
    const bool list = read.Take(2) == 1;
    const size_t letterCount =
        static_cast<size_t>(read.Take(PuzzleMaker::kMostLetters - kFewestLetters + 1)) + kFewestLetters;
    for (size_t i = 0; i < letterCount; ++i)
        puzzle.letters += static_cast<char>('a' + static_cast<int>(read.Take(26)));
    const std::vector<std::string_view> spellable = maker.Spellable(puzzle.letters);
    if (Checksum(static_cast<int>(version), payload, spellable) != checksum)
        return Engine::Failure(
            "the code is mistyped, or made by a version of the game with another word list "
            "(its check does not match)");

    const size_t count = static_cast<size_t>(read.Take(kMostWords - kFewestWords + 1)) + kFewestWords;
    const CodeField sets = Binomial(spellable.size(), count);
    if (sets == 0) return Engine::Failure("the letters spell fewer words than the code holds");
    if (sets > CodeNumber::kLargestRadix)
        return Engine::Failure("the letters spell too many words for a code");
    CodeField rank = read.Take(sets);
    // Undo the rank: the largest index first, each the largest c below the one after it with
    // C(c, i + 1) <= what is left (C(c, i + 1) grows with c, so a bisection finds it).
    std::vector<size_t> indices(count);
    size_t below = spellable.size();
    for (size_t i = count; i-- > 0;) {
        size_t c = i, high = below - 1;
        while (c < high) {
            const size_t mid = c + (high - c + 1) / 2;
            if (Binomial(mid, i + 1) <= rank) {
                c = mid;
            } else {
                high = mid - 1;
            }
        }
        indices[i] = c;
        rank -= Binomial(c, i + 1);
        below = c;
    }
    for (size_t index : indices) {
        const std::string word(spellable[index]);
        if (Engine::Expected<void> answer = maker.MayBeAnswer(word); !answer)
            return Engine::Failure("the code's puzzle cannot be played: " + answer.Error());
        puzzle.words.push_back(word);
    }
    std::sort(puzzle.words.begin(), puzzle.words.end(), GameOrder);

    if (!list) {
        const int rows = static_cast<int>(read.Take(kLargestSide)) + 1;
        const int cols = static_cast<int>(read.Take(kLargestSide)) + 1;
        puzzle.grid.rows = rows;
        puzzle.grid.cols = cols;
        for (const std::string& word : puzzle.words) {
            const CodeField spots = Spots(rows, cols, word.size());
            if (spots == 0) return Engine::Failure("the code's grid is too small for \"" + word + "\"");
            puzzle.grid.words.push_back(PlacementAt(read.Take(spots), word, rows, cols));
        }
        const std::vector<std::string> faults = puzzle.grid.Faults();
        if (!faults.empty()) return Engine::Failure("the code's grid is not sound: " + faults[0]);
        if (!Trimmed(puzzle.grid))
            return Engine::Failure("the code's grid has an empty row or column at its edge");
    }

    const size_t nameLength = static_cast<size_t>(read.Take(PuzzleMaker::kMostNameCharacters + 1));
    const CodeField nameRadix = version == kLatinNameVersion ? kLatinNameCharacters : kNameCharacters.size();
    for (size_t i = 0; i < nameLength; ++i) puzzle.name += NameCharacter(read.Take(nameRadix));
    if (!PuzzleMaker::CheckName(puzzle.name) || *PuzzleMaker::CheckName(puzzle.name) != puzzle.name)
        return Engine::Failure("the code's name is not one a puzzle may have");
    if (!read.Done()) return Engine::Failure("the code is longer than the puzzle it holds");
    return puzzle;
}

}  // namespace ZedovIrod::ShareCode
