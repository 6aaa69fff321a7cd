#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    int file;
    do file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (file < 0 && errno == EINTR);
    if (file < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    int r;
    do r = ::flock(file, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        alreadyHeld = errno == EWOULDBLOCK;
        error = alreadyHeld ? "the data folder " + folder + " is in use by another running game"
                            : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(file);
        return;
    }
    // The holder's process id, for whoever wonders which game holds the folder.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(file, 0) == 0 && ::write(file, pid.data(), pid.size()) < 0) {
        // The lock is what matters; the note is a courtesy.
    }
    fd = file;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);  // closing the last descriptor drops the lock
}

}  // namespace Engine
