#pragma once
// A made puzzle as a short code a player can read aloud or paste: letters and digits only, in groups
// of five joined by '-' ("7KQ2M-XH9AB-..."), with a version and a checksum. The alphabet leaves out
// 0, O, 1, I and L, which read alike; reading ignores case, spaces and dashes. The code holds the name,
// the wheel's letters, the words (as their rank among the words the letters spell in the game's word
// list) and the grid. Reading checks it whole and gives the puzzle or why the code is refused, never a
// part of a puzzle. The format is described in maker/README.md.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Expected.h"
#include "maker/CodeNumber.h"
#include "maker/MadePuzzle.h"

namespace ZedovIrod {

class PuzzleMaker;

namespace ShareCode {

inline constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kVersion = 1;  // every code whose name a to z, A to Z, digits, spaces and marks spell
// The same fields, the name's characters of a larger set: the Latin letters beyond ASCII too. Only a
// name that needs them makes a code of this version, so that a game that knows only the first opens
// every other code.
inline constexpr int kLatinNameVersion = 2;
inline constexpr size_t kGroup = 5;             // characters between dashes
inline constexpr size_t kMostCharacters = 200;  // of a code as typed, spaces and dashes included
// The words a code may hold: the maker's 3 to 12, and up to 16 for a catalogue level shared so.
inline constexpr size_t kFewestWords = 3, kMostWords = 16;

// The puzzle's code; fails only for a puzzle no code can hold (a word outside the word list, letters
// or a grid beyond the format's sizes).
Engine::Expected<std::string> Encode(const MadePuzzle& puzzle, const PuzzleMaker& maker);
// The code of any payload (the fields after the version and the check): the version and a check that
// matches. Encode ends so; tests and the fuzzer build codes of hostile fields with it.
std::string Seal(const CodeNumber& payload, const PuzzleMaker& maker, int version = kVersion);
// The puzzle a code holds, checked whole: version, checksum, every size and count, every word in the
// word list, allowed as an answer and spelled by the letters, the grid sound as a level's must be.
Engine::Expected<MadePuzzle> Decode(std::string_view code, const PuzzleMaker& maker);

}  // namespace ShareCode

// The names the maker's callers use.
inline Engine::Expected<std::string> EncodeShareCode(const MadePuzzle& puzzle, const PuzzleMaker& maker) {
    return ShareCode::Encode(puzzle, maker);
}
inline Engine::Expected<MadePuzzle> DecodeShareCode(std::string_view code, const PuzzleMaker& maker) {
    return ShareCode::Decode(code, maker);
}

}  // namespace ZedovIrod
