#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "levels/ContentLimits.h"
#include "tools/levelgen/CatalogueShape.h"
#include "tools/levelgen/Cli.h"

using namespace LevelGen;

namespace {

std::vector<int> CategorySizes(int totalLevels) {
    std::vector<int> sizes;
    for (const PackShape& pack : CatalogueShape::Make(totalLevels))
        for (const CategoryShape& category : pack.categories) sizes.push_back(category.levelFiles);
    return sizes;
}

}  // namespace

// Every total is shared out whole; categories stay within kMostLevels while they can, and a catalogue
// longer than all of them at their most makes them all longer alike, never one past what the game reads.
TEST(CatalogueShape, EveryTotalIsSharedOutAndNoCategoryOutgrowsTheGame) {
    struct Case {
        int total;
        int longest;  // the most levels any category may hold
    } cases[] = {{1, 1},
                 {300, CatalogueShape::kMostLevels},
                 {5400, CatalogueShape::kMostLevels},
                 {6000, CatalogueShape::kMostLevels},
                 {7200, CatalogueShape::kMostLevels},
                 {20000, 112},
                 {static_cast<int>(ZedovIrod::ContentLimits::kMaxLevels), 556}};
    for (const Case& c : cases) {
        const std::vector<int> sizes = CategorySizes(c.total);
        int sum = 0;
        for (int n : sizes) sum += n;
        EXPECT_EQ(sum, c.total) << c.total;
        EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), c.longest) << c.total;
        EXPECT_GT(*std::min_element(sizes.begin(), sizes.end()), 0) << c.total;
        EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()),
                  ZedovIrod::ContentLimits::kMaxLevelFilesPerCategory);
    }
    // The shipped catalogue grows along the game, from kFirstLevels to kMostLevels.
    const std::vector<int> shipped = CategorySizes(5400);
    EXPECT_EQ(shipped.front(), CatalogueShape::kFirstLevels);
    EXPECT_EQ(shipped.back(), CatalogueShape::kMostLevels);
}

TEST(CatalogueShape, ABuildOfMoreLevelsThanTheGameReadsIsRefused) {
    std::ostringstream out, err;
    const int status =
        Cli::Run({"build", "--out", "/nonexistent/never-made", "--levels", "100001"}, out, err);
    EXPECT_NE(status, 0);
    EXPECT_NE(err.str().find("--levels may be at most 100000"), std::string::npos) << err.str();
}
