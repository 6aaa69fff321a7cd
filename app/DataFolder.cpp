#include "app/DataFolder.h"

#include <string>

#include "engine/Application.h"
#include "engine/DataFolderLock.h"
#include "engine/FileIo.h"
#include "engine/Log.h"

namespace ZedovIrod {

void TakeDataFolder(const Engine::DataFolderLock& lock) {
    if (lock.ReadOnly()) {
        Engine::Log::Warning("[wordgame] " + lock.Error() + "; playing without saving");
        Engine::Application::SetPersistentDataReadOnly(true);
        return;
    }
    const std::string& folder = Engine::Application::PersistentDataPath();
    if (const int removed = Engine::FileIo::RemoveStaleTemporaries(folder))
        Engine::Log::Info("[wordgame] removed " + std::to_string(removed) +
                          " temporary files of interrupted saves");
}

}  // namespace ZedovIrod
