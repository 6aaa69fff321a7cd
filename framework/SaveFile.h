#pragma once
// File operations of the save manager: an atomic whole-file write, a whole-file read, and moving an
// unreadable file aside.
#include <optional>
#include <string>

namespace Tolvik {

class SaveFile {
public:
    // Writes the text to a temporary file in the same folder, flushes it to the disk and renames it over
    // path, so that path holds either the old or the new contents, never a part. False on failure, with
    // the reason in error; the old file is then untouched.
    static bool WriteAtomically(const std::string& path, const std::string& text, std::string& error);
    // The whole file; nothing when it cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path);
    static bool Exists(const std::string& path);
    // Renames the file to "<name>.corrupt-<yyyyMMdd-HHmmss>[-n]<extension>" beside it (UTC); the new
    // path, or empty when the rename failed.
    static std::string MoveAside(const std::string& path);
};

}  // namespace Tolvik
