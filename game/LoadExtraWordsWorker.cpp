#include "game/LoadExtraWordsWorker.h"

namespace ZedovIrod {

void LoadExtraWordsWorker::Begin() {
    allWords = WordSet();
}

void LoadExtraWordsWorker::DoWork() {
    allWords = WordList::FromText(wordFileContents, [this] { return Stopping(); });
    // The text is not needed any more: its megabyte goes now rather than with the worker.
    std::string().swap(wordFileContents);
    Stop();
}

}  // namespace ZedovIrod
