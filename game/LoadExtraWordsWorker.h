#pragma once
// Loads the word list of valid extra words on its own thread: one word a line, carriage returns
// dropped, trimmed, lower-cased, each word once, kept as a compact sorted list. Asked to stop (the
// game quits), it stops within a few thousand lines.
#include <string>

#include "game/Worker.h"
#include "rules/WordList.h"

namespace ZedovIrod {

class LoadExtraWordsWorker : public Worker {
public:
    using WordSet = WordList;

    // Set before the thread starts; the thread lets it go once it is read.
    std::string wordFileContents;
    // The result; the main thread takes it over once Stopped() is true.
    WordSet allWords;

    // The word as the list stores it: carriage returns removed, trimmed, lower case.
    static std::string NormalizeLine(std::string_view line) { return WordList::NormalizeLine(line); }

protected:
    void Begin() override;
    void DoWork() override;
};

}  // namespace ZedovIrod
