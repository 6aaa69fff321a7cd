#pragma once
// Loads the word list of valid extra words on its own thread: one word per line, carriage returns
// dropped, trimmed, lower-cased, each word once.
#include <string>
#include <unordered_set>

#include "game/Worker.h"

namespace ZedovIrod {

class LoadExtraWordsWorker : public Worker {
public:
    using WordSet = std::unordered_set<std::string>;

    // Set before the thread starts; never changed afterwards.
    std::string wordFileContents;
    // The result; the main thread takes it over once Stopped() is true.
    WordSet allWords;

    // The word as the list stores it: carriage returns removed, trimmed, lower case.
    static std::string NormalizeLine(std::string_view line);

protected:
    void Begin() override;
    void DoWork() override;
};

}  // namespace ZedovIrod
