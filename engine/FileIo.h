#pragma once
// The one place that reads and writes the game's own files (preferences, the save, the legacy save):
// whole-file reads that tell a missing file from an unreadable one, atomic writes that leave either
// the old or the new contents on disk whatever happens, and moving a file the game could not use
// out of the way without ever replacing another file. Whatever stands at a name in the data folder is
// opened as itself: a symbolic link is not followed, and only a regular file of bounded size is read,
// so that no FIFO, device or link to elsewhere can hang the game or lead it outside the folder.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Expected.h"

namespace Engine {

class FileIo {
public:
    // Reads the whole file, if it is a regular one: its text, nothing when there is no file, or why it
    // cannot be read (without waiting on a FIFO or a device). A file larger than maxBytes is not read at
    // all (a failure that says so). A symbolic link at path is refused unless Links::Follow (a file the
    // player named, rather than one of the game's own).
    enum class Links { Refuse, Follow };
    [[nodiscard]] static Expected<std::optional<std::string>> ReadAll(const std::string& path,
                                                                      size_t maxBytes = kNoLimit,
                                                                      Links links = Links::Refuse);
    // Whether ReadAll's reason is that the file is larger than it may be.
    static bool TooLarge(const std::string& why) { return why.ends_with(kTooLargeEnding); }
    // Why a missing file could not be read, in ReadAll's words, for callers to whom it is a failure.
    static std::string MissingReason(const std::string& path);

    // Writes text to a new temporary file of a unique name in the same folder, flushes it to the
    // disk, renames it over path and flushes the folder. Path then holds the old or the new contents,
    // never a part, and two writers never touch each other's temporary file. On failure path is
    // untouched and no temporary is left behind.
    [[nodiscard]] static Expected<void> WriteAtomically(const std::string& path, const std::string& text);

    // Writes a file the player named (a screenshot) where it is, creating or truncating it: a failure, with
    // why, when any write or the close failed (a full disk), so that a cut file is never success.
    [[nodiscard]] static Expected<void> WriteInPlace(const std::string& path, std::string_view bytes);

    // Renames the file to "<stem>.<reason>-<yyyyMMdd-HHmmss>[-n]<extension>" beside it (UTC), never
    // over an existing file; AfterWholeName keeps the whole name in front instead:
    // "<name>.<reason>-<yyyyMMdd-HHmmss>[-n]". Answers the new path.
    enum class AsideName { BeforeExtension, AfterWholeName };
    [[nodiscard]] static Expected<std::string> MoveAside(const std::string& path, const std::string& reason,
                                                         AsideName naming = AsideName::BeforeExtension);

    // Writes text to a new file beside path named as MoveAside names it, never over another file: a
    // copy kept for the player. Answers the new path.
    [[nodiscard]] static Expected<std::string> KeepCopy(const std::string& path, const std::string& reason,
                                                        const std::string& text);

    static bool Exists(const std::string& path);  // a regular file is there (itself, not a link to one)

    // Removes the temporary files that writes cut short by a kill left in the folder (only names of
    // WriteAtomically's own making, "<name>.tmp-XXXXXX"); to be called by the folder's one holder.
    // Answers how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder);

    static constexpr size_t kNoLimit = static_cast<size_t>(-1);
    static constexpr const char* kTooLargeEnding = " it may";
};

}  // namespace Engine
