/*
 * Runs against real folders on disk: first the lifetime of a temporary folder, then the search for
 * the content folder. Find takes a named folder and the path of the executable, and returns the
 * folder it settled on, or an empty string with the reason in the error. The search tests build
 * their trees inside a TemporaryFolder, whose destructor clears them away.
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
    // Kept outside the block so that the path can still be checked once the destructor has run.
    std::string path;
    {
        TemporaryFolder folder;
        path = folder.Path();
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        fs::create_directories(fs::path(path) / "sub");
        // The unnamed stream closes at the end of the statement, so no open handle stands in the
        // way of the removal.
        std::ofstream(fs::path(path) / "sub" / "save.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(ContentFolder, ANamedFolderMustHoldTheSettings) {
    TemporaryFolder folder;
    std::string error;
    EXPECT_EQ(ContentFolder::Find(folder.Path(), "", error), "");
    EXPECT_NE(error.find("game.json"), std::string::npos);
    error.clear();
    EXPECT_EQ(ContentFolder::Find(folder.Path() + "/missing", "", error), "");
    EXPECT_NE(error.find("does not exist"), std::string::npos);
    std::ofstream(fs::path(folder.Path()) / "game.json") << "{}";
    error.clear();
    EXPECT_EQ(ContentFolder::Find(folder.Path(), "", error), folder.Path());
    EXPECT_TRUE(error.empty());
}

TEST(ContentFolder, FindsTheBuildsContentNextToTheExecutable) {
    TemporaryFolder build;
    fs::path root(build.Path());
    fs::create_directories(root / "app");
    fs::create_directories(root / "content");
    // An empty file is enough to give the search a starting point: from root/app/wordgame it has
    // to reach root/content, beside the executable's folder.
    std::ofstream(root / "app" / "wordgame") << "";
    std::ofstream(root / "content" / "game.json") << "{}";
    std::string error;
    auto found = ContentFolder::Find("", (root / "app" / "wordgame").string(), error);
    // Both sides are resolved first, because the same folder may come back spelled with ".." or
    // through a symbolic link.
    EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(root / "content")) << error;
}
