/*
 * Writes, reads and sets aside whole files through POSIX calls and the standard library. The write
 * goes through a temporary file and a rename, and its steps must keep their order: write, flush,
 * close, rename, then flush the folder.
 */
#include "framework/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tolvik {

namespace fs = std::filesystem;

namespace {

// write may accept only part of the text, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& text) {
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

// Makes the rename itself durable. This is best effort: a failure here is not reported, as the
// file is already in place.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool SaveFile::WriteAtomically(const std::string& path, const std::string& text, std::string& error) {
    const fs::path target(path);
    // In the same folder, since rename cannot cross file systems.
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temp + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text);
    // Flushed before the rename, or a power cut could leave the new name on incomplete contents.
    if (ok) ok = ::fsync(fd) == 0;
    // Kept because close may overwrite errno.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        error = "cannot write " + temp + ": " + std::strerror(savedErrno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::optional<std::string> SaveFile::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file passes and gives an empty string, not nullopt.
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

bool SaveFile::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string SaveFile::MoveAside(const std::string& path) {
    const fs::path original(path);
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = (original.parent_path() / original.stem()).string() + ".corrupt-" + stamp;
    const std::string extension = original.extension().string();
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = base + (n ? "-" + std::to_string(n) : std::string()) + extension;
        std::error_code ec;
        // rename would replace an existing file, so taken names are skipped:
        // save.corrupt-<stamp>.json, then save.corrupt-<stamp>-1.json.
        if (fs::exists(candidate, ec)) continue;
        fs::rename(original, candidate, ec);
        return ec ? std::string() : candidate;
    }
    return {};
}

}  // namespace Tolvik
