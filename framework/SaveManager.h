#pragma once
// Owns the save file "save.json" in the persistent data folder: one JSON object with a member per
// registered saveable, in registration order, keyed by its SaveId. The file is read once, on the first
// request for saved data (or before the first write), and written whole.
//
// When it is written: at once by Save(), when the application is paused, when the manager is
// destroyed, and soon after RequestSave(). Requests are coalesced: at most one write per frame and
// none closer than kMinSaveInterval to the last, the text built on the main thread and put on the
// disk by a writer thread. Each write goes to a unique temporary file that is flushed and renamed
// over the old one, so a crash at any moment leaves the old or the new file, whole.
//
// A save the game could not use is never written over: a file that cannot be read or parsed is
// first moved aside under a timestamped name ("save.corrupt-20260101-120000.json"); when even that
// fails, the manager refuses to write for the rest of the run and says so. Blocks of the file whose
// saveable did not register (or withdrew after failing to start) are written back as they were read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "framework/ISaveable.h"
#include "framework/SaveWriter.h"
#include "framework/SingletonComponent.h"

namespace Tolvik {

class SaveManager : public SingletonComponent<SaveManager> {
public:
    static constexpr const char* kFileName = "save.json";
    static constexpr double kMinSaveInterval = 0.1;     // seconds of unscaled time between two writes
    static constexpr size_t kMaxFileBytes = 64u << 20;  // a save larger than this is not read

    // Appends the object to the registration list (no check for duplicates).
    void Register(ISaveable* saveable);
    // A saveable going away hands over its last state, which later writes keep in its place. Safe to
    // call when there is no save manager.
    static void Unregister(ISaveable* saveable);
    // A saveable that failed to start: it is never asked for its state, and its block in the file is
    // written back as it was read. Safe to call when there is no save manager.
    static void Withdraw(const ISaveable* saveable);

    // The saved block filed under the id: a missing node (IsNull()) when there is none.
    Engine::JsonNode LoadSave(const ISaveable* saveable);
    Engine::JsonNode LoadSave(const std::string& saveId);

    // Builds the whole file from every registered object and writes it now; nothing when none
    // registered.
    void Save();
    // Something worth keeping changed: the file is written within a frame or two. Safe to call when
    // there is no save manager.
    static void RequestSave();
    bool SavePending() const { return saveRequested; }
    // Waits until every write handed to the writer thread is on the disk (and logs any that failed).
    void FlushWrites();
    long WritesDone() const { return writer.writer ? writer.writer->WritesDone() : 0; }
    // False once a file that could not be read could not be moved aside either: nothing is written.
    bool CanWrite() const { return !writeRefused; }
    // Where this run moved a save file it could not read (empty when it moved none), so that the player
    // can be told their game starts afresh and where the old one is.
    const std::string& DamagedSaveKeptAs() const { return damagedSaveKeptAs; }
    // Whether the player's progress is reaching the disk, for a notice while it is not: ReadOnly on a
    // data folder the game cannot write (nothing is written at all), Failing while the last write
    // failed or writing is refused.
    enum class Saving { Ok, ReadOnly, Failing };
    Saving SavingState() const;

    std::string SaveFilePath() const;
    // The registered objects still alive, in registration order.
    std::vector<ISaveable*> Saveables() const;

    // Drops a saveable that is being destructed (without asking it for its state again).
    static void ForgetSaveable(const ISaveable* saveable);

    std::unique_ptr<Engine::Component> Clone() const override { return Engine::CloneAs(*this); }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    enum class FileState { NotRead, Missing, Read, Refused };

    // Reads and parses the file into out; false when there is no usable file.
    bool LoadSave(Engine::JsonNode& out);
    void EnsureRead();
    void Forget(const ISaveable* saveable);
    // The file's text; nothing when there is nothing to write or writing is refused.
    std::optional<std::string> BuildFile();
    void Submit(std::string text);
    void KeepCopyIfKeysAreDropped(const SaveMap& file);
    void ReportWriteErrors();

    struct Entry {
        ISaveable* saveable;  // null once unregistered
        std::string saveId;
        std::optional<SaveValue> lastState;  // the state handed over when unregistered
    };
    // Runtime state of the writer thread: a copy of the component starts without one.
    struct WriterSlot {
        WriterSlot() = default;
        WriterSlot(const WriterSlot&) {}
        WriterSlot& operator=(const WriterSlot&) { return *this; }
        std::unique_ptr<SaveWriter> writer;
    };
    bool registered = false;  // the registration list exists
    std::vector<Entry> entries;
    Engine::JsonNode loadedSave;
    FileState fileState = FileState::NotRead;
    bool writeRefused = false;
    std::string damagedSaveKeptAs;
    bool droppedKeysChecked = false;
    bool saveRequested = false;
    double lastWriteTime = -1e9;
    WriterSlot writer;
};

}  // namespace Tolvik
