// The game's file helper and the data-folder lock, with real processes where the kernel's rules matter.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/DataFolderLock.h"
#include "engine/FileIo.h"
#include "engine/Json.h"
#include "tests/support/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Folder = ZedovIrod::Testing::TempFolder;

// What a read finds: the text, no file, or a file it cannot or may not read.
enum class Status { Ok, Missing, Unreadable, TooLarge };

TEST(FileIo, ReadsWholeFilesAndTellsMissingFromUnreadable) {
    Folder folder;
    folder.Write("big.json", std::string(200000, 'x'));
    folder.Write("empty.json", "");
    fs::create_directory(folder.File("folder.json"));
    struct Case {
        const char* name;
        size_t limit;
        Status status;
        size_t size;
    };
    // The limit is inclusive: 200000 bytes pass with a limit of 200000 and fail with 199999, and
    // an empty file passes even with a limit of 0. A missing file is a successful read with no
    // text, while a folder under that name is an error.
    const Case cases[] = {
        {"big.json", FileIo::kNoLimit, Status::Ok, 200000},
        {"big.json", 200000, Status::Ok, 200000},
        {"big.json", 199999, Status::TooLarge, 0},
        {"empty.json", 0, Status::Ok, 0},
        {"missing.json", FileIo::kNoLimit, Status::Missing, 0},
        {"folder.json", FileIo::kNoLimit, Status::Unreadable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
        const Expected<std::optional<std::string>> r = FileIo::ReadAll(folder.File(c.name), c.limit);
        // The two kinds of failure differ only in their message, so the words "more than" in the
        // size error are part of what this test relies on. Error() is also read after a success,
        // where it has to be empty.
        const bool tooLarge = r.Error().find("more than") != std::string::npos;
        // Two layers are unpacked here: the outer result says whether the read failed, and the
        // optional inside it says whether there was a file at all.
        const Status status =
            r ? (*r ? Status::Ok : Status::Missing) : (tooLarge ? Status::TooLarge : Status::Unreadable);
        EXPECT_EQ(status, c.status) << r.Error();
        EXPECT_EQ(r && *r ? (*r)->size() : 0, c.size);
        EXPECT_EQ(r.Error().empty(), c.status == Status::Ok || c.status == Status::Missing) << r.Error();
    }
}

TEST(FileIo, AnAtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    Folder folder;
    // The old text is much longer than the new one, so writing over it in place without truncating
    // would leave a tail of x characters behind the "{}".
    folder.Write("save.json", std::string(10000, 'x'));
    const Expected<void> written = FileIo::WriteAtomically(folder.File("save.json"), "{}");
    ASSERT_TRUE(written) << written.Error();
    EXPECT_EQ(folder.Read("save.json"), "{}");
    // The folder must list just the target, which shows that no temporary file outlived the write.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("save.json").c_str(), &info), 0);
    // The mask keeps the nine permission bits and drops the file type bits that st_mode also
    // holds.
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // A folder in the way: the write fails, says why, and leaves no temporary file.
    fs::create_directories(folder.File("other.json/inside"));
    // A file cannot be renamed over a directory, so the failure comes at the last step, when a
    // temporary file may already exist and has to be cleaned up.
    const Expected<void> blocked = FileIo::WriteAtomically(folder.File("other.json"), "{}");
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.Error().find("other.json"), std::string::npos) << blocked.Error();
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"other.json", "save.json"}));
    EXPECT_FALSE(FileIo::WriteAtomically(folder.File("no/such/folder.json"), "{}"));
}

// Two processes writing the same file as fast as they can, a third reading it: every read is one
// writer's whole text, because no writer can rename another's temporary file.
TEST(FileIo, ConcurrentWritersNeverTearTheFile) {
    Folder folder;
    const std::string path = folder.File("save.json");
    // The texts differ in both letter and length, so a mixture, a cut-off text or one with a
    // leftover tail equals neither of them.
    const std::string texts[] = {"{\"writer\":\"a\",\"pad\":\"" + std::string(30000, 'a') + "\"}",
                                 "{\"writer\":\"b\",\"pad\":\"" + std::string(50000, 'b') + "\"}"};
    // The file has to exist before the reader starts, because the loop below counts a missing file
    // as torn.
    ASSERT_TRUE(FileIo::WriteAtomically(path, texts[0]));
    std::vector<pid_t> children;
    for (const std::string& text : texts) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child leaves through _exit on both paths, so it never runs on into the parent's
            // part of the test or the exit handlers it inherited through fork.
            for (int i = 0; i < 300; ++i)
                if (!FileIo::WriteAtomically(path, text)) _exit(1);
            _exit(0);
        }
        children.push_back(pid);
    }
    int torn = 0, reads = 0;
    for (bool running = true; running;) {
        const Expected<std::optional<std::string>> r = FileIo::ReadAll(path);
        ++reads;
        if (!r || !*r || (**r != texts[0] && **r != texts[1])) ++torn;
        // With WNOHANG, waitpid gives 0 for a child that is still running. Once a child has been
        // reaped, later calls give -1, which also counts as finished, so the loop ends when
        // neither writer is left. The read comes before the poll, so at least one read is made.
        running = false;
        for (pid_t pid : children) running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
    }
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.json"});
}

TEST(FileIo, MovingAsideNeverReplacesAnotherFile) {
    Folder folder;
    std::vector<std::string> kept;
    for (const char* text : {"x", "y", "z"}) {
        // Each round needs a new file because the last one was moved away. The different texts let
        // the check on kept[1] show that the second file still holds "y" after the third move.
        folder.Write("save.json", text);
        const Expected<std::string> aside = FileIo::MoveAside(folder.File("save.json"), "corrupt");
        ASSERT_TRUE(aside) << aside.Error();
        kept.push_back(*aside);
        ASSERT_FALSE(kept.back().empty());
    }
    // Three moves in quick succession must give three different names; a name built from a coarse
    // clock alone would collide here.
    EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), 3u);
    for (const std::string& k : kept) {
        const std::string name = fs::path(k).filename().string();
        EXPECT_TRUE(name.starts_with("save.corrupt-")) << name;
        EXPECT_TRUE(name.ends_with(".json")) << name;
    }
    // Distinct names alone would not show that the contents survived, so one of the earlier files
    // is read back.
    EXPECT_EQ(folder.Read(fs::path(kept[1]).filename().string()), "y");
    const Expected<std::string> nothing = FileIo::MoveAside(folder.File("save.json"), "corrupt");
    EXPECT_FALSE(nothing);  // nothing there
    EXPECT_FALSE(nothing.Error().empty());

    // The whole name in front, as the legacy save keeps it: still never over another file.
    std::set<std::string> legacy;
    for (int i = 0; i < 2; ++i) {
        folder.Write("save.json", "old");
        const Expected<std::string> aside =
            FileIo::MoveAside(folder.File("save.json"), "unreadable", FileIo::AsideName::AfterWholeName);
        ASSERT_TRUE(aside) << aside.Error();
        const std::string name = fs::path(*aside).filename().string();
        EXPECT_TRUE(name.starts_with("save.json.unreadable-")) << name;
        EXPECT_FALSE(name.ends_with(".json")) << name;
        legacy.insert(name);
    }
    EXPECT_EQ(legacy.size(), 2u);
}

// A child process that takes the lock, says so on a pipe, and waits to be killed.
pid_t HoldInChild(const std::string& folder) {
    int fds[2];
    // The pipe makes the parent wait until the child has tried for the lock, so the caller never
    // races against it. The result is the child's pid, or -1 if the pipe, the fork or the lock
    // failed.
    if (::pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        DataFolderLock lock(folder);
        char held = lock.Held() ? 'y' : 'n';
        if (::write(fds[1], &held, 1) != 1) _exit(1);
        // pause returns after a handled signal, so the loop keeps the lock object alive until the
        // process is killed.
        for (;;) ::pause();
    }
    ::close(fds[1]);
    char held = 0;
    // The parent has closed its own writing end by now, so if the child died or the fork failed,
    // the read returns 0 at end of file instead of blocking for ever.
    if (::read(fds[0], &held, 1) != 1 || held != 'y') pid = -1;
    ::close(fds[0]);
    return pid;
}

TEST(DataFolderLock, OneHolderAtATimeAndADeadHoldersLockIsFreeAtOnce) {
    Folder folder;
    pid_t holder = HoldInChild(folder.path);
    ASSERT_GT(holder, 0);
    {
        DataFolderLock second(folder.path);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.AlreadyHeld());
        EXPECT_NE(second.Error().find("in use by another running game"), std::string::npos) << second.Error();
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL lets no destructor run in the child, so the lock can only have been freed by the
    // kernel. Waiting for the child first makes sure that the process is really gone before this
    // attempt.
    DataFolderLock after(folder.path);
    EXPECT_TRUE(after.Held()) << after.Error();
    {
        DataFolderLock inSameProcess(folder.path);  // a second game in one process is refused too
        EXPECT_FALSE(inSameProcess.Held());
    }
    // A lock that cannot be taken for some other reason must not claim that another game holds it:
    // Held and AlreadyHeld are both false, and the error says why.
    DataFolderLock elsewhere(folder.File("missing-folder"));
    EXPECT_FALSE(elsewhere.Held());
    EXPECT_FALSE(elsewhere.AlreadyHeld());
    EXPECT_FALSE(elsewhere.Error().empty());
}

TEST(DataFolderLock, IsReleasedWhenTheHolderGoesAway) {
    Folder folder;
    {
        DataFolderLock first(folder.path);
        ASSERT_TRUE(first.Held());
    }
    DataFolderLock next(folder.path);
    EXPECT_TRUE(next.Held());
}

}  // namespace
}  // namespace Engine
