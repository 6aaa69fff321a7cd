#pragma once
// Holds a data folder for one running game: an exclusive flock on a small lock file in the folder.
// The kernel drops the lock when the holder exits or dies, so a crash never leaves a stale lock.
// A second game on the same folder finds it held and must not touch the folder's files.
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = ".wordgame.lock";

    // Tries once, without waiting. Held() tells whether it got the folder; when not, Error() says why
    // (AlreadyHeld() when another game holds it).
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd >= 0; }
    bool AlreadyHeld() const { return alreadyHeld; }
    const std::string& Error() const { return error; }

private:
    int fd = -1;
    bool alreadyHeld = false;
    std::string error;
};

}  // namespace Engine
