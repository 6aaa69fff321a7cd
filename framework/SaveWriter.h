#pragma once
// Writes the save file's text on a thread of its own, so that the frame never waits for the disk.
// Only the newest text matters: one handed over while an older one waits replaces it, so a burst
// of changes costs one write. Writes begin at least kMinSpacing of real time apart, so that a run
// faster than a player (autoplay finishes a level in a millisecond) does not put a file on the disk
// for each change; a player's pace never meets the spacing. Wait() writes what waits at once and
// returns once everything handed over is on the disk; so does the destructor.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Tolvik {

class SaveWriter {
public:
    static constexpr std::chrono::milliseconds kMinSpacing{100};

    explicit SaveWriter(std::string path);
    ~SaveWriter();  // writes what is pending, then stops
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(std::string text);
    void Wait();
    // The reasons of writes that failed since the last call, one per line; empty when none did.
    std::string TakeErrors();
    const std::string& Path() const { return path; }
    long WritesDone() const;
    // The last write that ended failed (a full disk, a folder made read-only meanwhile).
    bool LastWriteFailed() const;

private:
    void Run();

    const std::string path;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    bool writing = false;
    bool stopping = false;
    bool hurry = false;  // someone waits: no spacing
    std::chrono::steady_clock::time_point lastWrite;
    long writesDone = 0;
    bool lastFailed = false;
    std::string errors;
    std::jthread thread;  // last: starts once every field above exists, and is joined before they go
};

}  // namespace Tolvik
