/*
 * Reads whole files and writes, replaces, renames and tidies them through POSIX calls, handing
 * failures back as Expected with a reason. The atomic write fills a temporary beside the target,
 * syncs it, renames it over the target and then syncs the folder, so the path leads to either the
 * old content or the new. Temporaries left by a write cut short are recognised later by their name
 * alone. Files kept aside get a name made of a reason, a UTC stamp and, if needed, a counter, and
 * never replace an existing file.
 */
#include "engine/FileIo.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// The mode counts only when the flags include O_CREAT. On failure errno is left as open set it,
// and callers tell the cases apart by it.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// One write may take fewer bytes than offered, so the loop goes on from where it stopped: of 100
// bytes with 60 taken, p moves on by 60 and 40 are left. On false, errno still holds the reason;
// an empty text succeeds without a write.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncRetrying(int fd) {
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

// The rename is only durable once the folder's entry is on the disk too.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which here means the current directory.
    int fd = OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    SyncRetrying(fd);
    ::close(fd);
}

// The stamp counts whole seconds, so two calls within one second give the same text; callers add a
// counter to tell such names apart.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

}  // namespace

// A missing file is a success holding no string, while an empty file is a success holding an empty
// one. Whatever else prevents a full read is a Failure.
Expected<std::optional<std::string>> FileIo::ReadAll(const std::string& path, size_t maxBytes, Links links) {
    // Non-blocking, so that opening a FIFO returns at once (and is then refused as no regular file).
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
    int fd = OpenRetrying(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT) return std::optional<std::string>();
        return Failure(errno == ELOOP && links == Links::Refuse
                           ? path + " is a symbolic link, which the game does not follow"
                           : "cannot open " + path + ": " + Reason(errno));
    }
    struct stat info {};
    // The check asks the open descriptor, not the path, so it speaks of the very file read below
    // even if the path is renamed meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failure(path + " is not a regular file");
    }
    // Tested before the reserve, so an oversized file is refused without allocating memory for it.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return Failure(path + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + kTooLargeEnding);
    }
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The reason is built before close, which may overwrite errno.
            Failure failure("cannot read " + path + ": " + Reason(errno));
            ::close(fd);
            return failure;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // With a limit of 100000 and a file grown to 150000, full reads bring 65536 and then
        // 131072 bytes, and the second is refused: the text passes the limit by at most one
        // buffer.
        if (text.size() > maxBytes) {  // it grew while being read
            ::close(fd);
            return Failure(path + " holds more than the " + std::to_string(maxBytes) + " bytes" +
                           kTooLargeEnding);
        }
    }
    ::close(fd);
    return std::optional<std::string>(std::move(text));
}

// The temporary lies in the target's own folder because rename cannot cross file systems.
Expected<void> FileIo::WriteAtomically(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmp-XXXXXX";
    int fd;
    do fd = ::mkostemp(temp.data(), O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return Failure("cannot create a temporary file beside " + path + ": " + Reason(errno));
    // mkstemp makes the file private (0600); the game's files are readable like any other file of
    // the user's.
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, text) && SyncRetrying(fd);
    int savedErrno = errno;
    // A failed close may be the first news of a failed write, so it counts too, but it does not
    // hide an earlier error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Failure("cannot write " + temp + ": " + Reason(savedErrno));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Failure failure("cannot rename " + temp + " to " + path + ": " + Reason(errno));
        ::unlink(temp.c_str());
        return failure;
    }
    SyncFolder(fs::path(path).parent_path());
    return {};
}

// An existing file is emptied on opening, so a failure midway leaves it short. Nothing is synced
// here.
Expected<void> FileIo::WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("cannot open " + path + ": " + Reason(errno));
    bool ok = WriteAll(fd, bytes);
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) return Failure("cannot write " + path + ": " + Reason(savedErrno));
    return {};
}

Expected<std::string> FileIo::MoveAside(const std::string& path, const std::string& reason,
                                        AsideName naming) {
    const fs::path original(path);
    const bool wholeName = naming == AsideName::AfterWholeName;
    // For "saves/slot.json" and the reason "corrupt" this gives "saves/slot.corrupt-" and the
    // stamp, with ".json" put back after the counter; AfterWholeName gives
    // "saves/slot.json.corrupt-" and the stamp.
    const std::string base = (wholeName ? original : original.parent_path() / original.stem()).string() +
                             "." + reason + "-" + UtcStamp();
    const std::string extension = wholeName ? std::string() : original.extension().string();
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = base + (n ? "-" + std::to_string(n) : std::string()) + extension;
        // RENAME_NOREPLACE: never replace a file kept aside earlier, even one made a moment ago.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(original.parent_path());
            return candidate;
        }
        // Only a taken name is worth another try; other errors end the search.
        if (errno == EEXIST) continue;
        return Failure("cannot rename " + path + " to " + candidate + ": " + Reason(errno));
    }
    return Failure("too many files kept aside beside " + path);
}

std::string FileIo::MissingReason(const std::string& path) {
    // Words a missing file like ReadAll's other open failures, since ReadAll itself reports it as
    // no failure.
    return "cannot open " + path + ": " + Reason(ENOENT);
}

// Writes the text it is given; the path only supplies the name and its file is not touched.
Expected<std::string> FileIo::KeepCopy(const std::string& path, const std::string& reason,
                                       const std::string& text) {
    const fs::path original(path);
    const std::string base =
        (original.parent_path() / original.stem()).string() + "." + reason + "-" + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        std::string candidate =
            base + (n ? "-" + std::to_string(n) : std::string()) + original.extension().string();
        // O_EXCL: a name taken (or a link planted there) is passed over, never written through.
        const int fd = OpenRetrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return Failure("cannot create " + candidate + ": " + Reason(errno));
        }
        bool ok = WriteAll(fd, text) && SyncRetrying(fd);
        if (::close(fd) != 0) ok = false;
        if (!ok) {
            const int savedErrno = errno;
            ::unlink(candidate.c_str());
            return Failure("cannot write " + candidate + ": " + Reason(savedErrno));
        }
        return candidate;
    }
    return Failure("too many copies kept beside " + path);
}

bool FileIo::Exists(const std::string& path) {
    std::error_code ec;
    // The link itself is examined, so a symbolic link to a regular file answers false, as does a
    // path that cannot be examined.
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

// Matches are unlinked whatever their age, so call it while no WriteAtomically is under way in the
// folder. A folder that cannot be opened gives 0.
int FileIo::RemoveStaleTemporaries(const std::string& folder) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr size_t kUniqueLength = 6;  // mkostemp's XXXXXX
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t mark = name.rfind(kMark);
        // "save.json.tmp-a1B2c3" has its mark at 9, and 9 + 5 + 6 is its full length of 20, so it
        // matches. A name that starts with the mark is left alone.
        if (mark == std::string::npos || mark == 0 || name.size() != mark + kMark.size() + kUniqueLength)
            continue;
        std::error_code statError;
        if (!fs::is_regular_file(it->symlink_status(statError))) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace Engine
