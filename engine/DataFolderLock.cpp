#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

namespace {

int OpenRetrying(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool IsRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The lock file when it is a regular file, opened for writing when it may be; -1 otherwise.
int OpenLockFile(const std::string& path, bool& writable) {
    constexpr int kAsItself = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = OpenRetrying(path, O_RDWR | O_CREAT | kAsItself, 0644);
    writable = fd >= 0;
    if (fd < 0) fd = OpenRetrying(path, O_RDONLY | kAsItself);
    if (fd >= 0 && !IsRegular(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    bool writable = false;
    int file = OpenLockFile(path, writable);
    const std::string locked = file >= 0 ? path : folder;
    if (file < 0) file = OpenRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) {
        error = "cannot open the data folder " + folder + ": " + std::strerror(errno);
        return;
    }
    int r;
    do r = ::flock(file, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        alreadyHeld = errno == EWOULDBLOCK;
        error = alreadyHeld ? "the data folder " + folder + " is in use by another running game"
                            : "cannot lock " + locked + ": " + std::strerror(errno);
        ::close(file);
        return;
    }
    readOnly = ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0;
    if (readOnly) error = "the data folder " + folder + " cannot be written: " + std::strerror(errno);
    // The holder's process id, for whoever wonders which game holds the folder.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (writable && ::ftruncate(file, 0) == 0 && ::write(file, pid.data(), pid.size()) < 0) {
        // The lock is what matters; the note is a courtesy.
    }
    fd = file;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);  // closing the last descriptor drops the lock
}

}  // namespace Engine
