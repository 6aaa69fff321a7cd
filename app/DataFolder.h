#pragma once
// What the one holder of a data folder does on taking it: a folder it cannot write is marked to be
// played without saving; one it can is cleared of the temporary files that saves cut short by a kill
// left behind (no other game can be writing them while the lock is held), and an import of progress
// checked in the last run is applied.
namespace Engine {
class DataFolderLock;
}

namespace ZedovIrod {

void TakeDataFolder(const Engine::DataFolderLock& lock);

}  // namespace ZedovIrod
