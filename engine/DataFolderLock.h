#pragma once
// Holds a data folder for one running game: an exclusive flock on a small lock file in the folder.
// The kernel drops the lock when the holder exits or dies, so a crash never leaves a stale lock.
// A second game on the same folder finds it held and must not touch the folder's files.
//
// The lock file is opened as itself (a symbolic link at its name is never followed, a FIFO never
// waited on) and is only written when it is a regular file the game may write. One it may only read
// (left by a game run as another user) is locked all the same, since flock needs no write access;
// where there is no usable lock file at all (a link, a special file, a read-only folder without one,
// no inode to spare) the folder itself is locked, as every game that finds the same does. A folder the
// game cannot write is still held, and ReadOnly() says so: it is then played without saving.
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
    bool ReadOnly() const { return readOnly; }  // held, but nothing in the folder can be written
    const std::string& Error() const { return error; }

private:
    int fd = -1;
    bool alreadyHeld = false;
    bool readOnly = false;
    std::string error;
};

}  // namespace Engine
