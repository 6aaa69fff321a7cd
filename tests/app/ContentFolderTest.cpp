/*
 * Checks on real folders how ContentFolder::Find settles on a content folder, and that
 * TemporaryFolder cleans up after itself. Find takes a named folder and the program's path: the
 * first group of checks passes only the folder, the later ones only the program. Each layout is
 * built inside a TemporaryFolder before Find is called, since the answer depends on what exists on
 * disk at that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentFolder.h"
#include "app/TemporaryFolder.h"

namespace fs = std::filesystem;
using ZedovIrod::ContentFolder;
using ZedovIrod::TemporaryFolder;

TEST(TemporaryFolder, IsCreatedEmptyAndRemovedWithItsFiles) {
    // Kept outside the block, because the folder object is gone by the time its path is checked.
    std::string path;
    {
        TemporaryFolder folder;
        path = folder.Path();
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        // A file inside a subfolder makes the removal recursive; deleting one empty directory
        // would not be enough.
        fs::create_directories(fs::path(path) / "sub");
        std::ofstream(fs::path(path) / "sub" / "save.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(ContentFolder, ANamedFolderMustHoldTheSettings) {
    TemporaryFolder folder;
    const auto empty = ContentFolder::Find(folder.Path(), "");
    EXPECT_FALSE(empty);
    EXPECT_NE(empty.Error().find("game.json"), std::string::npos);
    const auto missing = ContentFolder::Find(folder.Path() + "/missing", "");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find("does not exist"), std::string::npos);
    // The same folder that was refused above is now accepted, so the presence of game.json is what
    // decides. An empty object is enough for Find.
    std::ofstream(fs::path(folder.Path()) / "game.json") << "{}";
    const auto found = ContentFolder::Find(folder.Path(), "");
    ASSERT_TRUE(found) << found.Error();
    EXPECT_EQ(*found, folder.Path());
}

// The content is found from the executable's own place: the build folder, an installed prefix with the
// program in games/ or bin/, a link to the program elsewhere; nothing compiled in is tried, so a program
// with no content around it finds none even on a machine where the game is installed or built.
TEST(ContentFolder, IsFoundFromTheExecutablesOwnPlace) {
    struct Case {
        const char* name;
        const char* program;  // beneath the root
        const char* content;  // beneath the root; empty: none
        const char* found;    // beneath the root; empty: nothing found
    };
    const Case cases[] = {
        {"build folder", "app/wordgame", "content", "content"},
        {"installed in games/", "usr/games/wordgame", "usr/share/wordgame/content",
         "usr/share/wordgame/content"},
        {"installed in bin/", "opt/wg/bin/wordgame", "opt/wg/share/wordgame/content",
         "opt/wg/share/wordgame/content"},
        {"content beside the program", "portable/wordgame", "portable/content", "portable/content"},
        {"no content", "usr/games/wordgame", "", ""},
        {"content two levels up is not taken", "a/b/wordgame", "content", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const fs::path root(folder.Path());
        fs::create_directories((root / c.program).parent_path());
        // An empty file stands in for the program, which is never run; only its place matters.
        std::ofstream(root / c.program) << "";
        // Tests the first character, so an empty string means that no content is created for this
        // case.
        if (*c.content) {
            fs::create_directories(root / c.content);
            std::ofstream(root / c.content / "game.json") << "{}";
        }
        const auto found = ContentFolder::Find("", (root / c.program).string());
        if (*c.found) {
            ASSERT_TRUE(found) << found.Error();
            // Both sides are made canonical, so that a link or a ".." in either path does not make
            // equal folders look different.
            EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root / c.found));
        } else {
            EXPECT_FALSE(found);
            EXPECT_NE(found.Error().find("--content"), std::string::npos) << found.Error();
        }
    }
}

// Nothing lies around home/bin, so a search from the link's own place would find no content. Only
// following the link to usr/games leads to usr/share/wordgame/content.
TEST(ContentFolder, ALinkToTheProgramFindsTheContentOfTheProgramItNames) {
    TemporaryFolder folder;
    const fs::path root(folder.Path());
    fs::create_directories(root / "usr/games");
    fs::create_directories(root / "usr/share/wordgame/content");
    fs::create_directories(root / "home/bin");
    std::ofstream(root / "usr/games/wordgame") << "";
    std::ofstream(root / "usr/share/wordgame/content/game.json") << "{}";
    fs::create_symlink(root / "usr/games/wordgame", root / "home/bin/wordgame");
    const auto found = ContentFolder::Find("", (root / "home/bin/wordgame").string());
    ASSERT_TRUE(found) << found.Error();
    EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root / "usr/share/wordgame/content"));
}
