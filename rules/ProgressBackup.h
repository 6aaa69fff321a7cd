#pragma once
// The player's whole progress in one readable file, to keep or to carry to another computer:
//
//   {"format": "wordgame-progress", "version": 1, "exported": "20270102-201500",
//    "save": {...the save file's blocks...}, "prefs": {...the preferences...}}
//
// Reading one checks it whole before anything is touched: the save reader's size and nesting limits,
// the envelope, every block the game knows of the right types with its numbers in range, and
// preferences that are numbers or texts. Applying a sound one moves the data folder's save and
// preferences aside under timestamped names ("save.before-import-20270102-201500.json") and writes the
// backup's in their place; a step that fails puts the old files back.
#include <optional>
#include <string>
#include <string_view>

namespace ZedovIrod {

class ProgressBackup {
public:
    static constexpr const char* kFormat = "wordgame-progress";
    static constexpr int kVersion = 1;
    // The file the settings' buttons write and read, in the player's documents folder.
    static constexpr const char* kDocumentsFileName = "wordgame-progress.json";
    static constexpr const char* kAsideReason = "before-import";

    // A backup that passed every check, as the texts of the two files it restores.
    struct Contents {
        std::string saveText;
        std::string prefsText;
    };
    struct Checked {
        std::optional<Contents> contents;
        std::string error;  // why the text is not a sound backup (empty when it is)
    };
    // What an export or an import did, in a sentence for the player.
    struct Outcome {
        bool ok = false;
        std::string message;
    };

    // The file the settings' buttons use.
    static std::string DocumentsFile();

    // The data folder's progress written to file (atomically); a save or preferences the game could
    // not read itself are not exported.
    static Outcome Export(const std::string& dataDir, const std::string& file);
    // Checks text as a backup.
    static Checked Check(std::string_view text);
    // Reads and checks a backup file.
    static Checked Read(const std::string& file);
    // Replaces the data folder's progress with a checked backup, the current files moved aside.
    static Outcome Apply(const std::string& dataDir, const Contents& contents);
    // Read, then Apply: a file that is not sound changes nothing.
    static Outcome Import(const std::string& dataDir, const std::string& file);

    // A running game cannot have its progress replaced under it: Stage checks the file and keeps a copy
    // in the data folder, and ApplyStaged (when the game starts, before anything reads the save) makes
    // it the progress and removes the copy. A staged file that fails its check again is moved aside.
    static constexpr const char* kStagedFileName = "progress.import.json";
    static Outcome Stage(const std::string& dataDir, const std::string& file);
    // Nothing when there is no staged import.
    static std::optional<Outcome> ApplyStaged(const std::string& dataDir);
};

}  // namespace ZedovIrod
