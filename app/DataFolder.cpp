/*
 * Prepares a data folder for play once its lock has been taken, choosing between playing without
 * saving and cleaning up for normal play.
 */
#include "app/DataFolder.h"

#include <string>

#include "engine/Application.h"
#include "engine/DataFolderLock.h"
#include "engine/FileIo.h"
#include "engine/Log.h"
#include "rules/ProgressBackup.h"

namespace ZedovIrod {

void TakeDataFolder(const Engine::DataFolderLock& lock) {
    if (lock.ReadOnly()) {
        Engine::Log::Warning("[wordgame] " + lock.Error() + "; playing without saving");
        Engine::Application::SetPersistentDataReadOnly(true);
        // Leaving here keeps the temporary files and any staged import where they are, since both
        // steps below need to change the folder.
        return;
    }
    const std::string& folder = Engine::Application::PersistentDataPath();
    if (const int removed = Engine::FileIo::RemoveStaleTemporaries(folder))
        Engine::Log::Info("[wordgame] removed " + std::to_string(removed) +
                          " temporary files of interrupted saves");
    // An import checked in the last run becomes the progress before anything reads the save.
    if (const auto imported = ProgressBackup::ApplyStaged(folder)) {
        // A refused import is only logged, and the game starts all the same.
        if (imported->ok)
            Engine::Log::Info("[wordgame] " + imported->message);
        else
            Engine::Log::Warning("[wordgame] " + imported->message);
    }
}

}  // namespace ZedovIrod
