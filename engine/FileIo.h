#pragma once
// The one place that reads and writes the game's own files (preferences, the save, the legacy save):
// whole-file reads that tell a missing file from an unreadable one, atomic writes that leave either
// the old or the new contents on disk whatever happens, and moving a file the game could not use
// out of the way without ever replacing another file.
#include <cstddef>
#include <string>

namespace Engine {

class FileIo {
public:
    struct ReadResult {
        enum class Status { Ok, Missing, Unreadable, TooLarge };
        Status status = Status::Missing;
        std::string text;   // the whole file when Ok
        std::string error;  // why it could not be read, for a log line
        bool Ok() const { return status == Status::Ok; }
    };
    // Reads the whole file. A file larger than maxBytes is not read at all (TooLarge).
    static ReadResult ReadAll(const std::string& path, size_t maxBytes = kNoLimit);

    // Writes text to a new temporary file of a unique name in the same folder, flushes it to the
    // disk, renames it over path and flushes the folder. Path then holds the old or the new contents,
    // never a part, and two writers never touch each other's temporary file. False on failure, with
    // the reason in error; path is then untouched and no temporary is left behind.
    static bool WriteAtomically(const std::string& path, const std::string& text, std::string& error);

    // Renames the file to "<stem>.<reason>-<yyyyMMdd-HHmmss>[-n]<extension>" beside it (UTC), never
    // over an existing file; AfterWholeName keeps the whole name in front instead:
    // "<name>.<reason>-<yyyyMMdd-HHmmss>[-n]". Answers the new path, or empty (with the reason in
    // error) when it failed.
    enum class AsideName { BeforeExtension, AfterWholeName };
    static std::string MoveAside(const std::string& path, const std::string& reason, std::string& error,
                                 AsideName naming = AsideName::BeforeExtension);

    static bool Exists(const std::string& path);  // a regular file is there

    static constexpr size_t kNoLimit = static_cast<size_t>(-1);
};

}  // namespace Engine
